#pragma once
// Sells one more block of slots of an inventory (0 commanders, 1 armory, 2 storage) for crystals.
#include "engine/core/Service.h"
#include "ui/BasePopup.h"
#include "ui/PopupFeeds.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace ui {
// The inventory screen that opened the slot purchase (the commander list, the armory panel or
// the storage list), registered while it is shown.
class InventorySlotScreen {
public:
    static constexpr const char* kServiceName = "the inventory screen";
    virtual ~InventorySlotScreen() = default;
    // Redraws the slot count and the slot-add button of inventory `nType`.
    virtual void SetSlotAddButton(int nType) = 0;
    // Redraws the screen's top currency bar at once.
    virtual void RefreshGoods() = 0;
};
}  // namespace ui

class SlotAddPopup : public BasePopup, public ui::feed::SlotAddPopup {
public:
    static constexpr const char* kTemplate = "SlotAddPopup";
    static constexpr const char* kGuideKey = "슬롯 확장 안내";
    static constexpr const char* kNoCrystalKey = "크리스탈 부족";
    static SlotAddPopup* Build(engine::Transform* parent);

    // The widgets the builder binds.
    struct Widgets {
        engine::Text* _Text_Before = nullptr;
        engine::Text* _Text_After = nullptr;
        engine::Text* _Text_Cost = nullptr;
        engine::Text* _Text_Guide = nullptr;
        engine::Button* _Button_OK = nullptr;
        engine::Button* _Button_Cancel = nullptr;
    };
    Widgets widgets;

    void SetInfo(int type) override;
    void SetSlotCountText();
    void OKClick();
    void CancelClick();

    void Init() override;
    void Resume() override {}
    void Pause() override {}
    void Open() override;
    void Dismiss() override;

private:
    int nType = 0;
};
