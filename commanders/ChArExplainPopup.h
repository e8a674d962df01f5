#pragma once
// The explanation of a commander or an armory by its table id, with no owned row: picture, grade,
// name, the three base stats as the table holds them, and the skill (commander) or the up to three
// weapons (armory). Ids of any other family leave the popup as it was; an id the tables lack shows
// an empty popup and is logged.
#include "ui/BasePopup.h"
#include "ui/PopupFeeds.h"

#include <array>
#include <string>

namespace engine {
class Button;
class GameObject;
class RawImage;
class Text;
class Transform;
}  // namespace engine

class SlideText;

class ChArExplainPopup : public BasePopup, public ui::feed::ChArExplainPopup {
public:
    static constexpr const char* kTemplate = "ChArExplainPopup";
    static ChArExplainPopup* Build(engine::Transform* parent);
    static void RegisterTemplate();

    struct SkillCell {
        engine::RawImage* _Image_Skill = nullptr;
        engine::Button* _Button_Skill = nullptr;
        std::string sk_id = "0";
    };
    struct Widgets {
        engine::RawImage* _Image_Armory = nullptr;
        engine::GameObject* _Obj_Char = nullptr;
        engine::RawImage* _Image_Char = nullptr;
        engine::RawImage* _Image_Grade = nullptr;
        engine::Text* _Text_Name = nullptr;
        engine::GameObject* _Obj_CharBox = nullptr;
        std::array<engine::Text*, 3> _Text_CharStat{};
        SkillCell _Skill;
        engine::GameObject* _Obj_ArmoryBox = nullptr;
        std::array<engine::Text*, 3> _Text_ArmoryStat{};
        std::array<engine::GameObject*, 3> _Obj_Weapon{};
        std::array<engine::RawImage*, 3> _Image_WeaponType{};
        std::array<engine::Text*, 3> _Text_WeaponLabel{};
        std::array<SlideText*, 3> _Text_WeaponName{};
        engine::Button* _Button_Close = nullptr;
    };
    Widgets widgets;

    void SetInfo(const std::string& m_id) override;
    void CloseClick();
    void SkillClick();

    void Init() override;
    void Resume() override {}
    void Pause() override {}
    void Open() override;
    void Dismiss() override;

private:
    void SetCharacter(const std::string& id);
    void SetArmory(const std::string& id);
    void Blank();
};
