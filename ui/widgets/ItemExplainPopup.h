#pragma once
// The explanation of one item id: picture, grade, name and a text box that grows with its text.
// A second copy lives in the battle screen, which closes it itself.
#include "data/SceneNames.h"
#include "engine/ui/Event.h"
#include "ui/BasePopup.h"
#include "ui/PopupFeeds.h"

#include <string>

struct Skill_Info;

namespace engine {
class Button;
class GameObject;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class ItemExplainPopup : public BasePopup, public ui::feed::ItemExplainPopup {
public:
    static constexpr const char* kTemplate = "ItemExplainPopup";
    static constexpr std::string_view kBattleScene = Define::SceneNames::BattleScene;
    static ItemExplainPopup* Build(engine::Transform* parent);

    // The widgets the builder binds.
    struct Widgets {
        engine::RawImage* _Image_Item = nullptr;
        engine::GameObject* _Obj_Char = nullptr;
        engine::RawImage* _Image_Char = nullptr;
        engine::RawImage* _Image_Grade = nullptr;
        engine::GameObject* _Obj_TTA = nullptr;
        engine::RawImage* _Image_TTA = nullptr;
        engine::Text* _Text_TTALV = nullptr;
        engine::Text* _Text_Name = nullptr;
        engine::Text* _Text_Explain = nullptr;
        engine::Button* _Button_Close = nullptr;
        engine::RectTransform* _Rect_ExplainBox = nullptr;
        engine::RectTransform* _Rect_Explain = nullptr;
        engine::RectTransform* _Rect_Popup = nullptr;
    };
    Widgets widgets;
    // The battle screen's copy: raised after it hid itself, so the screen's effects go on again.
    engine::Event<> onBattleClose;

    void SetInfo(const std::string& m_id) override;
    // Ids of another family leave everything as it was.
    void SetItem(const std::string& m_id);
    // Sizes the text box, its frame and the popup to the explanation's height.
    void SetTextSize();
    void CloseClick();
    // The skill's parameters put into the description's place-holders: none stays as written, one
    // to four take param1.. in order, five or more braces give an empty text.
    static std::string InsertSkillParam(const std::string& description, const Skill_Info& skill);

    void Init() override;
    void Resume() override {}
    void Pause() override {}
    void Open() override;
    void Dismiss() override;

private:
    void ShowSkill(const std::string& skillId);
    void Blocks(bool character, bool training);
};
