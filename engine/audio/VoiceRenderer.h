#pragma once
// Turns a clip's samples into output frames for one playing voice: start delay, rate (a negative
// rate plays backwards), loop and gain. Runs on the audio device's thread, so it only reads.
#include <cstdint>

namespace engine {

// Every clip and every output buffer share one layout: signed 16-bit, two channels interleaved,
// at this rate, so a clip plays without any conversion.
inline constexpr int kAudioRate = 44100;
inline constexpr int kAudioChannels = 2;

struct VoiceCursor {
    const int16_t* samples = nullptr;  // interleaved frames of the clip
    int64_t frames = 0;
    double position = 0;      // in frames; fractional between two frames
    double step = 1;          // frames of the clip per output frame (the pitch)
    int64_t delayFrames = 0;  // silent output frames before the clip starts
    bool loop = false;
    bool paused = false;  // silence, the position held
    bool ended = false;
};

// Writes `count` stereo frames to `out`, replacing what was there. A voice that ran off either
// end of its clip without looping is marked ended and writes silence from then on.
void RenderVoice(VoiceCursor& voice, float gain, int16_t* out, int count);

}  // namespace engine
