#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

AudioSettings g_settings;
// One per App; removed by the system's destructor, so a later App at the same address starts afresh.
std::vector<std::pair<App*, AudioSystem*>> g_systems;

// Before any game code of the frame, so a clip started during an Update has played for exactly
// the frames that followed it.
constexpr int kHookOrder = -1000;

}  // namespace

void AudioSystem::Configure(AudioSettings settings) { g_settings = std::move(settings); }

const AudioSettings& AudioSystem::settings() { return g_settings; }

AudioSystem* AudioSystem::Find() {
    App* app = App::Current();
    for (auto& [a, s] : g_systems) {
        if (a == app) return s;
    }
    return nullptr;
}

AudioSystem& AudioSystem::Get() {
    if (AudioSystem* s = Find()) return *s;
    App& app = App::Get();
    // The hook owns the system: the App drops its hooks after its objects, so every source
    // is gone before its system.
    auto system = std::shared_ptr<AudioSystem>(new AudioSystem(app));
    g_systems.emplace_back(&app, system.get());
    // Created from inside a hook (a click dispatched from input), the hook joins before the next
    // phase; the first advance catches up on the time it missed.
    app.AddFrameHook(FramePhase::Input, [system] { system->Advance(); }, kHookOrder);
    return *system;
}

AudioSystem::AudioSystem(App& app)
    : app_(&app), lastTime_(app.time.time), lastUnscaledTime_(app.time.unscaledTime) {
    sources_.reserve(64);
    transitions_.reserve(4);
    AudioOutput mode = g_settings.output;
    if (mode == AudioOutput::Auto) mode = app.state.platform == "headless" ? AudioOutput::Silent : AudioOutput::Device;
    playing_ = mode == AudioOutput::Device;
    if (playing_) device_ = AudioDevice::Acquire(true, g_settings.driver, g_settings.channels);
}

AudioSystem::~AudioSystem() {
    // Normally empty by now; a source left over must not reach back into a dead system.
    for (AudioSource* s : sources_) s->DetachFromSystem();
    sources_.clear();
    AudioDevice::Release(device_);
    std::erase_if(g_systems, [this](const auto& e) { return e.second == this; });
}

AudioDevice* AudioSystem::DecoderDevice() {
    if (App::Current()) {
        AudioSystem& s = Get();
        if (!s.device_) s.device_ = AudioDevice::Acquire(false, {}, 0);
    }
    return AudioDevice::Acquire(false, {}, 0);
}

void AudioSystem::ReleaseDecoderDevice(AudioDevice* device) { AudioDevice::Release(device); }

void AudioSystem::Advance() {
    const double scaled = app_->time.time - lastTime_;
    const double unscaled = app_->time.unscaledTime - lastUnscaledTime_;
    lastTime_ = app_->time.time;
    lastUnscaledTime_ = app_->time.unscaledTime;
    for (size_t i = transitions_.size(); i-- > 0;) {
        std::shared_ptr<AudioMixer> mixer = transitions_[i].lock();
        if (!mixer || !mixer->AdvanceTransition(scaled, unscaled)) {
            if (i + 1 != transitions_.size()) transitions_[i] = std::move(transitions_.back());
            transitions_.pop_back();
        }
    }
    // Backwards: a source that ends is swapped out for the last one, which is already done.
    for (size_t i = sources_.size(); i-- > 0;) sources_[i]->AdvanceVoices(unscaled);
}

void AudioSystem::Register(AudioSource* source) {
    if (source->systemIndex_ >= 0) return;
    source->systemIndex_ = static_cast<int>(sources_.size());
    sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    int i = source->systemIndex_;
    if (i < 0) return;
    AudioSource* last = sources_.back();
    sources_[static_cast<size_t>(i)] = last;
    last->systemIndex_ = i;
    sources_.pop_back();
    source->systemIndex_ = -1;
}

void AudioSystem::WatchTransition(std::weak_ptr<AudioMixer> mixer) {
    for (auto& w : transitions_) {
        if (!w.owner_before(mixer) && !mixer.owner_before(w)) return;
    }
    transitions_.push_back(std::move(mixer));
}

}  // namespace engine
