/*
 * Looks a mission id up in a fixed list and opens the armory's main screen on a match; other
 * non-empty ids only leave a warning.
 */
#include "social/MissionGuide.h"

#include "ui/PanelFeeds.h"
#include "ui/PanelManager.h"

#include "engine/core/Log.h"

#include <array>

namespace social {

namespace {

// The missions about armory (growth, compose, enhancement, decompose) lead to the armory screen.
constexpr std::array<std::string_view, 4> kArmoryMissions = {"dw0004", "dw0009", "dw0014", "dw0015"};

bool IsOneOf(std::string_view id, const auto& ids) {
    for (std::string_view x : ids)
        if (x == id) return true;
    return false;
}

}  // namespace

void MissionGuide(std::string_view dw_id, MissionRow row) {
    if (dw_id.empty()) return;
    PanelManager* panels = PanelManager::Instance;
    if (IsOneOf(dw_id, kArmoryMissions)) {
        // A listed id ends here even without a panel manager, so the warning below is kept for ids
        // outside the list.
        if (panels) panels->OpenArmory(ARMORY_STATE::Main, nullptr);
        return;
    }
    engine::Log::Warning("mission {} ({} row) has no shortcut", dw_id, row == MissionRow::Daily ? "daily" : "weekly");
}

}  // namespace social
