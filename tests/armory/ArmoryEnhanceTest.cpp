// The enhancement screen and its confirmation on the sample game against the recorded server:
// step colours, the buttons' refusals, the special-ability slots, the confirmation's content and
// materials, the reinforce and slot requests with every answer code, and one close per try.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "armory/ArmoryEnhancePanel.h"
#include "armory/ArmoryEnhancePopup.h"
#include "armory/ArmoryEnhanceTables.h"
#include "armory/ArmoryRules.h"
#include "armory/EnhanceRules.h"
#include "data/AmiscTexts.h"
#include "data/TableRows.h"
#include "engine/format/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/armory/ArmoryScreenFixture.h"
#include "ui/ScreenLook.h"
#include "ui/TopGoods.h"
#include "ui/UiServices.h"
#include "ui/widgets/ItemExplainPopup.h"

using namespace nettest;

namespace {

using armorytest::ArmoryScreen;
using menutest::Field;
namespace A = Define::Amisc;
using Define::TableRows;
using Look = armory::StepLook;
using EnhanceType = ui::feed::ArmoryEnhancePopup::TYPE;

// The step index is zero-based and rfLevel counts the steps reached. With level 12 and one
// reached, index 0 is Able, index 1 is next and Current, and the rest are Unable. At level 4 even
// the first step is out of reach.
TEST(EnhanceRules, StepsAreColouredByTheLevelFirstThenByWhatWasReached) {
    struct Case {
        int level, rfLevel;
        std::vector<Look> looks;
    };
    const Look U = Look::Unable, A = Look::Able, C = Look::Current;
    const std::vector<Case> cases = {
        {4, 0, {U, U, U, U, U, U}},
        {12, 1, {A, C, U, U, U, U}},
        // The next step needs level 15: gray although it is next.
        {12, 2, {A, A, U, U, U, U}},
        {30, 6, {A, A, A, A, A, A}},
        {30, 3, {A, A, A, C, U, U}},
    };
    for (const Case& c : cases) {
        std::vector<Look> got;
        for (int i = 0; i < 6; ++i) got.push_back(armory::StepLookOf(c.level, i, c.rfLevel));
        EXPECT_EQ(got, c.looks) << "level " << c.level << ", reached " << c.rfLevel;
    }
}

// A null key means that the step may be taken. The first step needs level 5, so 4 is refused and 5
// passes. With all six reached the maximum is reported, whatever the level.
TEST(EnhanceRules, RefusalsOfTheNextStep) {
    struct Case {
        int rfLevel, level;
        const char* key;
    };
    for (const Case& c : std::vector<Case>{{6, 50, "Max Lv 경고"}, {0, 4, "레벨 부족"}, {0, 5, nullptr}, {1, 12, nullptr},
                                           {2, 12, "레벨 부족"}, {5, 30, nullptr}}) {
        const char* got = armory::ReinforceRefusal(c.rfLevel, c.level);
        // Null is turned into "-" on both sides, because building a std::string from a null
        // pointer is undefined and a plain pointer comparison would compare addresses, not text.
        EXPECT_EQ(std::string(got ? got : "-"), std::string(c.key ? c.key : "-")) << c.rfLevel << " at " << c.level;
    }
}

TEST(EnhanceRules, HoldersAreCentredInTheirRow) {
    // Two cells 96 wide, 16 apart, in 560: holder 0 at 280 − (48 + 16).
    EXPECT_FLOAT_EQ(armory::HolderX(0, 2, 96, 560, 16), 216);
    // The next holder is one cell and one gap further on: 216 + 96 + 16 = 328. A single holder
    // sits at half the row, 280.
    EXPECT_FLOAT_EQ(armory::HolderX(1, 2, 96, 560, 16), 328);
    EXPECT_FLOAT_EQ(armory::HolderX(0, 1, 96, 560, 16), 280);
}

// Tests change the stored armory through Owned, reach the screen with OpenEnhance, press a button
// and answer with Confirm. They then read the store, the panel and the recorded requests to see
// that all three agree.
class EnhanceScreen : public ArmoryScreen {
protected:
    void RegisterScreens() override {
        ArmoryScreen::RegisterScreens();
        ui::RegisterWidgetPopupTemplates();
    }

