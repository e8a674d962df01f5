#pragma once
// The returning player's home screen of the sample game with the campaign's world map and the base
// screen, against the recorded server on the stepped clock; the road a player takes to a country's
// base (its marker, then its box's base button) and a log of the click sounds the screens play.
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/SampleMenuTest.h"
#include "ui/widgets/DisableButton.h"

#include "base/BaseScreens.h"
#include "base/HarvestBoard.h"
#include "base/HarvestPanel.h"
#include "base/SectorBoard.h"
#include "base/SectorItem.h"
#include "campaign/CampaignScreens.h"
#include "campaign/WorldItem.h"
#include "campaign/WorldMap.h"
#include "tests/ui/PanelTestSupport.h"
#include "ui/PanelServices.h"

#include "engine/core/Service.h"
#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace basetest {

using paneltest::SoundLog;

inline const std::string kClick = "000se";

class BaseScreenTest : public menutest::SampleMenuTest {
protected:
    BaseScreenTest() { player = "u20002"; }

    void RegisterScreens() override {
        campaign::RegisterTemplates();
        base::RegisterTemplates();
    }
    void SetUp() override {
        SampleMenuTest::SetUp();
        previous_ = engine::Service<IPanelSound>::Get();
        sounds = std::make_unique<SoundLog>(previous_);
        engine::Service<IPanelSound>::Register(sounds.get());
    }
    void TearDown() override {
        engine::Service<IPanelSound>::Register(previous_);
        SampleMenuTest::TearDown();
    }

    static WorldMap* Map() {
        MainPanel* home = Home();
        return home ? home->widgets._Trans_WorldMap->gameObject()->GetComponentInChildren<WorldMap>(true) : nullptr;
    }
    static HarvestPanel* Base() {
        return dynamic_cast<HarvestPanel*>(PanelManager::Instance->GetPanel(static_cast<int>(Define::Panel::Harvest)));
    }
    static bool BaseShown() {
        HarvestPanel* p = Base();
        return p && PanelManager::Instance->Cur_Panel == static_cast<int>(Define::Panel::Harvest) && p->gameObject()->activeSelf();
    }

    // Home's world map: the country's marker brought into view and tapped, then its box's base
    // button once the box has unrolled; the base screen that opens.
    HarvestPanel* OpenBase(const std::string& country) {
        WorldMap* map = Map();
        EXPECT_NE(map, nullptr);
        if (!map) return nullptr;
        WorldItem* item = map->FindItem(country);
        EXPECT_NE(item, nullptr) << country;
        if (!item) return nullptr;
        Settle();
        map->GoToItem(item);
        w->h.StepSeconds(1);
        EXPECT_TRUE(d->Tap(item->_Button)) << "the marker";
        w->h.StepSeconds(1);
        EXPECT_EQ(map->GetSelectedItem(), item);
        sounds->played.clear();
        EXPECT_TRUE(d->Tap(map->_ButtonEnter)) << "the box's base button";
        Settle();
        EXPECT_TRUE(BaseShown());
        return Base();
    }

    SectorItem* Site(int i) const { return Base()->widgets._HarvestBoard->_SectorItem[static_cast<size_t>(i)]; }

    // The server clock set to `text`, as if the player had just pressed something (a clock far from
    // the last press asks for a restart).
    static void SetClock(const char* text) {
        Store().curTime = *engine::DateTime::Parse(text);
        Store().lastInputTime = Store().curTime;
    }
    // Frames until the routes sent settle, then a few more for the routines to finish.
    void Answered() {
        Settle();
        w->h.StepFrames(3);
    }
    std::vector<tools::LoggedRequest> Sent(const std::string& route) const { return nettest::RequestsTo(rs, route); }
    static std::vector<std::string> FieldNames(const tools::LoggedRequest& r) {
        std::vector<std::string> names;
        for (const auto& [k, v] : r.fields) names.push_back(k);
        return names;
    }
    // A press the client refuses: its alert shown, nothing of `route` sent, the alert closed.
    void ExpectRefused(engine::Button* button, const std::string& alert, const char* route) {
        ASSERT_TRUE(d->Tap(button));
        w->h.StepFrames(2);
        EXPECT_EQ(AlertText(), Key(alert.c_str()));
        EXPECT_TRUE(Sent(route).empty()) << route;
        PopupManager::Instance->CloseAlert();
    }
    static int Owned(const char* material) {
        for (const auto& m : Store().List_User_Material)
            if (m && m->material_id == material) return m->ea;
        return -1;
    }

    std::unique_ptr<SoundLog> sounds;

private:
    IPanelSound* previous_ = nullptr;
};

}  // namespace basetest
