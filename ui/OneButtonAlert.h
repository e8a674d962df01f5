#pragma once
#include "ui/BasePopup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The message with an OK button over everything; waiters watch isAgree until it is not None.
class OneButtonAlert : public BasePopup {
public:
    enum class Check { None = 0, Agree = 1 };

    static constexpr const char* kTemplate = "OneButtonAlert";
    static constexpr const char* kOkLabel = "확인";

    static OneButtonAlert* Build(engine::Transform* parent);

    // The widgets the builder binds.
    struct Widgets {
        engine::Text* _Text = nullptr;
        engine::Button* _Button_OK = nullptr;
    };
    Widgets widgets;
    // None again each time the alert is shown.
    Check isAgree = Check::None;

    void OKClick();
    void ResetData();

    void Init() override;
    void Resume() override { isAgree = Check::None; }
    void Pause() override { ResetData(); }
    void Open() override;
    void Dismiss() override;
};
