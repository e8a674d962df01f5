#pragma once
// Mixer groups as volume groups and snapshots as volume presets.
//
// A source routed to a group plays at its own volume times the volume of that group and of every
// group above it. A snapshot holds one volume per group; moving to it interpolates every group
// linearly (in amplitude) from where it stands to the snapshot's value over the transition time,
// advanced once per frame by the audio system.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

// Game time follows Time::timeScale; unscaled time does not.
enum class AudioMixerUpdateMode { Normal, UnscaledTime };

class AudioMixerGroup {
public:
    const std::string& name() const { return name_; }
    // "Master/Effects/Bullet": the names from the root down.
    const std::string& path() const { return path_; }
    AudioMixerGroup* parent() const { return parent_; }
    AudioMixer* audioMixer() const { return mixer_; }

    float volume() const { return volume_; }
    // A transition in progress overwrites this on its next step.
    void SetVolume(float volume);
    // This group's volume times its parents'.
    float effectiveVolume() const;

private:
    friend class AudioMixer;
    friend class AudioMixerSnapshot;
    AudioMixerGroup(AudioMixer* mixer, AudioMixerGroup* parent, std::string name, int index);
    AudioMixer* mixer_;
    AudioMixerGroup* parent_;
    std::string name_;
    std::string path_;
    int index_;
    float volume_ = 1.0f;
};

class AudioMixerSnapshot {
public:
    const std::string& name() const { return name_; }
    AudioMixer* audioMixer() const { return mixer_; }

    float GetVolume(const AudioMixerGroup& group) const;
    void SetVolume(const AudioMixerGroup& group, float volume);

    // Moves the mixer to this snapshot over `seconds` (at once for 0 or less), starting from the
    // volumes the groups have now, also halfway through another transition.
    void TransitionTo(float seconds);

private:
    friend class AudioMixer;
    AudioMixerSnapshot(AudioMixer* mixer, std::string name, std::vector<float> volumes);
    AudioMixer* mixer_;
    std::string name_;
    std::vector<float> volumes_;  // by group index
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    // A mixer with its root group "Master".
    static std::shared_ptr<AudioMixer> Create(std::string name);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& name() const { return name_; }
    AudioMixerGroup* master() const { return groups_.front().get(); }

    // Under `parent` (the root when null). Snapshots made earlier take the group's current volume.
    AudioMixerGroup* AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    // Starts from the groups' current volumes.
    AudioMixerSnapshot* AddSnapshot(std::string name);

    // Every group whose path contains `subPath`, in creation order (the root first). The
    // references keep the mixer alive.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath);
    AudioMixerSnapshot* FindSnapshot(std::string_view name) const;
    const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return groups_; }

    AudioMixerUpdateMode updateMode = AudioMixerUpdateMode::Normal;
    bool isTransitioning() const { return transitionSeconds_ > 0; }
    // The snapshot last transitioned to (the first one made, before any).
    AudioMixerSnapshot* currentSnapshot() const { return current_; }

    // One frame of a transition; false once there is none left.
    bool AdvanceTransition(double scaledSeconds, double unscaledSeconds);

private:
    friend class AudioMixerSnapshot;
    explicit AudioMixer(std::string name);
    void BeginTransition(AudioMixerSnapshot& target, float seconds);
    void ApplyTransition(float t);

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots_;
    AudioMixerSnapshot* current_ = nullptr;
    std::vector<float> from_;  // group volumes when the transition began
    double transitionSeconds_ = 0;
    double transitionElapsed_ = 0;
};

}  // namespace engine
