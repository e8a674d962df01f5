#pragma once
// The entry box beside a daily or event map's stage list: the map's board picture, title and
// briefing (scrolling, with arrows while there is more above or below), and the entries its group
// has left today. Once the entries are used up it offers a recharge for crystals, priced by the
// recharges left: 50 for the first of the day (3 left), 100 for the second, 200 for the third.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class GameObject;
class HorizontalLayoutGroup;
class RawImage;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

class EventInfoBoard : public engine::Behaviour {
public:
    static constexpr float kLineHeight = 46;
    static constexpr float kButtonWidth = 100;

    // The box in `parent` at that height (680 wide, 420 high).
    static EventInfoBoard* Create(engine::Transform* parent, float y);

    struct Widgets {
        engine::RawImage* _Image_EventBoard = nullptr;
        engine::Text* _Text_Title = nullptr;
        engine::RectTransform* _RT_TicketBox = nullptr;
        engine::HorizontalLayoutGroup* _HLG_TickeyBox = nullptr;
        engine::Text* _Text_Ticket = nullptr;
        engine::Button* _Button_Charge = nullptr;
        engine::Text* _Text_Amount = nullptr;
        engine::ScrollRect* _ScrollRect = nullptr;
        engine::Text* _Text_Story = nullptr;
        engine::GameObject* _ArrUp = nullptr;
        engine::GameObject* _ArrDown = nullptr;
    };
    Widgets widgets;

    // The map shown; the entry line is redrawn for it each time the box is shown.
    std::string id;

    // The crystals the next recharge costs with that many recharges left: 3 gives 50, 2 gives 100,
    // 1 gives 200; any other count offers no recharge.
    static std::optional<int> ChargePrice(int chargesLeft);

    void SetInfo(const std::string& map_id);
    // The entry line of the map's group: entries left of 5, or, once they are used up, the
    // recharges left of 3 with the recharge button, or the day's limit reached.
    void SetTicket(const std::string& map_id);
    // Opens the recharge popup with the price of the group's next recharge.
    void ChargeClick();
    void ChangeScrollRect(engine::Vec2 pos);
    void InitData();

protected:
    void Awake() override;
    void OnEnable() override;
};