    // Returns the stored row itself, so writing through the reference changes what the screen and
    // the rules read. An unknown seq records a failure and hands back a static dummy, because a
    // reference must refer to something.
    static UserArmoryInven_Info& Owned(int seq) {
        for (const auto& o : Store().List_User_Armory)
            if (o && o->seq == seq) return *o;
        ADD_FAILURE() << "no armory " << seq;
        static UserArmoryInven_Info none;
        return none;
    }
    static ArmoryEnhancePanel* Enhance() {
        return dynamic_cast<ArmoryEnhancePanel*>(PanelManager::Instance->GetPanel(static_cast<int>(Define::Panel::ArmoryEnhance)));
    }
    // Gives 0 when the armory's kind has no table row, so a test that sets the level from it would
    // then work with level 0.
    static int MaxLevelOf(int seq) {
        const Armory_Info* row = armory::RowOf(Store(), Owned(seq));
        return row ? armory::MaxLevel(Store(), *row) : 0;
    }

    // Home → armory → the armory picked → its enhance button.
    ArmoryEnhancePanel* OpenEnhance(int seq) {
        // Goes through the armory screen by taps, so the selection is handed over as in play. It
        // returns null if that screen fails to open, and callers assert on the result.
        ArmoryPanel* panel = OpenArmory();
        if (!panel) return nullptr;
        Select(seq);
        EXPECT_TRUE(d->Tap(panel->widgets._ButtonEnhance));
        Settle();
        EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::ArmoryEnhance));
        // Drops the requests made on the way here, so later checks of counts and routes see just
        // what the test itself caused.
        rs.ClearRequests();
        return Enhance();
    }
    // The first reinforcement table. It belongs to rf_lv_1, and its confirmation carries the
    // one-based slot number 1. The enhancement panel must exist, as nothing here checks for null.
    ArmoryReinforceTableItemSetter& Firearm() { return *Enhance()->widgets._ReinforceTableItems[0]; }
    SpecialTableSetter& Special() { return *Enhance()->widgets._SpecialTable; }
    // Looks the popup up afresh at each call, so comparing it with null after an action tells
    // whether it has closed. A pointer kept from before would not show that.
    static ArmoryEnhancePopup* Popup() { return Top<ArmoryEnhancePopup>(); }
    static std::string Label(engine::Button* b) { return screenui::LabelOf(b)->text(); }
    void DismissAlert() {
        PopupManager::Instance->CloseAlert();
        w->h.StepFrames(2);
    }
    // OK, yes, the answer in.
    void Confirm() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // later checks still run.
        ASSERT_NE(Popup(), nullptr);
        // Once the popup has popped in.
        w->h.StepSeconds(0.5);
        ASSERT_TRUE(d->Tap(Popup()->widgets._ButtonOK));
        // The tap on OK brings up the yes/no question, which needs frames to appear before Answer
        // can press yes.
        w->h.StepFrames(2);
        Answer(true);
        Settle();
    }
};

TEST_F(EnhanceScreen, StepColoursGaugeAndTheFirearmButtonByLevel) {
    struct Case {
        int level, rfLevel;
        std::vector<engine::Color> colours;
        bool usable;
        const char* label;
        const char* pressAlert;  // null: the confirmation opens
    };
    // The local A hides the namespace alias for ordinary use, yet A::GetLocalizedString below
    // still compiles: a name before :: is looked up among namespaces and types, so the colour is
    // passed over.
    const engine::Color G = armory::kStepGray, A = armory::kStepGreen, Y = armory::kStepYellow;
    const std::vector<Case> cases = {
        {4, 0, {G, G, G, G, G, G}, true, "강화", "레벨 부족"},
        {12, 1, {A, Y, G, G, G, G}, true, "강화", nullptr},
        {12, 2, {A, A, G, G, G, G}, true, "강화", "레벨 부족"},
        {30, 6, {A, A, A, A, A, A}, false, "강화완료", nullptr},
    };
    ASSERT_NE(OpenEnhance(2000153), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " firearm " + std::to_string(c.rfLevel));
        UserArmoryInven_Info& o = Owned(2000153);
        o.level = c.level;
        o.rf_lv_1 = c.rfLevel;
        // The row was edited behind the panel's back, so SetInfo has to run again to redraw the
        // table from it.
        Enhance()->SetInfo(Enhance()->m_ArmoryInven);
        for (size_t i = 0; i < 6; ++i) {
            const engine::Color got = Firearm()._Infos[i]._ImageBar->color();
            EXPECT_TRUE(got.r == c.colours[i].r && got.g == c.colours[i].g && got.b == c.colours[i].b) << "step " << i + 1;
            EXPECT_EQ(Firearm()._Infos[i]._TextInfo->text(),
                      A::GetLocalizedString(Define::Localized::AR_RF_TYPE, "rf0002", false) + " " + std::to_string(i + 1));
        }
        // One step fills 0.1667 of the gauge, so two give 0.3334. Six would give 1.0002, hence the
        // cap at 1.
        EXPECT_NEAR(Firearm()._ImageGage->fillAmount(), std::min(1.0f, c.rfLevel * 0.1667f), 1e-4);
        // A level that is too low leaves the button usable, and the refusal comes as an alert on
        // the press. The button is disabled once all six steps are reached.
        EXPECT_EQ(Firearm()._Button->interactable(), c.usable);
        EXPECT_EQ(Label(Firearm()._Button), ui::LabelText(c.label));
        if (!c.usable) continue;
        Firearm().OnClick();
        w->h.StepFrames(2);
        if (c.pressAlert) {
            EXPECT_EQ(AlertText(), Key(c.pressAlert));
            EXPECT_EQ(Popup(), nullptr);
            DismissAlert();
        } else {
            ASSERT_NE(Popup(), nullptr);
            EXPECT_EQ(Popup()->_Type, EnhanceType::Reinforce);
            EXPECT_EQ(Popup()->nIndex, 1);
            Popup()->NOClick();
            w->h.StepFrames(2);
            EXPECT_EQ(Popup(), nullptr);
        }
    }
}

