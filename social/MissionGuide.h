#pragma once
// The shortcut of a daily or weekly mission row: where its "바로가기" button takes the player.
// Both rows share one table keyed by mission id; the row kind is passed because a shortcut may
// treat the two kinds apart (the commander list is handed a selection by the daily row only).
#include <string_view>

namespace social {

enum class MissionRow { Daily, Weekly };

// Opens the screen of the mission's shortcut. An empty id does nothing; an id without a shortcut
// here is logged and does nothing.
void MissionGuide(std::string_view dw_id, MissionRow row);

}  // namespace social

// The mission rows' shortcut entries; the rows themselves come with the mission screen.
class DMListItem {
public:
    void SetGuide(std::string_view dw_id) { social::MissionGuide(dw_id, social::MissionRow::Daily); }
};

class WMListItem {
public:
    void SetGuide(std::string_view dw_id) { social::MissionGuide(dw_id, social::MissionRow::Weekly); }
};
