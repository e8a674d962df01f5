#pragma once
// The unit bar of the targeting step: the own unit selected (its commander, armory, branch), its
// weapon picker, and its skill with the side's skill-point gauge. The skill button aims, orders
// and cancels the unit's skill; a long press on it explains the skill.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/json/Types.h"

#include <memory>
#include <string>
#include <string_view>

struct Skill_Info;
class LongButton;

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace battle {

class BattleUnit;
class HexTile;
class WeaponScrollController;
struct Battle_Info;

class BottomInfo : public engine::Behaviour {
public:
    // Where the gauge's marker and its value text stand when the gauge is full.
    static constexpr float kSkillBarTop = 145;
    static constexpr float kSkillTextTop = 131;
    static constexpr float kGaugeSeconds = 0.1f;
    static constexpr engine::Color kGrey{0.45f, 0.45f, 0.45f, 1};

    struct Widgets {
        engine::RectTransform* _Character_Parent = nullptr;
        engine::RawImage* _Image_Character = nullptr;
        engine::RawImage* _Image_Armory = nullptr;
        engine::RawImage* _Image_ArmoryGrade = nullptr;
        engine::RawImage* _Image_ArmoryIcon = nullptr;
        engine::Image* _Image_ArmoryType_Parent = nullptr;
        engine::Text* _Text_ArmoryType = nullptr;
        // The commander's level and name over the pictures.
        engine::Text* _Text_Name = nullptr;
        engine::RectTransform* _RectWeaponGroup = nullptr;
        WeaponScrollController* _scroll = nullptr;
        engine::Image* _Image_SkillGauge = nullptr;
        engine::RectTransform* _Image_SkillBar = nullptr;
        engine::Text* _Text_SkillGauge = nullptr;
        engine::RawImage* _Image_SkillIcon = nullptr;
        engine::Text* _Text_SkillSP = nullptr;
        // The button takes taps (and shows whether it may be pressed); the long press beside it
        // on the same object tells a tap from a hold.
        engine::Button* _Button_Skill = nullptr;
        LongButton* _LongButton_Skill = nullptr;
        engine::GameObject* _Skill_Select = nullptr;
        engine::Text* _Text_SkillTurn = nullptr;
    };
    Widgets widgets;

    // The unit shown, and its queued skill order (none when it has none or the bar is hidden).
    BattleUnit* command = nullptr;
    HexTile* tile = nullptr;
    std::shared_ptr<Battle_Info> battle_info;

    static BottomInfo* Build(engine::Transform* parent);

    // Shows the bar for the own unit on the tile.
    void SetInfo(HexTile* unitTile);
    void Hide();
    // The own side's points on the gauge (the marker and the text clamped to the gauge's height).
    void SetSkillGauge(int skill_point);
    // The unit's queued skill order, stored; whether there is one.
    bool UseSkill();
    // The picker's choice: hit chances for that weapon and the unit's attack order with it.
    void WeaponSelected(int idx);
    // Cancels the queued skill order, unselects an aimed skill, or selects and aims the skill.
    void SkillClick();
    // The long press on the skill button: the skill's explanation.
    void SetSkillDetail();
    // A skill explanation with the skill's parameters put in.
    static std::string InsertSkillParam(const Skill_Info& skill, std::string_view info);
    // The tint of a branch's type label: army green, air blue, any other white.
    static engine::Color GetPropertyColor(std::string_view property_id);
    // The points the gauge's text shows now.
    int shownSkillPoint() const { return shownPoint_; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void SetSkillPart(BattleUnit* unit);
    int shownPoint_ = 0;
};

}  // namespace battle
