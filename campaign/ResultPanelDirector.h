#pragma once
// The opening of the result screen: the content hidden, the outcome's emblem shrinking to its
// corner with a white flash and a sweeping glint, then the end flag, after which the screen asks
// for the stars of a won campaign stage (lit one by one) and for its content groups.
#include "battle/BattleResult.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace campaign {

class ResultPanelDirector : public engine::Behaviour {
public:
    using STATE = battle::IBattleResultPanel::STATE;
    static constexpr float kEmblemWait = 1.2f;
    static constexpr float kEmblemPlay = 1.0f;
    static constexpr float kStarGap = 0.2f;
    static constexpr float kEmblemSize = 512;
    static constexpr float kEmblemRestSize = 300;
    static constexpr engine::Vec3 kEmblemRest{220, 450, 0};

    // One outcome's emblem: the emblem, its glint, its lettering animation and its white copy.
    struct EmblemSet {
        engine::RectTransform* emblem = nullptr;
        engine::RectTransform* twinkle = nullptr;
        engine::Animator* anim = nullptr;
        engine::Image* white = nullptr;
    };
    struct Widgets {
        engine::RectTransform* _RectTopParent = nullptr;
        engine::RectTransform* _RectCharInfoParent = nullptr;
        engine::RectTransform* _RectResultParent = nullptr;
        engine::RectTransform* _RectButtonGroup = nullptr;
        engine::RectTransform* _RectEmblemParent = nullptr;
        EmblemSet win, lose, draw;
        engine::RectTransform* _RectStarGroup = nullptr;
        std::vector<engine::Image*> _ImageStars;
        std::vector<engine::GameObject*> _ParticleStars;
        engine::Vec3 _TestScale{1.6f, 1.6f, 1};
    };
    Widgets widgets;

    bool _IsEnd = false;
    engine::RoutineHandle m_IntroRoutine;
    engine::RoutineHandle m_StarRoutine;

    void Intro(STATE state);
    void SetStar(int count);
    // The content groups; the commander's group only once the battle got past its stat step.
    void SetPanel();
    void SetLocalize();
    void SetWin() { Play(widgets.win); }
    void SetLose() { Play(widgets.lose); }
    void SetDraw() { Play(widgets.draw); }

    void OnDisable() override;

private:
    engine::Routine IntroRoutine(STATE state);
    engine::Routine StarRoutine(int count);
    void Play(const EmblemSet& set);
};

}  // namespace campaign
