#pragma once
// The notice a Japanese player confirms at every start; the first confirmation before the terms
// were accepted leads on to the terms.
#include "ui/BasePopup.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

class WarningPopup : public BasePopup {
public:
    static constexpr const char* kTemplate = "WarningPopup";
    static constexpr const char* kAgree = "Agree";

    static WarningPopup* Build(engine::Transform* parent);

    // The widgets the builder binds.
    struct Widgets {
        engine::Button* _Button_OK = nullptr;
    };
    Widgets widgets;

    void OKClick();

    void Init() override;
    void Resume() override {}
    void Pause() override {}
    void Open() override;
    void Dismiss() override;
};
