#pragma once
// The commander book (panel CharacterBook): every trainable commander of the table in a
// honeycomb list, collected ones in colour, and the selected one's illustration, grade, branch,
// name, base abilities at level 1, skill and branch label. Static data only.
#include "ui/BasePanel.h"

#include "data/CharacterTables.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/json/Types.h"

#include <array>
#include <string>

namespace engine {
class Button;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class CharBookScrollCon;

class CharacterBookPanel : public BasePanel {
public:
    static CharacterBookPanel* Create(engine::Transform* parent);
    static CharacterBookPanel* Current();

    struct Widgets {
        engine::Button* _ButtonBack = nullptr;
        engine::Button* _ButtonArmsBook = nullptr;
        engine::Text* _TextProperty = nullptr;
        // The label's outline, drawn as the plate behind it.
        engine::Image* _TextPropertyOutline = nullptr;
        engine::Button* _Button_Illu = nullptr;
        engine::RectTransform* _Mask = nullptr;
        engine::Image* _Image_Character = nullptr;
        engine::RawImage* _Image_CharacterBack = nullptr;
        engine::RawImage* _Image_Grade = nullptr;
        engine::RawImage* _Image_Property = nullptr;
        engine::Text* _Text_Lv = nullptr;
        engine::Text* _Text_name = nullptr;
        std::array<engine::Text*, 3> _Text_Stat{};
        engine::RawImage* _Image_Active = nullptr;
        engine::RawImage* _Image_None = nullptr;
        engine::Text* _Text_Skill = nullptr;
        engine::Text* _Text_Content = nullptr;
        CharBookScrollCon* _ScrollController = nullptr;
    };
    Widgets widgets;

    void Init() override;
    void Resume() override {}
    void Pause() override {}
    void Open() override;
    void Dismiss() override;
    engine::Routine BackKey() override;

    void OnBackClick();
    void OnArmsBookClick();
    void IlluClick();
    // The list's selection; none empties the board.
    void OnChangeInfo(const engine::Ref<Character_Info>& charInfo) { SetInfo(charInfo); }
    void SetInfo(const engine::Ref<Character_Info>& charInfo);
    void CharacterEffect(const engine::Ref<Character_Info>& charInfo);
    void SetCharInfo(const Character_Info& charInfo);
    // The description with the skill's numbers; five "{" or more give "".
    static std::string InsertSkillParam(const Skill_Info& skill, const std::string& info);
    void SetPropertyInfo(const std::string& propertyID);

    const engine::Ref<Character_Info>& m_CharacterInfo() const { return shown_; }
    // The phrase key the branch label shows.
    const std::string& propertyKey() const { return propertyKey_; }
    bool illustrationRunning() const { return IsRunning(m_CharRoutine); }

private:
    void Clear();
    engine::Routine SetCharacterImage(std::string char_id);

    engine::Ref<Character_Info> shown_;
    engine::RoutineHandle m_CharRoutine;
    std::string propertyKey_;
    bool setUp_ = false;
};
