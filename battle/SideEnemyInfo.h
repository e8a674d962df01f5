#pragma once
// The enemy counter of a stage battle: how many of the stage's enemies are still to come and how
// many died, out of all the enemies of its waves. Counting is whole here; its strip on the screen
// comes with the battle's top bar, and until then its texts are bound only when present.
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace battle {

class B_DataManager;

class SideEnemyInfo : public engine::Behaviour {
public:
    struct Widgets {
        engine::Text* _TextTotalCount = nullptr;
    };
    Widgets widgets;

    int _TotalCount = 0;
    int _ComingCount = 0;
    int _DeathCount = 0;

    // Every enemy of the stage's waves is still to come.
    void SetInit(const B_DataManager& data);
    // One enemy fewer to come (placed, or dropped for good); never below 0.
    int ReduceComing();
    void InCreaseDeath();
    // The deaths over the total, on the counter's text.
    void SetInfo();
};

}  // namespace battle
