/*
 * Keeps a tree of volume groups and the presets that move them together. A group's index is its
 * slot in each snapshot's volumes and in from_, so groups are only appended and those vectors grow
 * with them. A transition records the present volumes in from_ and points current_ at its target;
 * AudioSystem then steps it through AdvanceTransition until that returns false. Each step writes
 * volume_, which effectiveVolume multiplies up the parent chain when asked.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

// ---- groups ----

AudioMixerGroup::AudioMixerGroup(AudioMixer* mixer, AudioMixerGroup* parent, std::string name, int index)
    : mixer_(mixer), parent_(parent), name_(std::move(name)), index_(index) {
    path_ = parent ? parent->path_ + "/" + name_ : name_;
}

// Negative input becomes 0; there is no upper limit, so a group above 1 amplifies.
void AudioMixerGroup::SetVolume(float volume) { volume_ = std::max(volume, 0.0f); }

// Computed on each call, so a change to a parent shows at once: 0.5 under 0.8 under a root at 1
// gives 0.4.
float AudioMixerGroup::effectiveVolume() const {
    float v = volume_;
    for (const AudioMixerGroup* g = parent_; g; g = g->parent_) v *= g->volume_;
    return v;
}

// ---- snapshots ----

AudioMixerSnapshot::AudioMixerSnapshot(AudioMixer* mixer, std::string name, std::vector<float> volumes)
    : mixer_(mixer), name_(std::move(name)), volumes_(std::move(volumes)) {}

float AudioMixerSnapshot::GetVolume(const AudioMixerGroup& group) const {
    // An index only has meaning within its own mixer; a foreign one could read past the end of
    // volumes_.
    if (group.mixer_ != mixer_) return 0.0f;
    return volumes_[static_cast<size_t>(group.index_)];
}

void AudioMixerSnapshot::SetVolume(const AudioMixerGroup& group, float volume) {
    if (group.mixer_ != mixer_) {
        Log::Warning("audio: snapshot '{}' cannot hold group '{}' of another mixer", name_, group.path());
        return;
    }
    volumes_[static_cast<size_t>(group.index_)] = std::max(volume, 0.0f);
}

void AudioMixerSnapshot::TransitionTo(float seconds) { mixer_->BeginTransition(*this, seconds); }

// ---- mixer ----

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    // The constructor is private, so make_shared cannot reach it. Shared ownership is required by
    // shared_from_this and weak_from_this below.
    return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
    groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(this, nullptr, "Master", 0)));
}

AudioMixer::~AudioMixer() = default;

AudioMixerGroup* AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    if (parent && parent->mixer_ != this) {
        Log::Warning("audio: group '{}' cannot hang under a group of another mixer", name);
        parent = nullptr;
    }
    if (!parent) parent = master();
    int index = static_cast<int>(groups_.size());
    groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(this, parent, std::move(name), index)));
    // Each snapshot needs a slot for the new index; 1 is the volume a new group starts with.
    for (auto& s : snapshots_) s->volumes_.push_back(1.0f);
    // Empty until the first transition. After that it must cover the new group too, or
    // ApplyTransition would read past its end.
    if (!from_.empty()) from_.push_back(1.0f);
    return groups_.back().get();
}

AudioMixerSnapshot* AudioMixer::AddSnapshot(std::string name) {
    std::vector<float> volumes;
    volumes.reserve(groups_.size());
    for (auto& g : groups_) volumes.push_back(g->volume_);
    snapshots_.push_back(
        std::unique_ptr<AudioMixerSnapshot>(new AudioMixerSnapshot(this, std::move(name), std::move(volumes))));
    if (!current_) current_ = snapshots_.back().get();
    return snapshots_.back().get();
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    std::shared_ptr<AudioMixer> self = shared_from_this();
    for (auto& g : groups_) {
        // The pointer is to the group but the reference count is the mixer's, so releasing it
        // never deletes the group itself. An empty subPath matches every group.
        if (g->path_.find(subPath) != std::string::npos) found.emplace_back(self, g.get());
    }
    return found;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    for (auto& s : snapshots_) {
        if (s->name_ == name) return s.get();
    }
    return nullptr;
}

void AudioMixer::BeginTransition(AudioMixerSnapshot& target, float seconds) {
    current_ = &target;
    from_.resize(groups_.size());
    for (size_t i = 0; i < groups_.size(); ++i) from_[i] = groups_[i]->volume_;
    transitionElapsed_ = 0;
    // Zero marks no transition, so an immediate move also cancels one in progress: the next
    // AdvanceTransition returns false and the system drops this mixer.
    transitionSeconds_ = 0;
    AudioSystem* system = App::Current() ? &AudioSystem::Get() : nullptr;
    if (seconds <= 0 || !system) {
        if (seconds > 0) Log::Warning("audio: no running app to time the move to '{}'; applied at once", target.name());
        ApplyTransition(1.0f);
        return;
    }
    transitionSeconds_ = seconds;
    system->WatchTransition(weak_from_this());
}

bool AudioMixer::AdvanceTransition(double scaledSeconds, double unscaledSeconds) {
    if (transitionSeconds_ <= 0) return false;
    transitionElapsed_ += updateMode == AudioMixerUpdateMode::Normal ? scaledSeconds : unscaledSeconds;
    // Ending at exactly 1 keeps a long frame from overshooting the target.
    if (transitionElapsed_ >= transitionSeconds_) {
        ApplyTransition(1.0f);
        transitionSeconds_ = 0;
        return false;
    }
    ApplyTransition(static_cast<float>(transitionElapsed_ / transitionSeconds_));
    return true;
}

void AudioMixer::ApplyTransition(float t) {
    for (size_t i = 0; i < groups_.size(); ++i) {
        // Read on each step, so editing the target snapshot midway still counts. From 1.0 to 0.3
        // at t 0.25 gives 0.825.
        float to = current_->volumes_[i];
        groups_[i]->volume_ = from_[i] + (to - from_[i]) * t;
    }
}

}  // namespace engine
