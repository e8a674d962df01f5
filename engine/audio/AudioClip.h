#pragma once
// Decoded sound: every clip is held as plain samples in the device layout (see VoiceRenderer.h),
// music included. That costs about 10 MB per minute, but any number of clips can play at once,
// from any position, at any pitch and backwards, with no seek or stream state to keep.
#include "engine/assets/AssetResult.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    using Samples = std::vector<int16_t>;

    // WAV, OGG or MP3 bytes. WAV is read without an audio device; the other formats go through
    // the mixer's decoders, which need one (a silent driver is opened when there is no device).
    static AssetResult<std::shared_ptr<AudioClip>> Decode(std::span<const uint8_t> bytes, std::string name);
    // Interleaved stereo frames at the device rate.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, Samples interleavedStereo);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Frames (one sample per channel), as the playback position counts them.
    int samples() const { return static_cast<int>(frames_); }
    int frequency() const;
    int channels() const;
    float length() const;
    double lengthAsDouble() const;

    // Shared with the voices playing it, so a clip dropped mid-play finishes safely.
    const std::shared_ptr<const Samples>& data() const { return data_; }

private:
    AudioClip(std::string name, std::shared_ptr<const Samples> data);
    std::string name_;
    std::shared_ptr<const Samples> data_;
    int64_t frames_;
};

}  // namespace engine
