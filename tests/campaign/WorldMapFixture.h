#pragma once
// The home screen of the sample game with the campaign's world map, and the helpers of its tests:
// the map, its markers, cleared-stage rows made in code and a fresh showing of the home screen.
#include "tests/campaign/StageScreenFixture.h"

#include "campaign/WorldItem.h"
#include "campaign/WorldMap.h"

#include "data/AmiscTexts.h"
#include "data/StageRules.h"
#include "ui/widgets/DisableButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace worldtest {

class WorldMapTest : public stagetest::StageScreenTest {
protected:
    static WorldMap* Map() {
        MainPanel* home = Home();
        return home ? home->widgets._Trans_WorldMap->gameObject()->GetComponentInChildren<WorldMap>(true) : nullptr;
    }
    static WorldItem* Item(const std::string& id) { return Map() ? Map()->FindItem(id) : nullptr; }
    static void NoStages() { Store().List_User_Stage = engine::List<UserStage_Info>::Empty(); }
    // The first `count` stages of the map at that difficulty, by id, cleared.
    static void ClearStages(const std::string& map_id, const std::string& diff, int count) {
        int done = 0;
        for (const auto& s : Define::StageRules::MapStages(Store(), map_id, diff)) {
            if (done++ == count) break;
            Clear(s->id.str(), 0);
        }
    }
    static void SetCurrent(const std::string& stage_id) {
        for (const auto& row : Store().List_User_Stage) row->current_stage = row->stage_id == stage_id ? 1 : 0;
    }
    // The server clock set to `text`, as if the player had just pressed something (a clock far from
    // the last press asks for a restart).
    static void SetClock(const char* text) {
        Store().curTime = *engine::DateTime::Parse(text);
        Store().lastInputTime = Store().curTime;
    }
    // The home screen shown afresh, as after coming back from another screen.
    void ShowHomeAgain() {
        PanelManager::Instance->OpenMain(0);
        Settle();
    }
    // Where the marker sits in the view, from its centre.
    static engine::Vec2 InView(const WorldItem* item) {
        const WorldMap* map = Map();
        const engine::Vec3 at =
            map->_Content->localPosition() + map->_ItemParent->localPosition() + item->transform()->localPosition();
        return {at.x, at.y};
    }
};

}  // namespace worldtest