TEST_F(EnhanceScreen, SlotsWithoutAbilityCannotBeSelectedAndTheOpenButtonNeedsTheMaximumLevel) {
    // Slots 4 and 5 of the kind and 9 and 10 of the armory hold nothing.
    for (const auto& a : Store().List_Armory)
        if (a && a->id == "ar0101") a->sa_id_4 = a->sa_id_5 = "0";
    // Both the kind's row and the owned row are edited before the screen opens, so the table is
    // built with the empty slots from the start.
    UserArmoryInven_Info& o = Owned(2000153);
    o.sa_id_9 = o.sa_id_10 = "0";
    ASSERT_NE(OpenEnhance(2000153), nullptr);
    SpecialTableSetter& table = Special();
    // Indexes are zero-based: 3, 4, 8 and 9 are slots 4, 5, 9 and 10.
    for (int i : {3, 4, 8, 9}) EXPECT_EQ(table._Items[static_cast<size_t>(i)]->_State, SpecialTableItem::STATE::NotHave) << i;
    EXPECT_EQ(table._Items[0]->_State, SpecialTableItem::STATE::Get);
    EXPECT_EQ(table._Items[1]->_State, SpecialTableItem::STATE::GetAble);
    // Slot 1 selected, read, and already open.
    EXPECT_EQ(table.m_SelectIndex, 0);
    EXPECT_EQ(table._TextName->text(), A::GetLocalizedString(Define::Localized::AR_SA, "sa0011", false));
    EXPECT_FALSE(table._Button->interactable());
    EXPECT_EQ(Label(table._Button), ui::LabelText("강화완료"));

    table._Items[3]->OnClick();
    EXPECT_EQ(table.m_SelectIndex, 0) << "a slot without ability";
    table._Items[1]->OnClick();
    EXPECT_EQ(table.m_SelectIndex, 1);
    EXPECT_TRUE(table._Button->interactable());
    EXPECT_EQ(Label(table._Button), ui::LabelText("강화"));
    table._Items[1]->OnClick();
    EXPECT_EQ(table.m_SelectIndex, 1) << "the selected slot again";

    // One level below the maximum the press gives an alert and no popup. At the maximum the same
    // call opens the confirmation, which keeps the zero-based index 1 for slot 2.
    o.level = MaxLevelOf(2000153) - 1;
    table.OnClickEnhance();
    w->h.StepFrames(2);
    EXPECT_EQ(AlertText(), Key("레벨 부족"));
    EXPECT_EQ(Popup(), nullptr);
    DismissAlert();
    o.level = MaxLevelOf(2000153);
    table.OnClickEnhance();
    w->h.StepFrames(2);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->_Type, EnhanceType::Special);
    EXPECT_EQ(Popup()->m_SlotIndex, 1);
}

