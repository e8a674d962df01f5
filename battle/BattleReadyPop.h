#pragma once
// The ready popup of the targeting step: how many living own units have orders, automatic
// orders for all of them, and the start of the turn (asking first when a unit could still fire).
#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace battle {

class BattleReadyPop : public engine::Behaviour {
public:
    struct Widgets {
        engine::Text* _Text_Count = nullptr;
        engine::Button* _Button_Auto = nullptr;
        engine::Button* _Button_BattleStart = nullptr;
    };
    Widgets widgets;

    static BattleReadyPop* Build(engine::Transform* parent);

    // Recounts: "(ordered/alive)"; when every living unit has its orders the ticker says so.
    // Runs at every showing; whoever changes the orders while it is shown calls it again.
    void SetInfo();
    // Automatic orders for every own unit.
    void AutoClick();
    // Starts the turn, first asking (AttackCheckPop) when CheckNoAttacker holds.
    void BattleStartClick();
    // An own unit in the ordinary state has no order at all and could fire one of its weapons.
    static bool CheckNoAttacker();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace battle
