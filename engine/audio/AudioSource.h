#pragma once
// Plays clips on its object. Its state and timing are the same whether a device plays it or not:
// the position advances by unscaled frame time times the pitch, once per frame, and a clip that
// does not loop stops being played once its length has passed.
//
// A negative pitch plays backwards: the position falls and playing ends at the clip's start.
// Played backwards from position 0, a clip starts at its last sample.
//
// Switching the object off or disabling the source stops it; destroying it silences it at once.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSystem;

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Another clip stops what the source plays of the old one.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return volume_; }
    void SetVolume(float volume);  // 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // -3..3
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }

    // Playback position in seconds. Set before Play, it is where the next Play starts (once);
    // set while playing, it seeks.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int samples);

    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { group_ = std::move(group); }

    // Playing (also while waiting out a PlayDelayed delay, and while a one-shot plays), not paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }

    // Restarts the clip; one-shots go on. Refused (logged) while the source is not active and enabled.
    void Play();
    // As Play, after `delay` seconds of unscaled time.
    void PlayDelayed(float delay);
    // Ends everything the source plays and puts the position back to the start.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever plays, at the source's pitch and volume times `volumeScale`;
    // it does not move the position.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // The level it plays at: volume, mute and the routed group with its parents.
    float effectiveVolume() const;
    // The mixer channels playing it now (empty when silent); for diagnostics.
    std::vector<int> channels() const;

    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double position = 0;  // frames of the clip
        double delay = 0;     // seconds before it starts
        float scale = 1.0f;
        int channel = -1;
        float sentGain = -1.0f;
    };

    void SeekFrames(double frames);
    void StartVoice(Voice& voice, bool loop);
    void ReleaseVoice(Voice& voice);
    bool AdvanceVoice(Voice& voice, double seconds, bool loop) const;
    void AdvanceVoices(double seconds);
    void SendGains();
    void Track();
    void Untrack();
    void DetachFromSystem();
    bool PlayableNow(const char* what) const;

    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> group_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool paused_ = false;
    bool mainPlaying_ = false;
    Voice main_;
    std::vector<Voice> shots_;
    double nextStart_ = 0;  // frames; where the next Play begins
    AudioSystem* system_ = nullptr;
    int systemIndex_ = -1;
};

}  // namespace engine
