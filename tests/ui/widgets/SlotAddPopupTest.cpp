// The slot purchase against the recorded server: counts, price and guide, the crystal check and
// what a successful or failed answer leaves behind.
#include "WidgetTestSupport.h"

#include "data/ServerData.h"
#include "tests/net/NetTestSupport.h"
#include "ui/widgets/SlotAddPopup.h"

using namespace uitest;
using namespace widgettest;
using nettest::Envelope;

namespace {

// Records each call together with the store's value at that moment, so the log also proves that
// the store was updated before the screen was told.
class FakeSlotScreen : public ui::InventorySlotScreen {
public:
    void SetSlotAddButton(int nType) override {
        const ServerData* s = ServerData::Instance;
        calls.push_back("slots " + std::to_string(nType) + " " + std::to_string(s->UserInvenLimit->armory));
    }
    void RefreshGoods() override {
        calls.push_back("goods " + std::to_string(ServerData::Instance->User->Crystal()));
    }
    std::vector<std::string> calls;
};

class SlotAddPopupTest : public ::testing::Test {
protected:
    // The server is started and configured before the NetWorld is made, and the store is filled
    // after that.
    void SetUp() override {
        ASSERT_TRUE(rs.Start());
        nettest::ConfigureServer(rs);
        w = std::make_unique<nettest::NetWorld>(nettest::Leave{.menu = true, .texts = true});
        ServerData& store = *ServerData::Instance;
        // The popup's type picks a row by position: type 1 adds 10 slots for 1500 crystals up to
        // 200, type 2 adds 20 for 50 up to 900.
        for (auto [add, crystal, max] : {std::tuple{5, 100, 300}, std::tuple{10, 1500, 200}, std::tuple{20, 50, 900}}) {
            auto row = engine::MakeRef<InvenLimit_Info>();
            row->add_slot = add;
            row->need_crystal = crystal;
            row->max = max;
            store.List_InvenLimit.push_back(row);
        }
        store.UserInvenLimit = engine::MakeRef<UserInvenLimit_Info>();
        store.UserInvenLimit->cha = 40;
        store.UserInvenLimit->armory = 100;
        store.UserInvenLimit->depot = 1200;
        texts.sheet[SlotAddPopup::kGuideKey] = "{최대} 슬롯은 {0}칸까지";
        texts.sheet[SlotAddPopup::kNoCrystalKey] = "크리스탈이 부족합니다";
        RegisterReal<SlotAddPopup>();
        m = MakeMenuScreen().popups;
    }

    // Returns null when no popup is open, so a refused opening can be asserted on.
    SlotAddPopup* Open(int type) {
        m->OpenSlotAdd(type);
        return m->GetPopup() ? m->GetPopup()->GetComponent<SlotAddPopup>() : nullptr;
    }
    // The balance is kept in two parts, and Crystal() gives their sum, which is what the price is
    // compared with.
    void Crystals(int64_t free, int64_t paid) {
        ServerData::Instance->User->crystal = free;
        ServerData::Instance->User->pay_crystal = paid;
    }
    std::string AlertText() const { return m->_Obj_Alert->GetComponentInChildren<engine::Text>(true)->text(); }

