#pragma once
// WAV files written in memory, for tests that need clips without binary fixtures.
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::testing {

struct WavFormat {
    int rate = 44100;
    int channels = 2;
    int bits = 16;         // 8, 16, 24 or 32 (integer PCM); 32 with isFloat for IEEE floats
    bool isFloat = false;
};

// Value in [-1, 1] of one channel of one frame.
using WavSample = std::function<float(int frame, int channel)>;

// A RIFF/WAVE file of `frames` frames; silence when no sample function is given.
std::vector<uint8_t> MakeWav(const WavFormat& format, int frames, const WavSample& sample = {});

// A decoded clip of `seconds` (rounded to whole frames at the format's rate); fails the test
// if it does not decode.
std::shared_ptr<AudioClip> MakeClip(std::string name, double seconds, const WavFormat& format = {},
                                    const WavSample& sample = {});

}  // namespace engine::testing
