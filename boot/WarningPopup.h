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

    engine::Button* _Button_OK = nullptr;

    void OKClick();

    void Init() override;
    void Resume() override {}
    void Pause() override {}
    void Open() override;
    void Dismiss() override;
};
