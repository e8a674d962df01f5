#pragma once
// The commander's cut-in before a skill: the illustration sweeps across the battle screen once
// while the battle UI's effect groups are hidden, then the cut-in hides and raises `_IsEnd`, which
// the turn playback waits for (never longer than the clip lasts). `BattlePlaybackView` is what the
// battle display shows for the playback: the skill cut-in here, the critical cut-in and the
// timeline strip of the battle screen; lightning and the skill markers stay those of the silent
// view.
#include "battle/PlaybackView.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <string>

struct Character_Info;

namespace engine {
class Animator;
class Image;
class ParticleSystem;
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

// A self-contained animated cut-scene over a particle backdrop, played once at a chosen speed and
// then hidden. Nothing in the battle starts it yet; the picture it shows is its own.
class CutSceneControl : public engine::Behaviour {
public:
    static constexpr const char* kClip = "CutScene";
    static constexpr const char* kTrigger = "Play";

    engine::Animator* _AnimCon = nullptr;
    engine::ParticleSystem* _BackSticks = nullptr;
    float _Speed = 1;
    engine::RoutineHandle m_PlayRoutine;

    // A hidden cut-scene whose clip lasts `clipSeconds` at speed 1.
    static CutSceneControl* Create(engine::Transform* parent, float clipSeconds);

    // The commander row does not choose the picture.
    void Play(const Character_Info* char_info, float speed);
    engine::Routine PlayRoutine(float speed);

    void OnEnable() override;
    void OnDisable() override;
};

class BattlePlaybackView : public battle::PlaybackView {
public:
    static BattlePlaybackView& Instance();
    void PlaySkillCut(const std::string& char_id) override;
    bool SkillCutEnded() const override;
    float SkillCutLength() const override;
    // The battle screen's flow strip and its commander cut-in (blue for an own critical hit).
    void UpdateFlow() override;
    void AttackCut(const battle::BattleUnit& attacker) override;
};

}  // namespace units