TEST_F(EnhanceScreen, TheConfirmationShowsTheIncreaseMaterialsAndMoneyOfTheNextLevel) {
    ASSERT_NE(OpenEnhance(2000153), nullptr);
    UserArmoryInven_Info& o = Owned(2000153);
    // Builds the expected line from the same localized texts the screen uses: the stat's name, the
    // number with or without a percent sign, then the word for an increase.
    auto line = [](const char* stat, int n, bool percent) {
        return engine::Composite("{0} {1}{2} {3}", {A::GetLocalizedString(Define::Localized::STATS, stat, false), n,
                                                   std::string(percent ? "%" : ""), Key("증가")});
    };
    struct Case {
        int reached;
        std::string name, line0, line1, money;
        int holders;
    };
    const std::string kind = A::GetLocalizedString(Define::Localized::AR_RF_TYPE, "rf0002", false);
    // Each step raises the two stats by the same 5% and 2, while the price grows by 500 a step and
    // the third step needs a second material.
    const std::vector<Case> cases = {
        // No level-0 row: the next level's params alone.
        {0, kind + " 1", line("st0007", 5, true), line("st0008", 2, false), "500", 1},
        {1, kind + " 2", line("st0007", 5, true), line("st0008", 2, false), "1,000", 1},
        {2, kind + " 3", line("st0007", 5, true), line("st0008", 2, false), "1,500", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("reached " + std::to_string(c.reached));
        o.rf_lv_1 = c.reached;
        // Opens the confirmation directly through the manager, so the button's level check plays
        // no part in which steps can be shown.
        PopupManager::Instance->OpenArmoryEnhance(EnhanceType::Reinforce, Enhance()->m_ArmoryInven, 1);
        w->h.StepFrames(1);
        ArmoryEnhancePopup* p = Popup();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->widgets._TextReinName->text(), c.name);
        EXPECT_EQ(p->widgets._TextReinContent[0]->text(), c.line0);
        EXPECT_EQ(p->widgets._TextReinContent[1]->text(), c.line1);
        EXPECT_EQ(p->widgets._TextMoney->text(), c.money);
        int shown = 0;
        // Unused holders stay in the array but are inactive, so the active ones are counted. The
        // same number then gives the first holder's expected position.
        for (engine::RectTransform* h : p->widgets._MatHolder) shown += h->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.holders);
        const float first = armory::HolderX(0, c.holders, ArmoryEnhanceItem::kSize, 560, p->_Space);
        EXPECT_FLOAT_EQ(p->widgets._MatHolder[0]->anchoredPosition().x, first);
        p->NOClick();
        w->h.StepFrames(1);
    }
}

TEST_F(EnhanceScreen, MaterialCountsAreGreenOnlyWhenTheStackCovers) {
    ASSERT_NE(OpenEnhance(2000153), nullptr);
    struct Case {
        // nullopt stands for no stack row at all, which must read as 0 owned, not fail.
        std::optional<int> owned;
        const char* text;
        engine::Color colour;
    };
    for (const Case& c : std::vector<Case>{{3, "3/5", armory::kCountShort}, {std::nullopt, "0/5", armory::kCountShort},
                                           {7, "7/5", armory::kCountEnough}, {5, "5/5", armory::kCountEnough}}) {
        // Removes the stack left by the previous round, so the count comes from this case alone.
        std::erase_if(Store().List_User_Material.rows(), [](const auto& m) { return m && m->material_id == "sc2001"; });
        if (c.owned) {
            auto m = std::make_shared<UserMatInven_Info>();
            m->material_id = "sc2001";
            m->ea = *c.owned;
            Store().List_User_Material.push_back(m);
        }
        // Five are needed: 3 is short, 7 is enough, and exactly 5 already counts as enough. The
        // owned number is shown in full, not cut to the need, as in 7/5.
        const armory::CountText got = armory::CountOf(Store(), {"sc2001", 5});
        EXPECT_EQ(got.text, c.text);
        EXPECT_TRUE(got.colour.r == c.colour.r && got.colour.g == c.colour.g) << c.text;
    }
}

