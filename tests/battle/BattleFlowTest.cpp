// The flow strip: items in order of their fire second, placed by the turn clock and frozen there,
// leaving when their second has come or their unit can no longer act, the strip's dismissal, and
// the step machine showing and dismissing it around a turn.
#include "tests/battle/BattleRig.h"

#include "battle/BattleFlow.h"
#include "battle/Battle_Info.h"
#include "battle/HexTile.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

using battle::B_BattleManager;
using battle::Battle_Info;
using battle::BattleFlow;
using battle::BattleFlowItem;
using battle::BattleUnit;

// Each test gets one own unit, one enemy and a strip built on the rig's root. The strip is also
// handed to ui, so the step machine drives the same object the test reads. Orders and clock are
// set by hand, and the strip changes only when a test calls it or steps time.
class BattleFlowTest : public battle_test::BattleRig {
protected:
    void SetUp() override {
        BattleRig::SetUp();
        BuildStage();
        own = Tile(1, 2)->Deploy(store->List_User_Character[0], false);
        enemy = Tile(1, 0)->DeployEnemy(store->List_Enemy[0]);
        // A failed assertion here makes gtest skip the test body, so tests use own and enemy
        // without checking them again.
        ASSERT_NE(own, nullptr);
        ASSERT_NE(enemy, nullptr);
        flow = BattleFlow::Build(root->transform());
        ui->_BattleFlow = flow;
    }
    void TearDown() override {
        // The clock is static and outlives the fixture, so it is zeroed here to keep one test's
        // seconds out of the next.
        B_BattleManager::battle_time = 0;
        B_BattleManager::battle_max_time = 0;
        BattleRig::TearDown();
    }
    // Goes straight into the manager's list in call order, not in time order, so any sorting a
    // test sees is the strip's own work. Each order takes a fresh idx from the shared counter.
    std::shared_ptr<Battle_Info> Order(BattleUnit* by, float time, Battle_Info::Type type = Battle_Info::Type::Attack) {
        auto order = std::make_shared<Battle_Info>();
        order->idx = ++Battle_Info::num;
        order->Attacker = by;
        order->time = time;
        order->type = type;
        bm->list_battle.push_back(order);
        return order;
    }
    // An item's expected place is 1 - (time - now) / last. With now 3 and last 9, an order at
    // second 9 stands at 1 - 6/9 = 3/9.
    void Clock(float now, float last) {
        B_BattleManager::battle_time = now;
        B_BattleManager::battle_max_time = last;
    }
    static std::string State(const BattleFlowItem* item) { return item->_Animator->GetCurrentAnimatorStateInfo().name; }
    // Counts objects, not entries of list_item: an item that has left the list still counts here
    // until its leaving animation destroys it.
    int ItemObjects() const { return flow->_Viewport->childCount(); }

    BattleUnit* own = nullptr;
    BattleUnit* enemy = nullptr;
    BattleFlow* flow = nullptr;
};