    // Members are destroyed in reverse order, so the NetWorld goes before the server, and the
    // service registration before the screen it points to.
    tools::RecordedServer rs;
    FakeTexts texts;
    FakeSlotScreen screen;
    ui::ScopedService<ui::InventorySlotScreen> screenReg{&screen};
    std::unique_ptr<nettest::NetWorld> w;
    PopupManager* m = nullptr;
};

TEST_F(SlotAddPopupTest, ShowsTheCountNowAndAfterThePriceAndTheGuideOfTheInventory) {
    // Type 1 reads the armory count: 100 now and 100 + 10 = 110 after. The guide's {0} becomes the
    // row's maximum of 200.
    SlotAddPopup* p = Open(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->widgets._Text_Before->text(), "100");
    EXPECT_EQ(p->widgets._Text_After->text(), "110");
    EXPECT_EQ(p->widgets._Text_Cost->text(), "1,500");
    EXPECT_EQ(p->widgets._Text_Guide->text(), "{최대} 슬롯은 200칸까지") << "the sheet's stray braces stay as written";

    m->ClosePopup();
    // Type 2 reads the depot count instead: 1200 + 20 = 1220.
    p = Open(2);
    EXPECT_EQ(p->widgets._Text_Before->text(), "1,200");
    EXPECT_EQ(p->widgets._Text_After->text(), "1,220");
    EXPECT_EQ(p->widgets._Text_Cost->text(), "50");
}

TEST_F(SlotAddPopupTest, TooFewCrystalsCloseThePopupWithTheAlertAndSendNothing) {
    // 1499 in total, one short of the price of 1500.
    Crystals(1000, 499);
    SlotAddPopup* p = Open(1);
    p->OKClick();
    EXPECT_TRUE(m->Stack_Popup.empty());
    EXPECT_TRUE(m->IsAlertShown());
    EXPECT_EQ(AlertText(), "크리스탈이 부족합니다");
    // Leaves time for a request to reach the server, so that finding none means none was sent.
    w->h.StepSeconds(0.5);
    EXPECT_TRUE(nettest::RequestsTo(rs, "user/users_inven_slot_add").empty());
    EXPECT_EQ(ServerData::Instance->User->Crystal(), 1499);
}

TEST_F(SlotAddPopupTest, ExactlyThePriceBuysTheSlotsAndTheStoreFollowsTheAnswer) {
    rs.SetAnswer("user/users_inven_slot_add", Envelope(100, R"(,"data":{"cha":40,"armory":110,"depot":1200})"));
    // 1000 + 500 is exactly 1500, which pins the check as inclusive.
    Crystals(1000, 500);
    SlotAddPopup* p = Open(1);
    p->OKClick();
    EXPECT_FALSE(m->Stack_Popup.empty()) << "open while the request runs";
    ASSERT_TRUE(w->h.RunUntil([&] { return m->Stack_Popup.empty(); }, 30, "the purchase"));

    const auto sent = nettest::RequestsTo(rs, "user/users_inven_slot_add");
    ASSERT_EQ(sent.size(), 1u);
    // The form carries the user, the inventory type and the session, but no price or count; the
    // new counts come from the answer.
    EXPECT_EQ(sent[0].fields, (tools::FormFields{{"user_id", "u7"}, {"inven_id", "1"}, {"session_id", "s-first"}}));
    EXPECT_EQ(ServerData::Instance->UserInvenLimit->armory, 110);
    EXPECT_EQ(ServerData::Instance->UserInvenLimit->depot, 1200);
    EXPECT_EQ(ServerData::Instance->User->pay_crystal, 0) << "bought crystals go first";
    EXPECT_EQ(ServerData::Instance->User->crystal, 0);
    // The slot button is refreshed before the goods, and both calls already see the new values,
    // 110 slots and no crystals.
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"slots 1 110", "goods 0"}));
}

TEST_F(SlotAddPopupTest, AFailedPurchaseLeavesTheStoreAndThePopup) {
    // The data is the same as in the successful answer and only the code differs, so applying the
    // data without checking the code would show up as 110.
    rs.SetAnswer("user/users_inven_slot_add", Envelope(10301, R"(,"data":{"cha":40,"armory":110,"depot":1200})"));
    // Enough for the price, so the local check passes and the failure comes from the server.
    Crystals(5000, 0);
    Open(1)->OKClick();
    ASSERT_TRUE(w->h.RunUntil([&] { return m->IsAlertShown(); }, 30, "the error alert"));
    EXPECT_EQ(ServerData::Instance->UserInvenLimit->armory, 100);
    EXPECT_EQ(ServerData::Instance->User->Crystal(), 5000);
    EXPECT_EQ(m->Stack_Popup, (std::vector<int>{static_cast<int>(Define::Popup::SlotAdd)}));
    EXPECT_TRUE(screen.calls.empty());
}

}  // namespace