TEST_F(EnhanceScreen, AMaterialsExplanationClosedRebuildsTheCells) {
    ASSERT_NE(OpenEnhance(2000153), nullptr);
    Firearm().OnClick();
    w->h.StepFrames(2);
    ArmoryEnhancePopup* p = Popup();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->m_ItemIcons.size(), 4u);
    // This pointer is good only until another popup covers the confirmation, since covering
    // destroys the cells. After that the cells must be read again from m_ItemIcons.
    ArmoryEnhanceItem* before = p->m_ItemIcons[0];
    EXPECT_EQ(before->m_id, "sc2001");
    w->h.StepSeconds(0.5);
    ASSERT_TRUE(d->Tap(before->_Button_Item));
    w->h.StepFrames(2);
    EXPECT_NE(Top<ItemExplainPopup>(), nullptr);
    EXPECT_TRUE(p->m_ItemIcons.empty()) << "covering destroys the cells";
    PopupManager::Instance->ClosePopup();
    w->h.StepFrames(2);
    // The confirmation is the same object as before with newly built cells. Its first count reads
    // 5 owned of 1 needed.
    ASSERT_EQ(Popup(), p);
    ASSERT_EQ(p->m_ItemIcons.size(), 4u);
    EXPECT_EQ(p->m_ItemIcons[0]->m_id, "sc2001");
    EXPECT_EQ(p->m_ItemIcons[0]->_TextCount->text(), "5/1");
}

TEST_F(EnhanceScreen, AReinforceStepThenASlotWhoseReinforcementsAreUnfinished) {
    ASSERT_NE(OpenEnhance(2000153), nullptr);
    // The later amounts are checked against this start value, so the test does not depend on how
    // much money the sample player has.
    const int64_t before = Money();
    ASSERT_TRUE(d->Tap(Firearm()._Button));
    w->h.StepFrames(2);
    Confirm();
    const auto sent = RequestsTo(rs, "game/armory_reinforce");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Field(sent[0], "armory_seq"), "2000153");
    EXPECT_EQ(Field(sent[0], "rf_slot_num"), "1");
    EXPECT_EQ(Money(), before - 500);
    EXPECT_EQ(Enhance()->widgets._TopGoods->_Text_Money->text(), engine::FormatValue(before - 500, "N0"));
    EXPECT_EQ(Owned(2000153).rf_lv_1, 1);
    // The panel must show the row as it is after the answer. If it held on to an outdated one, the
    // store would say 1 and the screen 0.
    EXPECT_EQ(Enhance()->m_ArmoryInven->rf_lv_1, 1) << "the screen shows the stored row";
    EXPECT_EQ(Firearm()._Infos[0]._ImageBar->color().g, armory::kStepGreen.g);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(InputOn());

    // The maximum level passes the screen's own check, so the request goes out. Just one
    // reinforcement step is done, and it is the server's answer that refuses the slot.
    Owned(2000153).level = MaxLevelOf(2000153);
    Special()._Items[1]->OnClick();
    ASSERT_TRUE(d->Tap(Special()._Button));
    w->h.StepFrames(2);
    Confirm();
    const auto slots = RequestsTo(rs, "game/armory_special_ability_open");
    ASSERT_EQ(slots.size(), 1u);
    // Index 1 in the table is sent as slot number 2.
    EXPECT_EQ(Field(slots[0], "slot_num"), "2");
    EXPECT_EQ(AlertText(), Key("병기 강화가 완료 안됨"));
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Money(), before - 500) << "nothing spent on a refusal";
    // Compares the whole list of routes, so an extra or repeated request would fail here too.
    EXPECT_EQ(Routes(), (std::vector<std::string>{"game/armory_reinforce", "game/armory_special_ability_open"}));
}

TEST_F(EnhanceScreen, SlotAnswerCodesAlertRefreshAndCloseAnotherCodeKeepsThePopup) {
    ASSERT_NE(OpenEnhance(2000159), nullptr);
    Owned(2000159).level = MaxLevelOf(2000159);
    struct Case {
        int slot;
        const char* alert;
    };
    for (const Case& c : std::vector<Case>{{3, "재료 부족"}, {4, "이미 오픈한 특수능력"}, {5, "현재 등급에서는 오픈 안됨"}}) {
        SCOPED_TRACE(c.slot);
        // Opening through the manager passes by the table's own checks, so a slot that is already
        // open still reaches the server and brings back its code. The popup takes an index, hence
        // slot - 1.
        PopupManager::Instance->OpenArmoryEnhance(EnhanceType::Special, Enhance()->m_ArmoryInven, c.slot - 1);
        w->h.StepFrames(1);
        Confirm();
        EXPECT_EQ(AlertText(), Key(c.alert));
        EXPECT_EQ(Popup(), nullptr);
        DismissAlert();
    }
    const int64_t before = Money();
    // Index 6 is slot 7, so is_get_sa_7 is the flag that must be set. The money was read after the
    // three refusals, and 7000 is the price of this opening alone.
    PopupManager::Instance->OpenArmoryEnhance(EnhanceType::Special, Enhance()->m_ArmoryInven, 6);
    w->h.StepFrames(1);
    Confirm();
    EXPECT_EQ(Owned(2000159).is_get_sa_7, 1);
    EXPECT_EQ(Money(), before - 7000);
    EXPECT_EQ(Popup(), nullptr);

    // A code the request does not hand back: the server client's alert, the popup stays.
    rs.SetAnswer("game/armory_special_ability_open", R"({"ErrorCode":10062,"msg":"refused"})");
    PopupManager::Instance->OpenArmoryEnhance(EnhanceType::Special, Enhance()->m_ArmoryInven, 7);
    w->h.StepFrames(1);
    Confirm();
    ASSERT_NE(Popup(), nullptr);
    // The popup stays, but its try has ended. The money still shows the one charge for slot 7.
    EXPECT_FALSE(Popup()->Running());
    EXPECT_EQ(Money(), before - 7000);
}

