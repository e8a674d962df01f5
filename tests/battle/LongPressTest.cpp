// Long presses on the battle map's cells: a short press stays a click, a long one carries an own
// unit during the deployment (tints, the move and its power record, every refusal), withdraws a
// unit's orders in the targeting step, and only swallows the click anywhere else.
#include "tests/battle/HudRig.h"

#include "battle/Battle_Info.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace battle_test {
namespace {

using battle::Battle_Info;
using battle::BaseHexTile;

// Sends pointer events straight to the map's cells and moves the clock by hand, then checks what
// the long-press handler made of them. A press starts with Down and becomes long when enough time
// passes; during the deployment it then carries the unit, and the cell entered last is where it is
// dropped. The release goes to the cell that was pressed, wherever the finger ended. Its click has
// to follow in the same frame, because the long-press flag is cleared at the end of it.
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

class LongPressTest : public HudRig {
protected:
    void SetUp() override {
        HudRig::SetUp();
        // Added on top of the rig's team, once the rig has prepared the store, for the one refusal
        // that depends on the kind of unit carried.
        navy = AddCommander(*store, 103, "ch02", "ab0002", "", 1, 503);
    }
    void TearDown() override {
        // The input state is static and outlives the test, so a pointer position injected here
        // would otherwise reach the next one.
        engine::Input::ResetAll();
        HudRig::TearDown();
    }
    // The cells' own events, as the event system delivers them.
    void Down(BaseHexTile* cell) { cell->OnPointerDown(e); }
    void Up(BaseHexTile* cell) { cell->OnPointerUp(e); }
    void Enter(BaseHexTile* cell) { cell->OnPointerEnter(e); }
    void Exit(BaseHexTile* cell) { cell->OnPointerExit(e); }
    void Click(BaseHexTile* cell) { cell->OnPointerClick(e); }
    // Pressed and held past the long press.
    void Hold(BaseHexTile* cell) {
        Down(cell);
        // A press of 0.2 seconds still counts as short in the first test and 0.3 as long, so the
        // limit lies between the two.
        h.StepSeconds(0.3);
    }
    // The release, its click and the end of that frame.
    void Release(BaseHexTile* cell) {
        // Up and click come before the frame is stepped. Stepping in between would clear the flag,
        // and the click would then select the tile.
        Up(cell);
        Click(cell);
        h.Step();
    }
    // Decorations share the base component with the tiles, so a cell is recognised by its lack of
    // a HexTile. The result is null when the map has none, and the caller has to check for that.
    BaseHexTile* Decoration() {
        for (engine::GameObject* o : map().GetAllTileObjects())
            if (!o->GetComponent<battle::HexTile>()) return o->GetComponent<BaseHexTile>();
        return nullptr;
    }
    // The factor counts as well as the colour, since a factor of 0 means no tint whatever colour
    // is stored.
    static bool Tinted(const BaseHexTile* cell, engine::Color c) { return cell->tintFactor > 0 && cell->tintColor == c; }
    int SeqOn(battle::HexTile* t) const { return t->_command ? t->_command->command_info->char_inven->seq : 0; }

