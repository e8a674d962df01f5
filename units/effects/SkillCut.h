#pragma once
// The commander's cut-in before a skill: the illustration sweeps across the battle screen once
// while the battle UI's effect groups are hidden, then the cut-in hides and raises `_IsEnd`, which
// the turn playback waits for (never longer than the clip lasts). `BattlePlaybackView` is what the
// battle display shows for the playback: the cut-in here; lightning, the timeline strip and the
// skill markers stay those of the silent view.
#include "battle/PlaybackView.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {
class Animator;
class Image;
class Transform;
}  // namespace engine

namespace units {

class SkillCut : public engine::Behaviour {
public:
    static inline SkillCut* Instance = nullptr;
    static constexpr const char* kClip = "SkillCut";
    static constexpr float kClipSeconds = 1.6f;

    engine::Image* _ImageIll = nullptr;
    engine::Image* _ImageWhiteIll = nullptr;
    engine::Animator* _Animator = nullptr;
    bool _IsEnd = false;
    engine::RoutineHandle m_PlayRoutine;

    // The cut-in of the running battle, made hidden over its screen on first need; none outside a
    // battle with a screen.
    static SkillCut* Ensure();
    static SkillCut* Create(engine::Transform* parent);

    void Play(const std::string& charId);
    engine::Routine PlayRoutine();
    // Seconds of game time one play of the clip lasts.
    float ClipLength() const;

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
};

class BattlePlaybackView : public battle::PlaybackView {
public:
    static BattlePlaybackView& Instance();
    void PlaySkillCut(const std::string& char_id) override;
    bool SkillCutEnded() const override;
    float SkillCutLength() const override;
};

}  // namespace units
