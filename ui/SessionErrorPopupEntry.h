#pragma once
#include "ui/BasePopup.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

class SessionErrorPopup;

// The session-error popup's place on the popup stack: the popup itself lives with the server
// client; this gives it its look, its close button and the popup slots.
class SessionErrorPopupEntry : public BasePopup {
public:
    static constexpr const char* kTemplate = "SessionErrorPopup";
    static constexpr const char* kCloseLabel = "확인";

    // The look, switched off; the first text of the popup is the message.
    static SessionErrorPopupEntry* Build(engine::Transform* parent);

    // The widgets the builder binds.
    struct Widgets {
        SessionErrorPopup* _Popup = nullptr;
        engine::Button* _Button_Close = nullptr;
    };
    Widgets widgets;

    // A press of the close button restarts the game.
    void UISetting();

    void Init() override { UISetting(); }
    void Resume() override {}
    void Pause() override {}
    void Open() override;
    void Dismiss() override;
};
