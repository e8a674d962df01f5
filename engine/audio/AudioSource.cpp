/*
 * Keeps the playing state of one source: a main voice for its clip and a list of one-shot voices,
 * each with its own position, delay and device channel. Starting a voice registers the source with
 * AudioSystem, which then calls AdvanceVoices once per frame to move positions, drop finished
 * voices, send changed gains and unregister the source when nothing is left. The positions kept
 * here decide when a voice ends; the device is only told, and its calls are skipped when output()
 * is null.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Brings a position into the range from 0 up to, but not including, frames. fmod keeps the sign of
// its first argument, so a negative remainder is shifted up: -10 in 100 frames becomes 90.
double Wrapped(double position, double frames) {
    if (frames <= 0) return 0;
    double p = std::fmod(position, frames);
    return p < 0 ? p + frames : p;
}

}  // namespace

// The system holds a raw pointer to each registered source, so this one must leave its list before
// the memory goes.
AudioSource::~AudioSource() { Stop(); }

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

// ---- properties ----

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    if (mainPlaying_) {
        ReleaseVoice(main_);
        mainPlaying_ = false;
        main_ = {};
        // Remaining one-shots still need the frame updates and the paused state.
        if (shots_.empty()) {
            paused_ = false;
            Untrack();
        }
    }
    clip_ = std::move(clip);
    // A start position set for the old clip does not carry over to the new one.
    nextStart_ = 0;
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, -3.0f, 3.0f);
    if (AudioDevice* out = system_ ? system_->output() : nullptr) {
        if (mainPlaying_) out->SetStep(main_.channel, pitch_);
        for (Voice& v : shots_) out->SetStep(v.channel, pitch_);
    }
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (!mainPlaying_) return;
    // One-shots never loop, so only the main voice is told.
    if (AudioDevice* out = system_ ? system_->output() : nullptr) out->SetLoop(main_.channel, loop);
}

float AudioSource::time() const {
    return static_cast<float>((mainPlaying_ ? main_.position : nextStart_) / kAudioRate);
}

void AudioSource::SetTime(float seconds) { SeekFrames(static_cast<double>(seconds) * kAudioRate); }

int AudioSource::timeSamples() const {
    return static_cast<int>(std::floor(mainPlaying_ ? main_.position : nextStart_));
}

void AudioSource::SetTimeSamples(int samples) { SeekFrames(samples); }

void AudioSource::SeekFrames(double frames) {
    frames = std::max(0.0, frames);
    if (!mainPlaying_) {
        nextStart_ = frames;
        return;
    }
    // Without loop, a position past the end is left as it is for AdvanceVoice to find.
    if (loop_) frames = Wrapped(frames, main_.clip->samples());
    main_.position = frames;
    if (AudioDevice* out = system_ ? system_->output() : nullptr) out->Seek(main_.channel, frames);
}

bool AudioSource::isPlaying() const { return !paused_ && (mainPlaying_ || !shots_.empty()); }

float AudioSource::effectiveVolume() const {
    if (mute_) return 0.0f;
    return volume_ * (group_ ? group_->effectiveVolume() : 1.0f);
}

std::vector<int> AudioSource::channels() const {
    std::vector<int> out;
    if (mainPlaying_ && main_.channel >= 0) out.push_back(main_.channel);
    for (const Voice& v : shots_) {
        if (v.channel >= 0) out.push_back(v.channel);
    }
    return out;
}

// ---- control ----

bool AudioSource::PlayableNow(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning("audio: {} refused: the source on '{}' is not active and enabled", what,
                 gameObject() ? gameObject()->name() : std::string("?"));
    return false;
}

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float delay) {
    if (!PlayableNow("Play")) return;
    if (mainPlaying_) ReleaseVoice(main_);
    mainPlaying_ = false;
    // Taken once: clearing nextStart_ makes the Play after this one begin at the default start
    // again.
    double start = nextStart_;
    nextStart_ = 0;
    // paused_ covers all voices, so clearing it for the main voice must also resume the one-shots.
    if (paused_) {
        paused_ = false;
        if (AudioDevice* out = system_ ? system_->output() : nullptr) {
            for (Voice& v : shots_) out->Resume(v.channel);
        }
    }
    if (!clip_) {
        if (shots_.empty()) Untrack();
        return;
    }
    const double frames = clip_->samples();
    // Backwards from frame 0, the first step would already end the clip; one of 1000 frames starts
    // at 999 instead. An empty clip stays at 0.
    if (pitch_ < 0 && start == 0) start = std::max(0.0, frames - 1);
    if (loop_) start = Wrapped(start, frames);
    main_ = Voice{clip_, start, std::max(0.0, static_cast<double>(delay))};
    mainPlaying_ = true;
    // Track comes first because it sets system_, through which StartVoice reaches the device.
    Track();
    StartVoice(main_, loop_);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || !PlayableNow("PlayOneShot")) return;
    double start = pitch_ < 0 ? std::max(0.0, static_cast<double>(clip->samples()) - 1) : 0.0;
    shots_.push_back(Voice{std::move(clip), start, 0.0, std::max(volumeScale, 0.0f)});
    Track();
    StartVoice(shots_.back(), false);
}

// May be called repeatedly, as when disabling is followed by destruction: ReleaseVoice skips
// voices without a channel, and Unregister ignores a source that is not listed.
void AudioSource::Stop() {
    if (mainPlaying_) ReleaseVoice(main_);
    for (Voice& v : shots_) ReleaseVoice(v);
    shots_.clear();
    main_ = {};
    mainPlaying_ = false;
    paused_ = false;
    nextStart_ = 0;
    Untrack();
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    // The source stays registered while paused; AdvanceVoices returns early, which freezes
    // positions and delays.
    paused_ = true;
    if (AudioDevice* out = system_ ? system_->output() : nullptr) {
        if (mainPlaying_) out->Pause(main_.channel);
        for (Voice& v : shots_) out->Pause(v.channel);
    }
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (AudioDevice* out = system_ ? system_->output() : nullptr) {
        if (mainPlaying_) out->Resume(main_.channel);
        for (Voice& v : shots_) out->Resume(v.channel);
    }
}

// ---- voices ----

void AudioSource::StartVoice(Voice& voice, bool loop) {
    AudioDevice* out = system_ ? system_->output() : nullptr;
    if (!out) return;
    const auto& data = voice.clip->data();
    VoiceCursor cursor;
    cursor.samples = data->data();
    cursor.frames = voice.clip->samples();
    cursor.position = voice.position;
    cursor.step = pitch_;
    cursor.delayFrames = static_cast<int64_t>(voice.delay * kAudioRate);
    cursor.loop = loop;
    // A one-shot started while the source is paused waits with the others for UnPause.
    cursor.paused = paused_;
    // Remembered so that SendGains can tell when the level has changed.
    voice.sentGain = effectiveVolume() * voice.scale;
    voice.channel = out->StartVoice(cursor, data, voice.sentGain);
}

void AudioSource::ReleaseVoice(Voice& voice) {
    if (voice.channel < 0) return;
    if (AudioDevice* out = system_ ? system_->output() : nullptr) out->StopVoice(voice.channel);
    // -1 means no device voice, so a second release does nothing.
    voice.channel = -1;
}

bool AudioSource::AdvanceVoice(Voice& voice, double seconds, bool loop) const {
    if (voice.delay > 0) {
        // A delay that ends within the frame gives the rest of the frame to playback: 0.01 s left
        // in a 0.016 s frame plays 0.006 s.
        if (voice.delay >= seconds) {
            voice.delay -= seconds;
            return true;
        }
        seconds -= voice.delay;
        voice.delay = 0;
    }
    const double frames = voice.clip->samples();
    if (frames <= 0) return false;
    // At pitch 2, half a second moves the position by a full second of frames; a negative pitch
    // moves it back.
    voice.position += seconds * kAudioRate * pitch_;
    if (loop) {
        voice.position = Wrapped(voice.position, frames);
        return true;
    }
    // Both ends are checked because a negative pitch finishes below 0.
    return voice.position >= 0 && voice.position < frames;
}

void AudioSource::AdvanceVoices(double seconds) {
    if (paused_) return;
    if (mainPlaying_ && !AdvanceVoice(main_, seconds, loop_)) {
        ReleaseVoice(main_);
        main_ = {};
        mainPlaying_ = false;
    }
    // Walking from the back keeps erase from shifting entries not yet visited.
    for (size_t i = shots_.size(); i-- > 0;) {
        if (!AdvanceVoice(shots_[i], seconds, false)) {
            ReleaseVoice(shots_[i]);
            shots_.erase(shots_.begin() + static_cast<ptrdiff_t>(i));
        }
    }
    if (!mainPlaying_ && shots_.empty()) {
        Untrack();
        return;
    }
    SendGains();
}

void AudioSource::SendGains() {
    AudioDevice* out = system_ ? system_->output() : nullptr;
    if (!out) return;
    const float level = effectiveVolume();
    auto send = [out, level](Voice& v) {
        float g = level * v.scale;
        // The setters for volume, mute and group only store their values; they reach the device
        // here, on the next unpaused frame. Equal gains are not sent again.
        if (v.channel >= 0 && g != v.sentGain) {
            out->SetGain(v.channel, g);
            v.sentGain = g;
        }
    };
    if (mainPlaying_) send(main_);
    for (Voice& v : shots_) send(v);
}

void AudioSource::Track() {
    if (!system_) system_ = &AudioSystem::Get();
    system_->Register(this);
}

void AudioSource::Untrack() {
    if (system_) system_->Unregister(this);
}

void AudioSource::DetachFromSystem() {
    // The device goes with the system; only the bookkeeping is left to clear.
    main_.channel = -1;
    for (Voice& v : shots_) v.channel = -1;
    systemIndex_ = -1;
    // With no system set, later calls skip the device, and the next Track looks one up again.
    system_ = nullptr;
}

}  // namespace engine
