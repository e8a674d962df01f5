#pragma once
// The two order widgets the targeting step needs from the battle HUD, in the least form that lets
// a battle be played by hand: the unit bar (the selected unit, its weapon picker and its skill
// button) and the ready popup whose start button ends the targeting step. The HUD's bars, speed
// and automatic toggles and the ready popup's look come with the HUD.
#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace battle {

class HexTile;
class WeaponScrollController;

class BottomInfo : public engine::Behaviour {
public:
    struct Widgets {
        engine::Text* _Text_Name = nullptr;
        engine::Text* _Text_Skill = nullptr;
        engine::Button* _Button_Skill = nullptr;
        WeaponScrollController* _WeaponScroll = nullptr;
    };
    Widgets widgets;
    HexTile* tile = nullptr;

    static BottomInfo* Build(engine::Transform* parent);

    // Shows the bar for the unit on the tile and lists its weapons.
    void SetInfo(HexTile* unitTile);
    void Hide();
    // The picker's choice becomes the weapon of the unit's attack order (a target being aimed at
    // gets a new preview).
    void WeaponSelected(int idx);
    // Aims the unit's skill: one without a target is queued at once; the others wait for a tap on
    // a tile of the side they act on.
    void SkillClick();

protected:
    void Awake() override;
};

class BattleReadyPop : public engine::Behaviour {
public:
    struct Widgets {
        engine::Button* _Button_Start = nullptr;
        engine::Text* _Text_Info = nullptr;
    };
    Widgets widgets;

    static BattleReadyPop* Build(engine::Transform* parent);

    // Starts the turn, first asking (AttackCheckPop) when an own unit could still attack.
    void StartClick();
    // An own unit in the ordinary state with a weapon that can fire has no attack order.
    static bool SomeUnitCouldAttack();

protected:
    void Awake() override;
};

}  // namespace battle