TEST_F(EnhanceScreen, TooLittleMoneyForTheNextLevelAlertsBeforeTheQuestion) {
    ASSERT_NE(OpenEnhance(2000153), nullptr);
    // One below the 500 that the first step costs, set after the screen opened, so the check must
    // read the money at the press.
    Store().User->money = 499;
    Firearm().OnClick();
    w->h.StepFrames(2);
    Popup()->OKClick();
    w->h.StepFrames(2);
    EXPECT_EQ(AlertText(), Key("군자금 부족"));
    // The alert comes in place of the yes/no question, not after it. The confirmation stays open
    // and no request leaves.
    EXPECT_EQ(YesNoText(), "<none>");
    EXPECT_NE(Popup(), nullptr);
    EXPECT_TRUE(RequestsTo(rs, "game/armory_reinforce").empty());
}

TEST_F(EnhanceScreen, ASecondTryWhileTheFirstWaitsClosesOnlyThisPopup) {
    ASSERT_NE(OpenEnhance(2000153), nullptr);
    // A popup beneath, which a second close would take away.
    PopupManager::Instance->OpenArmoryDetail(2000153);
    Firearm().OnClick();
    w->h.StepFrames(2);
    ASSERT_NE(Popup(), nullptr);
    tools::Fault slow;
    // The delay keeps the first request unanswered long enough for the second OK and yes to be
    // given.
    slow.delayMs = 400;
    rs.SetFault("game/armory_reinforce", slow);
    const int64_t before = Money();
    // The wait overlay takes the touches: the second yes is given to the question directly.
    auto yes = [&] {
        // A failed ASSERT in here leaves just the lambda. The overlay check after the first yes is
        // what stops the test if no request is on its way.
        ButtonAlert* alert = PopupManager::Instance->GetButtonAlert();
        ASSERT_TRUE(alert && alert->gameObject()->activeSelf());
        alert->widgets._Button_OK->onClick.Invoke();
        w->h.StepFrames(2);
    };
    Popup()->OKClick();
    w->h.StepFrames(1);
    yes();
    ASSERT_TRUE(w->overlayShown()) << "the first request on its way";
    Popup()->OKClick();
    w->h.StepFrames(1);
    yes();
    ASSERT_TRUE(w->h.RunUntil([&] { return RequestsTo(rs, "game/armory_reinforce").size() == 2u && Popup() == nullptr; }, 10,
                              "both answers"));
    // Waits on after the popup has closed, so that a late second answer could still close the
    // popup beneath or charge again before the checks look.
    w->h.StepSeconds(1);
    rs.ClearFaults();
    // A second close would have taken the detail popup off the stack, and a second charge would
    // have left the money 1000 lower instead of 500.
    EXPECT_TRUE(PopupManager::Instance->IsOnStack(Define::Popup::ArmoryDetail));
    EXPECT_EQ(Money(), before - 500) << "one presentation of one answer";
}

TEST_F(EnhanceScreen, BackReturnsToTheArmoryScreenOnThisArmory) {
    ASSERT_NE(OpenEnhance(2000159), nullptr);
    ASSERT_TRUE(d->Tap(Enhance()->widgets._ButtonBack));
    Settle();
    EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Armory));
    // Fatal because seq is read through the pointer next. The armory screen must come back with
    // the same armory selected and in its main state, not on a default choice.
    ASSERT_NE(Panel()->_SelectArmoryInven, nullptr);
    EXPECT_EQ(Panel()->_SelectArmoryInven->seq, 2000159);
    EXPECT_EQ(Panel()->m_ArmoryState, ARMORY_STATE::Main);
}

}  // namespace
