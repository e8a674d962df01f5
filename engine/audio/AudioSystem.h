#pragma once
// The audio of one App: advances every playing source and mixer transition once per frame from a
// frame hook, and owns the App's lease on the audio device.
//
// Real audio plays in real time, so sources advance by unscaled frame time whether a device
// plays them or not: a clip of 2 s is playing for 2 s of unscaled time even at time scale 0.
// Mixer transitions follow the mixer's update mode (game time by default).
#include "engine/audio/AudioDevice.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class App;
class AudioMixer;
class AudioSource;

// Auto: silent on the headless platform (tests), otherwise the device.
enum class AudioOutput { Auto, Device, Silent };
// What an App's audio really does. Silent keeps every state and timing of Device.
enum class AudioBackend { Device, Silent };

struct AudioSettings {
    AudioOutput output = AudioOutput::Auto;
    std::string driver;  // SDL audio driver; empty: SDL's choice (SDL_AUDIODRIVER)
    int channels = 32;   // mixer channels at start; doubled whenever every one is busy
};

class AudioSystem {
public:
    // Process-wide; read when an App's audio system is made (`--nosound` sets Silent).
    static void Configure(AudioSettings settings);
    static const AudioSettings& settings();

    // The current App's, made on first use.
    static AudioSystem& Get();
    // Null when the current App has none yet.
    static AudioSystem* Find();

    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioBackend backend() const {
        return playing_ && device_ && device_->output() ? AudioBackend::Device : AudioBackend::Silent;
    }
    int playingSourceCount() const { return static_cast<int>(sources_.size()); }
    int channelsInUse() const { return backend() == AudioBackend::Device ? device_->channelsInUse() : 0; }
    int channelCount() const { return backend() == AudioBackend::Device ? device_->channelCount() : 0; }
    // The device voices go to; null when silent.
    AudioDevice* output() const { return backend() == AudioBackend::Device ? device_ : nullptr; }

    // A device for the decoders (one lease each; hand it back). With a running App its audio
    // system keeps a device open, so repeated decodes do not reopen it.
    static AudioDevice* DecoderDevice();
    static void ReleaseDecoderDevice(AudioDevice* device);

private:
    friend class AudioSource;
    friend class AudioMixer;
    explicit AudioSystem(App& app);
    void Advance();
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    void WatchTransition(std::weak_ptr<AudioMixer> mixer);

    App* app_;
    double lastTime_;  // clock readings at the last advance
    double lastUnscaledTime_;
    bool playing_ = false;  // this App asked for a device that plays
    AudioDevice* device_ = nullptr;
    std::vector<AudioSource*> sources_;                   // playing or paused
    std::vector<std::weak_ptr<AudioMixer>> transitions_;  // mixers moving between snapshots
};

}  // namespace engine
