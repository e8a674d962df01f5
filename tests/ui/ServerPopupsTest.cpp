// The popups the server client opens and the material inventory, opened once its request is
// answered, against the recorded server.
#include "UiTestSupport.h"

#include "net/SessionErrorPopup.h"
#include "ui/MaterialInvenOpener.h"
#include "tests/net/NetTestSupport.h"

using namespace uitest;
using engine::testing::UiDriver;
using nettest::Envelope;

namespace {

// Each test gets its own started server. The tests build their NetWorld themselves, after setting
// the answers, since the options they pass to it differ.
class ServerPopups : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rs.Start());
        nettest::ConfigureServer(rs);
    }
    tools::RecordedServer rs;
};

TEST_F(ServerPopups, ALostSessionShowsItsPopupWhoseButtonRestartsTheGame) {
    // The code in this envelope is the one the popup has to show, as "E10163".
    rs.SetAnswer("user/user_mail_list", Envelope(10163));
    nettest::NetWorld w(nettest::Leave{.menu = true});
    UiDriver driver(w.h);
    PopupManager* m = MakeMenuScreen().popups;
    // A handle turns false once its object is destroyed, which the raw w.server pointer cannot
    // tell.
    engine::Handle<Server> oldServer(w.server);

    // The callback only counts. It must stay at 0, because a lost session is reported by the popup
    // and not to the caller of the request.
    w.server->RequestUserMailList("u7", [&](const UserMailList_Rp&) { ++w.callbacks; });
    ASSERT_TRUE(w.h.RunUntil([&] { return Shown(m, Define::Popup::SessionError); }, 30, "the session popup"));
    engine::GameObject* popup = m->GetPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->GetComponent<SessionErrorPopup>(), nullptr);
    EXPECT_EQ(popup->GetComponentInChildren<engine::Text>()->text(), "E10163") << "the first text is the message";
    EXPECT_TRUE(oldServer) << "nothing restarts before the press";

    Settle(w.h);
    driver.Tap(ButtonIn(popup, "_Button_Close"));
    EXPECT_FALSE(oldServer);
    EXPECT_TRUE(engine::SceneManager::IsLoaded("StartScene"));
    EXPECT_EQ(w.fakes.bundles.unloads, 1);
    EXPECT_EQ(w.callbacks, 0);
}

// A row the answer must replace, so a kept or appended list shows.
void StoreOldMaterial() {
    auto row = engine::MakeRef<UserMatInven_Info>();
    row->material_id = "old";
    // Starts from an empty list so that exactly one row exists. An appended answer would then give
    // size 2, and a kept list would still hold "old".
    ServerData::Instance->List_User_Material = engine::List<UserMatInven_Info>::Empty();
    ServerData::Instance->List_User_Material.push_back(row);
}

TEST_F(ServerPopups, TheMaterialInventoryOpensOnlyOnceTheMaterialsAreStored) {
    rs.SetAnswer("user/user_material_inven_info",
                 Envelope(100, R"(,"data":[{"seq":3,"user_seq":9,"material_id":"sc5001","ea":12}])"));
    // Declared ahead of the world so that it is destroyed after it; the probe registered below
    // holds its address.
    Journal journal;
    nettest::NetWorld w;
    RegisterProbe<ProbePopup>(Define::Popup::MaterialInven, &journal);
    PopupManager* m = MakeMenuScreen().popups;
    StoreOldMaterial();

    // True here does not mean the popup is open: the stack is still empty, and the popup appears
    // only while the clock is being stepped.
    ASSERT_TRUE(ui::OpenMaterialInven(*m));
    EXPECT_TRUE(m->Stack_Popup.empty()) << "the popup waits for the answer";
    ASSERT_TRUE(w.h.RunUntil([&] { return Shown(m, Define::Popup::MaterialInven); }, 30, "the material popup"));
    ASSERT_EQ(ServerData::Instance->List_User_Material.size(), 1u);
    EXPECT_EQ(ServerData::Instance->List_User_Material[0]->material_id, "sc5001");
    EXPECT_EQ(journal.Count("MaterialInvenPopup resume"), 1);
    const auto sent = nettest::RequestsTo(rs, "user/user_material_inven_info");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].fields, (tools::FormFields{{"user_id", "u7"}, {"session_id", "s-first"}}));
}

// The request ends without storing or opening when its answer went to an alert, or when the
// popup stack that asked is gone before the answer is in.
TEST_F(ServerPopups, TheMaterialInventoryStaysShutWithoutAUsableAnswer) {
    // Each pass builds its own world and screen, as the second one destroys its popup manager.
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "an error answer" : "the popup stack destroyed");
        rs.SetAnswer("user/user_material_inven_info",
                     refused ? Envelope(10001)
                             : Envelope(100, R"(,"data":[{"seq":3,"user_seq":9,"material_id":"sc5001","ea":12}])"));
        Journal journal;
        nettest::NetWorld w;
        RegisterProbe<ProbePopup>(Define::Popup::MaterialInven, &journal);
        PopupManager* m = MakeMenuScreen().popups;
        StoreOldMaterial();
        // Counted after the set-up, so requests sent by then do not matter: before + 1 means the
        // inventory request went out once and was not repeated.
        const size_t before = rs.requests().size();

        ASSERT_TRUE(ui::OpenMaterialInven(*m));
        // No frame has been stepped since the request, so the manager goes while the answer is
        // still outstanding.
        if (!refused) engine::Destroy(m->gameObject());
        if (refused) {
            ASSERT_TRUE(w.h.RunUntil([&] { return m->IsAlertShown(); }, 30, "the error alert"));
            EXPECT_EQ(rs.requests().size(), before + 1);
        }
        // Leaves time for a late answer to do harm. The destroyed case has no event to wait for,
        // and without these frames its checks would pass simply because nothing had happened yet.
        w.h.StepFrames(40);
        ASSERT_EQ(ServerData::Instance->List_User_Material.size(), 1u);
        EXPECT_EQ(ServerData::Instance->List_User_Material[0]->material_id, "old");
        EXPECT_EQ(journal.Count("MaterialInvenPopup resume"), 0);
    }
}

}  // namespace
