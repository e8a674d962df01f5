#pragma once
// The player's level-up notice: the new level and the maximum fuel before and after.
#include "ui/BasePopup.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

class UserLVUpPopup : public BasePopup {
public:
    static constexpr const char* kTemplate = "UserLVUpPopup";
    static UserLVUpPopup* Build(engine::Transform* parent);

    // The widgets the builder binds.
    struct Widgets {
        engine::Text* _Text_LVOutline = nullptr;
        engine::Text* _Text_LV = nullptr;
        engine::Text* _Text_BeforeFuel = nullptr;
        engine::Text* _Text_AfterFuel = nullptr;
        engine::Button* _Button_OK = nullptr;
    };
    Widgets widgets;

    void InitData();
    void OKClick();

    void Init() override;
    void Resume() override { InitData(); }
    void Pause() override {}
    void Open() override;
    void Dismiss() override;
};
