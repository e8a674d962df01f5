#pragma once
// The process's SDL_mixer device, shared by every App and held open by leases.
//
// Each playing voice owns one mixer channel. The channel plays a silent looping carrier chunk
// and a channel effect overwrites it with the voice's samples, so position, rate, direction and
// loop are ours and can change mid-play without restarting anything. The effect runs on SDL's
// audio thread; voice state it reads is guarded by the device's mutex, the gain is atomic.
#include "engine/assets/AssetResult.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceRenderer.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioDevice {
public:
    // Opens the device on first use; later calls share it in whatever mode it was opened.
    // With `output`, plays through `driver` (SDL's own choice when empty); without it, or when
    // that fails, opens SDL's silent driver, which is enough to decode. Null when even that fails.
    static AudioDevice* Acquire(bool output, const std::string& driver, int channels);
    static void Release(AudioDevice* device);

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool output() const { return output_; }
    const std::string& driverName() const { return driverName_; }

    // Anything the mixer's decoders read, converted to the device layout.
    AssetResult<AudioClip::Samples> Decode(std::span<const uint8_t> bytes);

    // ---- voices (output devices only) ----
    // The channel playing the voice, or -1 when none could be started.
    int StartVoice(const VoiceCursor& cursor, std::shared_ptr<const AudioClip::Samples> keepAlive, float gain);
    void StopVoice(int channel);
    void SetGain(int channel, float gain);
    void Seek(int channel, double positionFrames);
    void SetStep(int channel, double step);
    void SetLoop(int channel, bool loop);
    void Pause(int channel);
    void Resume(int channel);

    int channelCount() const { return static_cast<int>(channels_.size()); }
    int channelsInUse() const { return channelCount() - static_cast<int>(free_.size()); }
    // As the mixer sees it: the channel has a voice and is not paused.
    bool ChannelSounding(int channel);

private:
    struct Channel {
        AudioDevice* device = nullptr;
        VoiceCursor cursor;
        std::shared_ptr<const AudioClip::Samples> keepAlive;
        std::atomic<float> gain{0};
        bool busy = false;
    };

    AudioDevice() = default;
    ~AudioDevice();
    bool Open(bool output, const std::string& driver, int channels);
    void Close();
    bool Grow(int count);
    static void Render(int channel, void* stream, int len, void* udata);

    bool output_ = false;
    bool mixerOpen_ = false;
    bool subsystemUp_ = false;
    std::string driverName_;
    void* carrier_ = nullptr;  // Mix_Chunk of silence
    std::vector<std::unique_ptr<Channel>> channels_;
    std::vector<int> free_;
    std::mutex mutex_;
};

}  // namespace engine