TEST_F(BattleFlowTest, ItemsStartWhereTheClockPutsTheirOrderLatestFirst) {
    // Queued as 5, 9, 2 so that neither the queue order nor its reverse matches the expected 9, 5,
    // 2.
    const auto early = Order(own, 5);
    const auto late = Order(enemy, 9);
    const auto due = Order(own, 2);
    Clock(3, 9);
    flow->Show();
    EXPECT_TRUE(flow->gameObject()->activeSelf());
    ASSERT_EQ(flow->list_item.size(), 3u);
    EXPECT_EQ(flow->list_item[0]->battle_info, late);
    EXPECT_EQ(flow->list_item[1]->battle_info, early);
    EXPECT_EQ(flow->list_item[2]->battle_info, due);
    EXPECT_FLOAT_EQ(flow->list_item[0]->currentPosition, 3.0f / 9);
    EXPECT_FLOAT_EQ(flow->list_item[1]->currentPosition, 7.0f / 9);
    // Second 2 is already past at clock 3. The plain formula would give 10/9, beyond the end of
    // the strip, so the item is held at kLast instead.
    EXPECT_FLOAT_EQ(flow->list_item[2]->currentPosition, BattleFlowItem::kLast) << "already due";
    for (BattleFlowItem* item : flow->list_item) {
        const engine::AnimatorStateInfo info = item->_Animator->GetCurrentAnimatorStateInfo();
        EXPECT_EQ(info.name, BattleFlowItem::kMove);
        // The place is shown as a point in the move animation, so normalizedTime must equal
        // currentPosition.
        EXPECT_NEAR(info.normalizedTime, item->currentPosition, 1e-5f);
    }

    // Frozen where the clock put them, however many frames pass.
    BattleFlowItem* lateItem = flow->list_item[0];
    h.StepSeconds(0.3);
    EXPECT_NEAR(lateItem->_Animator->GetCurrentAnimatorStateInfo().normalizedTime, 3.0f / 9, 1e-5f);

    // The due order leaves at the first update; the others move on with the clock.
    BattleFlowItem* dueItem = flow->list_item[2];
    // Leaving the list and leaving the screen are separate: the item drops out of list_item in
    // this call, while its object stays in the move state until kOutDelay has passed. That is why
    // dueItem is kept in a pointer beforehand.
    flow->UpdatePosition();
    ASSERT_EQ(flow->list_item.size(), 2u);
    EXPECT_EQ(flow->list_item[0], lateItem);
    Clock(4, 9);
    flow->UpdatePosition();
    EXPECT_FLOAT_EQ(lateItem->currentPosition, 4.0f / 9);
    EXPECT_EQ(State(dueItem), BattleFlowItem::kMove) << "it waits half a second before leaving";
    h.StepSeconds(BattleFlowItem::kOutDelay + 0.05);
    EXPECT_EQ(State(dueItem), BattleFlowItem::kOut);
    h.StepSeconds(1);
    EXPECT_EQ(ItemObjects(), 2) << "its leaving animation destroyed it";

    // The early order's second comes: it has arrived.
    Clock(5, 9);
    // The clock now equals the order's time exactly, and that already counts as arrived; the order
    // at 9 stays.
    flow->UpdatePosition();
    ASSERT_EQ(flow->list_item.size(), 1u);
    EXPECT_EQ(flow->list_item[0], lateItem);
}

TEST_F(BattleFlowTest, ATurnWithoutOrdersShowsNoItem) {
    // With no orders the clock still gets an end, kEmptyTurnEnd, and the strip itself is shown
    // although it holds nothing.
    Clock(0, B_BattleManager::kEmptyTurnEnd);
    flow->Show();
    EXPECT_TRUE(flow->gameObject()->activeSelf());
    EXPECT_TRUE(flow->list_item.empty());
    EXPECT_EQ(ItemObjects(), 0);
}

