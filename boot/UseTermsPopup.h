#pragma once
// The terms of use in the player's language. On a first start they wait for acceptance (OK) or
// lead to the exit question (Cancel); opened again for reading, only a centred OK closes them.
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "ui/BasePopup.h"

namespace engine {
class Button;
class ScrollRect;
class Transform;
}  // namespace engine

class UseTermsPopup : public BasePopup {
public:
    static constexpr const char* kTemplate = "UseTermsPopup";
    static constexpr const char* kAgree = "Agree";
    static constexpr const char* kExitPhrase = "종료팝업";
    static constexpr engine::Vec2 kOkBesideCancel{125, 0};
    static constexpr engine::Vec2 kOkAlone{0, 0};
    // Long enough for the scroll view's first layout, so the reset is not undone by it.
    static constexpr double kScrollResetDelay = 0.08;

    static UseTermsPopup* Build(engine::Transform* parent);

    // The widgets the builder binds.
    struct Widgets {
        engine::ScrollRect* _ScrollRect_JP = nullptr;
        engine::ScrollRect* _ScrollRect_KR = nullptr;
        engine::Button* _Button_Cancel = nullptr;
        engine::Button* _Button_OK = nullptr;
    };
    Widgets widgets;

    void InitData();
    void OKClick();
    void CancelClick();

    void Init() override;
    void Resume() override { InitData(); }
    void Pause() override {}
    void Open() override;
    void Dismiss() override;

    static bool Accepted();

private:
    engine::RoutineHandle m_GameOutRoutine;

    engine::ScrollRect* ShownScroll() const;
    engine::Routine ResetScroll();
    engine::Routine GameOut();
};
