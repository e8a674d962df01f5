// The menu scene as its builder makes it, on a loaded store.
#include "MainPanelTestWorld.h"

#include "PanelTestSupport.h"
#include "engine/testing/UiDriver.h"
#include "ui/TopGoods.h"

#include <algorithm>

using namespace hometest;
using nettest::RequestsTo;

namespace {

// Enters the home screen on a loaded store and checks what the scene provides, what its buttons
// open and what the server's answers change. Each test marks today's attendance first, then calls
// EnterHome, and reads the result through the managers' Instance pointers, the service registry
// and the store. Opening a panel may depend on a server answer, so those tests keep running frames
// until the state arrives.
class Scene : public HomeTest {};

TEST_F(Scene, BuildsTheMenuWithItsManagersAndServesThePanelsServices) {
    AttendedToday();
    MainPanel* home = EnterHome();
    ASSERT_NE(home, nullptr);
    engine::GameObject* ui = engine::GameObject::Find("UI");
    ASSERT_NE(ui, nullptr);
    EXPECT_NE(ui->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_NE(ui->GetComponentInChildren<engine::EventSystem>(), nullptr);
    ASSERT_NE(PanelManager::Instance, nullptr);
    EXPECT_NE(PanelManager::Instance->EventSystem(), nullptr);
    EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Main));
    EXPECT_NE(SideManager::Instance, nullptr);
    ASSERT_NE(PopupManager::Instance, nullptr);

    EXPECT_NE(engine::Service<IPanelPopups>::Get(), nullptr);
    IPanelTutorial* tutorial = engine::Service<IPanelTutorial>::Get();
    ASSERT_NE(tutorial, nullptr);
    // A freshly built scene has no guide under way.
    EXPECT_FALSE(tutorial->IsGoToIng());
    EXPECT_FALSE(tutorial->IsTriggerIng());
    EXPECT_NE(engine::Service<IPanelSound>::Get(), nullptr);

    engine::Destroy(ui);
    // One frame runs before the checks, so they don't demand that services and managers vanish
    // inside Destroy itself.
    h().Step();
    EXPECT_EQ(engine::Service<IPanelPopups>::Get(), nullptr) << "the services leave with the scene";
    EXPECT_EQ(PanelManager::Instance, nullptr);
}

TEST_F(Scene, AButtonWhoseScreenIsMissingOpensNothing) {
    AttendedToday();
    MainPanel* home = EnterHome();
    std::vector<std::string> warnings;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    ASSERT_NE(home, nullptr);
    engine::testing::UiDriver driver(h());
    // Counts the matching warnings instead of noting that one came, so the final check can tell
    // one from several.
    const auto missing = [&] {
        return std::count_if(warnings.begin(), warnings.end(),
                             [](const std::string& l) { return l.find("has no screen yet") != std::string::npos; });
    };
    // The screen's list is asked for first; its wait takes every tap until the answer is in, which
    // on a loaded machine can take longer than a settle, so tap again until one gets through.
    for (int tap = 0; tap < 20 && missing() == 0; ++tap) {
        // The loop ends at the first warning, so taps swallowed by the wait add nothing to the
        // count.
        EXPECT_TRUE(driver.Tap(home->widgets._Button_Formation));
        Settle();
    }
    EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Main));
    EXPECT_TRUE(Shown(home));
    engine::Log::SetSink({});
    EXPECT_EQ(missing(), 1) << "logged once";
}

TEST_F(Scene, TheStorageOpensOnlyFromTheMaterialAnswer) {
    AttendedToday();
    rs.SetAnswer("user/user_material_inven_info",
                 nettest::Envelope(100, R"(,"data":[{"seq":3,"user_seq":7,"material_id":"sc5002","ea":4}])"));
    MainPanel* home = EnterHome();
    ASSERT_NE(home, nullptr);
    // The probe panel sits beside the home panel under the same parent and stands in for the real
    // storage screen.
    auto* storage = paneltest::MakePanel(&calls, "Storage", home->transform()->parent());
    PanelManager::Instance->SetPanel(Define::Panel::Strorage, storage);

    home->StorageClick();
    // No frame has run since the click, so the panel must still be Main; the switch may come only
    // while RunUntil steps.
    EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Main)) << "not before the answer";
    ASSERT_TRUE(h().RunUntil(
        [&] { return PanelManager::Instance->Cur_Panel == static_cast<int>(Define::Panel::Strorage); }, 30,
        "the storage"));
    // The panel is already open here, so its row must have been stored by then.
    ASSERT_EQ(Store().List_User_Material.size(), 1u);
    EXPECT_EQ(Store().List_User_Material[0]->material_id, "sc5002");
    EXPECT_FALSE(Shown(home));
}

TEST_F(Scene, TheHomeBarTakesTheServersFuel) {
    AttendedToday();
    // Both the 20 and the stamp differ from the values checked below, so 30 and the cleared stamp
    // can only come from a write during EnterHome.
    Store().User->current_fuel = 20;
    Store().User->last_use_fuel_time = "2024-03-09 11:58:00";
    MainPanel* home = EnterHome();
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(RequestsTo(rs, "user/user_fuel_info").empty());
    EXPECT_EQ(Store().User->current_fuel, 30) << "the answer is written into the account row";
    EXPECT_TRUE(engine::DateTime::IsNone(Store().User->last_use_fuel_time));
}

}  // namespace
