#pragma once
// The entry box beside a daily or event map's stage list: the map's board picture, title and
// briefing, and the entries its group has left today. Refilling the entries (the recharge button
// and its popup) is not here yet.
#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class RawImage;
class Text;
class Transform;
}  // namespace engine

class EventInfoBoard : public engine::Behaviour {
public:
    // The box in `parent` at that height (680 wide, 360 high).
    static EventInfoBoard* Create(engine::Transform* parent, float y);

    struct Widgets {
        engine::RawImage* _Image_EventBoard = nullptr;
        engine::Text* _Text_Title = nullptr;
        engine::Text* _Text_Ticket = nullptr;
        engine::Text* _Text_Story = nullptr;
    };
    Widgets widgets;

    // The map shown; the entry line is redrawn for it each time the box is shown.
    std::string id;

    void SetInfo(const std::string& map_id);
    // The entry line of the map's group: entries left of 5, or, once they are used up, the
    // recharges left of 3, or the day's limit reached.
    void SetTicket(const std::string& map_id);

protected:
    void OnEnable() override;
};
