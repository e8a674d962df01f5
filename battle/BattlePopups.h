#pragma once
// The popups that frame the battle as a whole: the pause popup (sound and battle switches, resume,
// leave), the automatic-deployment question, and the look of the top bar's automatic toggle.
// While the pause popup is shown the battle's time stands still; the back key reaches the popups'
// handlers by their names ("ResumeClick", "CancelClick").
#include "battle/EffectiveTile.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <functional>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Toggle;
class Transform;
}  // namespace engine

namespace battle {

class PausePop : public engine::Behaviour {
public:
    using toggle = OnOffToggle;

    struct Widgets {
        engine::GameObject* _Pop01_Parent = nullptr;
        engine::GameObject* _Pop02_Parent = nullptr;
        toggle _Toggle_bgm;
        toggle _Toggle_se;
        toggle _Toggle_SkillSkip;
        toggle _Toggle_AutoDeploy;
        toggle _Toggle_EffectiveTile;
        engine::Button* _Button_Resume = nullptr;
        engine::Button* _Button_Quit = nullptr;
        engine::Button* _Button_No = nullptr;
        engine::Button* _Button_Yes = nullptr;
    };
    Widgets widgets;
    // The tile-art switch, the same one the map's markers answer to.
    EffectiveTileSetter* _EffectiveTileSetter = nullptr;

    // The popup over the whole battle canvas, hidden.
    static PausePop* Build(engine::Transform* canvas);

    // Binds every switch and button, then sets the switches from the stored values.
    void UISetting();
    void BGMClick(bool on);
    void SEClick(bool on);
    void SkillCutSkipClick(bool on);
    void AutoDeployClick(bool on);
    void EffectiveClick(bool on);
    // The stored speed again (only playback runs faster), then the popup hides.
    void ResumeClick();
    void QuitClick();
    void NoClick();
    // A stage battle goes back to the menus; an arena battle ends as lost.
    void YesClick();
    engine::Routine DelayLoad(int type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class AutoPop : public engine::Behaviour {
public:
    struct Widgets {
        engine::Button* _Button_OK = nullptr;
        engine::Button* _Button_Cancel = nullptr;
    };
    Widgets widgets;
    std::function<void()> OnOK;
    std::function<void()> OnCancel;

    static AutoPop* Build(engine::Transform* canvas);

    // Shows the question with its two answers.
    void Open(std::function<void()> onOk, std::function<void()> onCancel);
    void OKClick();
    void CancelClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// The automatic toggle's two looks; the "on" picture pulses while automatic play is on.
class AutoToggleUI : public engine::Behaviour {
public:
    static constexpr float kPulseMax = 1;

    engine::GameObject* _OffParent = nullptr;
    engine::GameObject* _OnParent = nullptr;
    engine::Image* _Image_On = nullptr;
    engine::Toggle* _toggle = nullptr;

    // The toggle `size` large, anchored to its parent's right edge at `pos`, showing "off".
    static engine::RectTransform* Build(engine::Transform* parent, engine::Vec2 pos, engine::Vec2 size);

    void toggleClick(bool on);

protected:
    void Awake() override;
};

}  // namespace battle
