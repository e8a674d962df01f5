#pragma once
// The battle scene's own result screen: a win or loss banner that moves aside, the player's name,
// a bar graph of each commander's damage dealt and taken, and the illustration of the commander
// chosen in the graph. The battle hands its outcome to the campaign's result panel instead, so
// nothing in the battle's flow opens this one; SetResult fills it and SetSuccess or SetFail
// starts it. Rows are made once per start and never cleared: a second start adds a second set.
#include "data/ClientRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/json/Types.h"
#include "ui/widgets/Char_Icon.h"

#include <functional>
#include <string>
#include <vector>

struct StageClear_Rp;
struct StageClearResult_Info;

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace battle {

// One row of the graph: the commander's icon under two bars and their numbers.
class B_Result_GChar : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "B_Result_GChar";
    static constexpr float kBarWidth = 10;
    static constexpr float kBarHeight = 175;

    engine::Transform* _Icon_Parent = nullptr;
    engine::RectTransform* _ATK_Bar = nullptr;
    engine::RectTransform* _DAM_Bar = nullptr;
    engine::Text* _Text_ATK = nullptr;
    engine::Text* _Text_DAM = nullptr;
    engine::Text* _Text_Percent = nullptr;
    // Made by SetInfo from the icon template.
    Char_Icon Icon;
    engine::Button* _Button = nullptr;

    static void RegisterTemplate();
    static B_Result_GChar* Build(engine::Transform* parent);

    // The commander's icon with "LV." and the level.
    void SetInfo(const std::string& cha_id, int cha_level);
    // A click on the icon calls the handler with n.
    void SetClick(int n, std::function<void(int)> handler);
};

class B_Result : public engine::Behaviour {
public:
    // Where the banner settles, at half its size, once the information shows.
    static constexpr engine::Vec2 kBannerRest{209.5f, 127.4f};
    static constexpr float kBannerScale = 0.5f;
    // The chosen commander's illustration slides in to this x.
    static constexpr float kCharacterX = -86.5f;

    struct Widgets {
        engine::GameObject* _Background = nullptr;
        engine::RectTransform* _FailEff_Parent = nullptr;
        engine::Image* _FE_Deco = nullptr;
        engine::Text* _FE_Text01 = nullptr;
        engine::Text* _FE_Text02 = nullptr;
        engine::RectTransform* _SuccessEff_Parent = nullptr;
        engine::Image* _SE_Deco01 = nullptr;
        engine::Image* _SE_Deco02 = nullptr;
        engine::Text* _SE_Text01 = nullptr;
        engine::Text* _SE_Text02 = nullptr;
        engine::CanvasGroup* _Info_Parent = nullptr;
        engine::RawImage* _Info_CharacterBack = nullptr;
        engine::RawImage* _Info_Character = nullptr;
        engine::Text* _Info_UnionName = nullptr;
        engine::Text* _Info_UserName = nullptr;
        engine::Button* _Button_Confirm = nullptr;
        engine::Transform* _Graph_Parent = nullptr;
    };
    Widgets widgets;

    std::vector<ResultData> list_battle_result;
    std::vector<B_Result_GChar*> list_gchar;
    engine::Ref<StageClearResult_Info> result_info;
    B_Result_GChar* cur_graphchar = nullptr;
    engine::RoutineHandle cha_image_routine;

    // Built hidden over the battle screen.
    static B_Result* Build(engine::Transform* parent);

    // The win flag is not read: the banner is chosen by SetSuccess or SetFail.
    virtual void SetResult(bool win, std::vector<ResultData> list_data, const StageClear_Rp& clear_info);
    // Gives the battle effects back to their pool and stops every running tween.
    virtual void ConfirmClick();
    virtual void GraphCharClick(int i);

    void SetSuccess();
    void SetFail();
    void SetUserInfo();
    void SetGraphCharInfo();
    void TweenGraphChar();
    engine::Routine SetCharacterImage();

protected:
    void Awake() override;

private:
    engine::Routine Play(engine::RectTransform* banner);
};

}  // namespace battle
