// The weapon picker: which weapon it opens on (the pending attack's, else the first that can fire,
// else slot 0, or the first item when the tutorial asks), the slots it offers, what it announces,
// and the state labels of its cells.
#include "tests/battle/BattleRig.h"

#include "battle/HexTile.h"
#include "battle/WeaponScroll.h"
#include "engine/core/Transform.h"

namespace {

using battle::WeaponScrollController;

// What Arm puts in one slot. cur_turn is the battle turn from which the weapon can fire: at turn
// 3, a 5 still waits while a 3 or 0 is ready.
struct Slot {
    bool present;
    float ammo;
    float cur_turn;
};

class WeaponScrollTest : public battle_test::BattleRig {
protected:
    void SetUp() override {
        BattleRig::SetUp();
        BuildStage();
        bm->battle_turn = 3;
        unit = Tile(1, 2)->Deploy(store->List_User_Character[0], false);
        ASSERT_NE(unit, nullptr);
        ASSERT_NE(Tile(1, 0)->DeployEnemy(store->List_Enemy[0]), nullptr);
        engine::GameObject* holder = engine::GameObject::Create("Weapons", root->transform());
        // The holder stays inactive until scrollView is assigned, so the picker first becomes
        // active with its view in place.
        holder->SetActive(false);
        picker = holder->AddComponent<WeaponScrollController>();
        picker->scrollView = battle::WeaponScrollView::Build(holder->transform());
        holder->SetActive(true);
        picker->OnSelect.AddListener([this](int idx) { raised.push_back(idx); });
    }

    // Rewrites all three slots, so nothing is left over from an earlier case. An absent slot loses
    // both its info row and its stat, which must agree on where a weapon is.
    void Arm(std::array<Slot, 3> slots) {
        for (size_t i = 0; i < 3; ++i) {
            Weapon_Info w;
            w.id = "wp" + std::to_string(i);
            unit->command_info->weapon_info[i] = slots[i].present ? battle_test::Row(w) : nullptr;
            Weapon_Stat s;
            s.ammo = slots[i].ammo;
            s.cur_turn = slots[i].cur_turn;
            if (slots[i].present) {
                unit->command_stat.weapon_stat[i] = s;
            } else {
                unit->command_stat.weapon_stat[i].reset();
            }
        }
    }

    // Slot numbers in cell order, not cell positions: with slot 1 empty, the two cells give {0,
    // 2}.
    std::vector<int> Offered() const {
        std::vector<int> out;
        for (const auto& d : picker->list_cell_data) out.push_back(d.idx);
        return out;
    }

    battle::BattleUnit* unit = nullptr;
    WeaponScrollController* picker = nullptr;
    std::vector<int> raised;
};

TEST_F(WeaponScrollTest, ThePickerOpensOnThePendingAttackElseTheFirstWeaponThatCanFire) {
    struct Case {
        const char* name;
        std::array<Slot, 3> slots;
        int pendingSlot;  // -1: no pending attack
        bool isFirst;
        std::vector<int> offered;
        int announced;
    };
    // In the third row slot 0 has no rounds and slot 1 waits for turn 5, so slot 2 is announced;
    // weapons that cannot fire are still offered. In the tutorial row isFirst outranks the pending
    // slot 1.
    const std::vector<Case> cases = {
        {"the pending attack's weapon", {{{true, 3, 0}, {true, 3, 0}, {false, 0, 0}}}, 1, false, {0, 1}, 1},
        {"an empty slot is skipped", {{{true, 0, 0}, {false, 0, 0}, {true, 3, 0}}}, -1, false, {0, 2}, 2},
        {"empty and cooling weapons give way", {{{true, 0, 0}, {true, 3, 5}, {true, 2, 0}}}, -1, false, {0, 1, 2}, 2},
        {"nothing can fire: slot 0", {{{true, 0, 0}, {true, 3, 9}, {false, 0, 0}}}, -1, false, {0, 1}, 0},
        {"the tutorial's first item", {{{true, 3, 0}, {true, 3, 0}, {false, 0, 0}}}, 1, true, {0, 1}, 0},
        {"no weapon at all", {{{false, 0, 0}, {false, 0, 0}, {false, 0, 0}}}, -1, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arm(c.slots);
        // A pending attack left from the previous case would decide the opening weapon, so the
        // list is emptied before each listing.
        bm->list_battle.clear();
        if (c.pendingSlot >= 0) bm->list_battle.push_back(bm->MakeBattleAttackInfo(*unit, c.pendingSlot, Tile(1, 0), false));
        raised.clear();
        picker->SetList(Tile(1, 2), c.isFirst);
        EXPECT_EQ(Offered(), c.offered);
        // back() on an empty vector is undefined, hence this assertion first. It also demands an
        // announcement when no weapon is offered.
        ASSERT_FALSE(raised.empty());
        EXPECT_EQ(raised.back(), c.announced) << "every listing ends announcing the chosen slot";
    }
}

TEST_F(WeaponScrollTest, PressingAnotherCellAnnouncesItsSlotOnceAndTheSelectedOneNothing) {
    Arm({{{true, 3, 0}, {false, 0, 0}, {true, 3, 0}}});
    picker->SetList(Tile(1, 2), false);
    raised.clear();
    // The argument is a cell position. Slots 0 and 2 fill cells 0 and 1, so cell 1 announces slot
    // 2; the listing had opened on slot 0.
    picker->context.SetSelectedIndex(1);
    EXPECT_EQ(raised, std::vector<int>{2});
    picker->context.SetSelectedIndex(1);
    EXPECT_EQ(raised, std::vector<int>{2});
    picker->SelectCell(5);
    EXPECT_EQ(raised, std::vector<int>{2});
}

TEST_F(WeaponScrollTest, TheStateLabelSaysSelectedEmptyTurnsToWaitOrReady) {
    struct Case {
        bool selected;
        float ammo;
        float cur_turn;
        const char* text;
    };
    // Judged at turn 3. Lack of rounds outranks cooling, so {true, 0, 5} is EMPTY; cooling
    // outranks selection, so {true, 3, 5} shows the 5 - 3 = 2 turns left.
    const Case cases[] = {
        {true, 3, 0, "SELECTED"},
        {true, 0, 0, "SELECTED"},  // a selected weapon without rounds, ready this turn
        {false, 0, 0, "EMPTY"},
        {true, 0, 5, "EMPTY"},
        {false, 3, 5, "TURN 2"},
        {true, 3, 5, "TURN 2"},
        {false, 3, 3, "READY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const battle::WeaponState s = battle::WeaponStateOf(c.selected, c.ammo, c.cur_turn, 3);
        EXPECT_EQ(s.text, c.text);
    }
    // An empty weapon takes the waiting colour, a loaded and cooled one the ready colour; one
    // channel of each is compared.
    EXPECT_EQ(battle::WeaponStateOf(false, 0, 0, 3).color.b, battle::WeaponScrollViewCell::kWaiting.b);
    EXPECT_EQ(battle::WeaponStateOf(false, 1, 0, 3).color.g, battle::WeaponScrollViewCell::kReady.g);
}

}  // namespace