    engine::PointerEventData e;
    engine::Ref<UserCharInven_Info> navy;
};

TEST_F(LongPressTest, AShortPressIsAClickAndALongOneSwallowsIt) {
    Own(1, 2, 0);
    Down(Tile(1, 2));
    h.StepSeconds(0.2);
    EXPECT_FALSE(press->isLong);
    Release(Tile(1, 2));
    EXPECT_EQ(ui->select_tile, Tile(1, 2)) << "an ordinary click selects the tile";
    ui->DeselectTile();

    // This tile is empty: a press turns long even where there is no unit to carry.
    Hold(Tile(2, 2));
    EXPECT_TRUE(press->isLong);
    EXPECT_TRUE(ui->isLong);
    // The release is spelled out without its frame, so that the click can be checked while the
    // flag is still up.
    Up(Tile(2, 2));
    Click(Tile(2, 2));
    EXPECT_EQ(ui->select_tile, nullptr) << "the click that ends a long press is ignored";
    h.Step();
    EXPECT_FALSE(press->isLong) << "reset at the end of the release's frame";
    EXPECT_FALSE(ui->isLong);
    EXPECT_EQ(press->select_tile, nullptr);
}

TEST_F(LongPressTest, SlidingOffThePressedCellCancelsThePress) {
    Own(1, 2, 0);
    Down(Tile(1, 2));
    h.StepSeconds(0.1);
    // Leaves after 0.1 seconds, before the press is long. The 0.3 that follow would bring it to
    // 0.4, enough for a long press if the timer were still running.
    Exit(Tile(1, 2));
    h.StepSeconds(0.3);
    EXPECT_FALSE(press->isLong);
    EXPECT_FALSE(press->isSelect);
    EXPECT_FALSE(press->Dragging());
}

TEST_F(LongPressTest, DropsThatAreRefusedLeaveTheUnitWhereItWas) {
    struct Case {
        const char* name;
        // Chooses who is carried: the navy commander, or the first commander of the team.
        bool navyCarried;
        int tx, ty;  // -1: the decoration cell
        // Puts a second commander on the target before the press begins.
        bool occupied;
        // An own tile that refuses turns red. Enemy and decoration cells take no tint at all.
        bool tintedRed;
    };
    const Case cases[] = {
        {"navy over land, which takes no ships", true, 2, 2, false, true},
        {"an occupied own tile", false, 2, 2, true, true},
        {"an enemy tile", false, 1, 0, false, false},
        {"a decoration cell", false, -1, -1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty field. A commander left from the case before would be
        // refused by DeployChar, and the frame lets the released units go before new ones arrive.
        controller->ReleaseCharAll();
        h.Step();
        controller->DeployChar(Tile(1, 2), c.navyCarried ? navy : store->List_User_Character[0]);
        battle::BattleUnit* unit = Tile(1, 2)->_command;
        ASSERT_NE(unit, nullptr);
        if (c.occupied) Own(2, 2, 1);
        // Parent and position are noted before the press, because carrying moves the unit to
        // another layer.
        engine::Transform* home = unit->transform()->parent();
        const engine::Vec3 at = unit->transform()->position();
        BaseHexTile* target = c.tx < 0 ? Decoration() : Tile(c.tx, c.ty);
        ASSERT_NE(target, nullptr);

        Hold(Tile(1, 2));
        ASSERT_TRUE(press->Dragging());
        EXPECT_EQ(unit->transform()->parent(), ui->_Accuracy_Layer) << "carried over the field";
        // Once the press is long, leaving the cell no longer cancels it; it is how the drag
        // begins.
        Exit(Tile(1, 2));
        Enter(target);
        EXPECT_FALSE(press->change_ok);
        EXPECT_EQ(Tinted(target, kRed), c.tintedRed);
        if (!c.tintedRed) {
            EXPECT_EQ(target->tintFactor, 0);
        }
        // The pressed tile gets the release although the finger is over the target, so the refusal
        // comes from the cell entered last.
        Release(Tile(1, 2));

        EXPECT_EQ(Tile(1, 2)->_command, unit);
        EXPECT_EQ(unit->transform()->parent(), home) << "back in its place";
        EXPECT_EQ(unit->transform()->position(), at);
        EXPECT_EQ(target->tintFactor, 0) << "the target's tint goes with the press";
        EXPECT_FALSE(press->Dragging());
    }
}

TEST_F(LongPressTest, MovingACommanderKeepsItsPowerRecord) {
    battle::BattleUnit* unit = Own(1, 2, 0);
    Own(3, 2, 1);
    const int seq = SeqOn(Tile(1, 2));
    // A copy from before the move. The check at the end compares it exactly, so taking the unit
    // off and placing it anew must neither lose nor change an entry.
    const std::map<int, float> before = bm->list_aliance_power;
    ASSERT_EQ(before.count(seq), 1u);

    Hold(Tile(1, 2));
    Exit(Tile(1, 2));
    Enter(Tile(2, 2));
    EXPECT_TRUE(press->change_ok);
    EXPECT_TRUE(Tinted(Tile(2, 2), kGreen));
    Exit(Tile(2, 2));
    EXPECT_EQ(Tile(2, 2)->tintFactor, 0) << "a cell passed over loses its tint";
    Enter(Tile(4, 2));
    EXPECT_TRUE(Tinted(Tile(4, 2), kGreen));
    // Sent to the tile where the press began; the unit still lands on (4, 2), the last cell
    // entered, and not on (2, 2), which it only passed over.
    Release(Tile(1, 2));
    h.Step();

    EXPECT_EQ(Tile(1, 2)->_command, nullptr);
    EXPECT_EQ(SeqOn(Tile(4, 2)), seq);
    EXPECT_NE(Tile(4, 2)->_command, unit) << "placed anew on its new tile";
    EXPECT_EQ(bm->list_aliance_power, before) << "same entries, same values";
    // The moved commander and the one on (3, 2): the move leaves no second copy behind.
    EXPECT_EQ(bm->list_aliance_cmd.size(), 2u);
}

TEST_F(LongPressTest, TheCarriedUnitFollowsTheFinger) {
    battle::BattleUnit* unit = Own(1, 2, 0);
    Hold(Tile(1, 2));
    ASSERT_TRUE(press->Dragging());
    // The unit takes over the pointer's coordinates one to one, and time has to pass for the
    // handler to read them.
    engine::Input::InjectMouseMove({300, 420});
    h.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(unit->transform()->position().x, 300);
    EXPECT_FLOAT_EQ(unit->transform()->position().y, 420);
    Release(Tile(1, 2));
}

TEST_F(LongPressTest, AutoBattleDeploymentClearsTheSelectionAndCarriesNothing) {
    battle::BattleUnit* unit = Own(1, 2, 0);
    Own(2, 2, 1);
    // Set after both units are placed, so the field is the same as in an ordinary deployment and
    // only the flag differs.
    controller->is_auto = true;
    ui->select_tile = Tile(2, 2);
    engine::Transform* home = unit->transform()->parent();
    Hold(Tile(1, 2));
    EXPECT_TRUE(press->isLong);
    EXPECT_FALSE(press->Dragging());
    EXPECT_EQ(ui->select_tile, nullptr);
    EXPECT_EQ(unit->transform()->parent(), home);
    Release(Tile(1, 2));
}

TEST_F(LongPressTest, TargetingLongPressWithdrawsTheUnitsOrdersAndReturnsTheGauge) {
    battle::BattleUnit* unit = Own(1, 2, 0);
    battle::BattleUnit* other = Own(2, 2, 1);
    controller->cur_step = Step::Targeting;
    // Queuing an order in this test costs nothing, so the gauge stays at 50 until the withdrawal
    // returns the skill's 30: 50 + 30 = 80.
    bm->SkillPoint_Aliance = 50;
    const auto skill = Order(unit, Battle_Info::Type::Skill, 30);
    const auto attack = Order(unit, Battle_Info::Type::Attack);
    // The other unit's order must survive, which shows that orders are withdrawn by unit and not
    // all at once. It gets no line on the map, so the list of lines can be expected empty
    // afterwards.
    const auto kept = Order(other, Battle_Info::Type::Attack);
    ui->AddBattleLine(*skill, Tile(1, 0));
    ui->AddBattleLine(*attack, Tile(1, 0));
    ui->ShowBattleReadyPop(0);
    h.StepSeconds(0.3);
    // Both units have an order. Withdrawing the first one's two orders leaves one unit ready,
    // hence (1/2) below.
    ASSERT_EQ(ui->_BattleReadyPop->widgets._Text_Count->text(), "(2/2)");

    Hold(Tile(1, 2));
    EXPECT_EQ(bm->GetBattleInfo(Battle_Info::Type::Skill, unit), nullptr);
    EXPECT_EQ(bm->GetBattleInfo(Battle_Info::Type::Attack, unit), nullptr);
    EXPECT_EQ(bm->GetBattleInfo(Battle_Info::Type::Attack, other), kept);
    EXPECT_EQ(bm->SkillPoint_Aliance, 80);
    EXPECT_TRUE(ui->list_Battleline.empty());
    EXPECT_FALSE(press->Dragging()) << "nothing is carried in the targeting step";
    EXPECT_EQ(ui->_BattleReadyPop->widgets._Text_Count->text(), "(1/2)");
    Release(Tile(1, 2));
    EXPECT_EQ(ui->select_tile, nullptr) << "and the release is no tap on the unit";
}

TEST_F(LongPressTest, TargetingLongPressOnAnEnemyOnlySwallowsTheClick) {
    Own(1, 2, 0);
    battle::BattleUnit* enemy = Enemy(1, 0);
    controller->cur_step = Step::Targeting;
    // The enemy has an order of its own in the queue, so the test would notice if the press
    // withdrew it as it does for an own unit.
    const auto order = Order(enemy, Battle_Info::Type::Attack);
    Hold(Tile(1, 0));
    EXPECT_TRUE(press->isLong);
    EXPECT_EQ(bm->list_battle.size(), 1u);
    EXPECT_EQ(bm->list_battle.front(), order);
    Up(Tile(1, 0));
    Click(Tile(1, 0));
    EXPECT_EQ(ui->target_tile, nullptr);
    h.Step();
    EXPECT_FALSE(press->isLong);
}

TEST_F(LongPressTest, PressesOutsideDeploymentAndTargetingAreNotTimed) {
    Own(1, 2, 0);
    controller->cur_step = Step::StartBattle;
    Hold(Tile(1, 2));
    // The handler does not even take up the press here, unlike a press that is taken up and then
    // cancelled.
    EXPECT_FALSE(press->isSelect);
    EXPECT_FALSE(press->isLong);
}

}  // namespace
}  // namespace battle_test
