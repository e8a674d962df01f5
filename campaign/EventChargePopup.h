#pragma once
// Confirms a recharge of a daily or event group's entries for crystals: the map's name and the
// price. OK sends the recharge when the player has the crystals (else the popup closes on the
// "not enough crystals" alert); a successful answer sets the group's entries back to 5, takes one
// recharge and the price (bought crystals first), and redraws the stage screen's entry line and
// currency bar.
#include "ui/BasePopup.h"
#include "ui/PopupFeeds.h"

#include <string>

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

class EventChargePopup : public BasePopup, public ui::feed::EventChargePopup {
public:
    static constexpr const char* kTemplate = "EventChargePopup";
    static constexpr const char* kNoCrystalKey = "크리스탈 부족";
    static EventChargePopup* Build(engine::Transform* parent);
    static void RegisterTemplate();

    struct Widgets {
        engine::Text* _Text_Title = nullptr;
        engine::Text* _Text_Cost = nullptr;
        engine::Button* _Button_OK = nullptr;
        engine::Button* _Button_Cancel = nullptr;
    };
    Widgets widgets;

    std::string map_id;
    // The entry group, 1 to 4, sent as the event id.
    int nType = 0;
    int nCost = 0;

    void SetInfo(const std::string& id, int crystal) override;
    void OKClick();
    void CancelClick();
    // The recharge applied to the account row: the group's entries 5, one recharge fewer, the
    // price off the crystals; then the stage screen's entry line and currency bar.
    void Refresh(int type);

    void Init() override;
    void Resume() override {}
    void Pause() override {}
    void Open() override;
    void Dismiss() override;
};