TEST_F(BattleFlowTest, AUnitThatCanNoLongerActLeavesAtTheNextUpdate) {
    struct Case {
        BattleUnit::State state;
        bool leaves;
    };
    const Case cases[] = {{BattleUnit::State::None, false},
                          {BattleUnit::State::Spy, false},
                          {BattleUnit::State::Stun, true},
                          {BattleUnit::State::Dead, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        bm->list_battle.clear();
        // The state goes back to None before Show, because the last case left the unit changed and
        // each case must start with an item for a unit able to act.
        own->state = BattleUnit::State::None;
        Order(own, 8);
        Clock(3, 9);
        // Show has to clear what an earlier showing left. The None case ends with its item still
        // there, yet the Spy case expects one object, not two.
        flow->Show();
        BattleFlowItem* item = flow->list_item.at(0);
        own->state = c.state;
        flow->UpdatePosition();
        EXPECT_EQ(flow->list_item.empty(), c.leaves);
        // Read before time is stepped: the item is already off the list here, but its object lives
        // until the leaving animation ends.
        EXPECT_EQ(State(item), c.leaves ? BattleFlowItem::kDead : BattleFlowItem::kMove);
        h.StepSeconds(1);
        EXPECT_EQ(ItemObjects(), c.leaves ? 0 : 1);
    }
}

TEST_F(BattleFlowTest, DismissSendsEveryItemAwayAtOnceAndHidesTheStripLater) {
    Order(own, 6);
    Order(enemy, 8);
    // The latest order comes first in the list, so this one, at second 9, is list_item[0] below
    // and belongs to the unit that gets stunned.
    const auto stunned = Order(own, 9);
    Clock(3, 9);
    flow->Show();
    ASSERT_EQ(flow->list_item.size(), 3u);
    BattleFlowItem* last = flow->list_item[0];
    own->state = BattleUnit::State::Stun;
    flow->Dismiss();
    EXPECT_TRUE(flow->list_item.empty());
    // Dismiss empties the list at once, and the stunned unit's item goes straight to kDead,
    // without the wait a due item has.
    EXPECT_EQ(State(last), BattleFlowItem::kDead);
    // Checked 0.1 s on either side of kHideDelay: before it the strip is active but empty, after
    // it hidden.
    h.StepSeconds(BattleFlow::kHideDelay - 0.1);
    EXPECT_TRUE(flow->gameObject()->activeSelf());
    EXPECT_EQ(ItemObjects(), 0) << "all left and were destroyed";
    h.StepSeconds(0.2);
    EXPECT_FALSE(flow->gameObject()->activeSelf());
    (void)stunned;
}

TEST_F(BattleFlowTest, ItemsShowTheirWeaponOrSkillOutlinedBySide) {
    // Seconds 4, 3 and 2 fix the list order as attack, skill, counterattack, because the latest
    // comes first.
    Order(own, 4);
    Order(enemy, 3, Battle_Info::Type::Skill);
    Order(enemy, 2, Battle_Info::Type::CounterAttack);
    Clock(1, 4);
    flow->Show();
    ASSERT_EQ(flow->list_item.size(), 3u);
    // Looks at the icon's parent, since that is the object switched on or off; the icon's own flag
    // would not tell.
    const auto shown = [](engine::RawImage* icon) { return icon->transform()->parent()->gameObject()->activeSelf(); };
    BattleFlowItem* attack = flow->list_item[0];
    BattleFlowItem* skill = flow->list_item[1];
    BattleFlowItem* counter = flow->list_item[2];
    EXPECT_TRUE(shown(attack->_Weapon_Type));
    EXPECT_FALSE(shown(attack->_Skill_Icon));
    EXPECT_FALSE(shown(skill->_Weapon_Type));
    EXPECT_TRUE(shown(skill->_Skill_Icon));
    // A counterattack shows neither the weapon nor the skill part, only the unit with its side's
    // outline.
    EXPECT_FALSE(shown(counter->_Weapon_Type));
    EXPECT_FALSE(shown(counter->_Skill_Icon));
    for (engine::Image* o : {attack->_Char_Outline, attack->_Weapon_Outline, attack->_Skill_Outline})
        EXPECT_EQ(o->color(), (engine::Color{0, 1, 0, 1}));
    for (engine::Image* o : {skill->_Char_Outline, counter->_Char_Outline}) EXPECT_EQ(o->color(), (engine::Color{1, 0, 0, 1}));
}

TEST_F(BattleFlowTest, TheStepMachineShowsTheStripForTheTurnAndDismissesItAfter) {
    Order(own, 3);
    controller->cur_step = Step::Targeting;
    controller->Next(Step::Targeting);
    ASSERT_EQ(controller->cur_step, Step::StartBattle);
    EXPECT_TRUE(flow->gameObject()->activeSelf());
    // Searches the whole list for the own unit's order, so the check depends on neither its place
    // nor the number of items.
    const bool ownShown = std::any_of(flow->list_item.begin(), flow->list_item.end(),
                                      [this](const BattleFlowItem* i) { return i->battle_info->Attacker == own; });
    EXPECT_TRUE(ownShown);
    ASSERT_TRUE(h.RunUntil([&] { return controller->cur_step == Step::EndBattle; }, 20, "the end of the turn"));
    EXPECT_TRUE(flow->list_item.empty());
    ASSERT_TRUE(h.RunUntil([&] { return !flow->gameObject()->activeSelf(); }, BattleFlow::kHideDelay + 0.2, "the strip hidden"));

    // A new turn's strip is not hidden by the last turn's dismissal still waiting.
    flow->Show();
    flow->Dismiss();
    // The Dismiss just before has a hide pending after kHideDelay. This Show must cancel or
    // outlast it; waiting 0.2 s beyond the delay proves that it did.
    flow->Show();
    h.StepSeconds(BattleFlow::kHideDelay + 0.2);
    EXPECT_TRUE(flow->gameObject()->activeSelf());
}

}  // namespace
