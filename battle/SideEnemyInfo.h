#pragma once
// The enemy counter of a stage battle: the enemies killed out of all the enemies of the stage's
// waves, and how many are still to come. Its strip sits under the top bar on the right; an arena
// battle hides it.
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace battle {

class B_DataManager;

class SideEnemyInfo : public engine::Behaviour {
public:
    // The pop of the total text after each change.
    static constexpr float kPopScale = 2;
    static constexpr float kPopUpSeconds = 0.1f;
    static constexpr float kPopDownSeconds = 0.2f;

    struct Widgets {
        engine::Text* _TextCurrCount = nullptr;
        engine::Text* _TextComingCount = nullptr;
        engine::Text* _TextTotalCount = nullptr;
    };
    Widgets widgets;

    int _TotalCount = 0;
    int _ComingCount = 0;
    int _DeathCount = 0;

    // The strip, built hidden: the stage's set-up shows it.
    static SideEnemyInfo* Build(engine::Transform* parent);

    // Every enemy of the stage's waves is still to come.
    void SetInit(const B_DataManager& data);
    // One enemy fewer to come (placed, or dropped for good); never below 0.
    int ReduceComing();
    // One more enemy killed; never above the total.
    void InCreaseDeath();
    // The deaths (italic, a little larger) over the total, with a pop.
    void SetInfo();
    void SetTotal() { SetInfo(); }
    // The enemies on the field and those to come, on their own texts (shown once set).
    void SetCurrent();
    void SetComing();
    void SetRefresh();
};

}  // namespace battle
