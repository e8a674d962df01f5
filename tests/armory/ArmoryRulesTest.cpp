// The armory screen's rules on a small store: the candidates of each mode, the filler cells, the
// sort, the action buttons, the special-ability cells by grade, the weapon values and the gaps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "armory/ArmoryRules.h"
#include "data/ServerData.h"
#include "data/TableRows.h"

namespace {

using armory::Owned;

// Holds one armory for each of six grades: rt0001 to rt0004 are ordinary, rt1001 and rt1002 are
// material grades. The rule functions take the store as an argument, so a test sets up its case by
// adding owned rows and changing table rows directly.
class ArmoryRules : public ::testing::Test {
protected:
    void SetUp() override {
        ServerData::Instance = &store;
        Define::TableRows::ForgetReports();
        // id, branch, rating
        const char* kinds[][3] = {{"ar0001", "ab0001", "rt0001"}, {"ar0002", "ab0001", "rt0002"},
                                  {"ar0003", "ab0002", "rt0003"}, {"ar0004", "ab0003", "rt0004"},
                                  {"ar1001", "ab0001", "rt1001"}, {"ar1002", "ab0002", "rt1002"}};
        for (auto& k : kinds) {
            Armory_Info a;
            a.id = k[0];
            a.property_id = k[1];
            a.rating_id = k[2];
            // Each armory names all five fixed abilities, whatever its grade. A cell missing from
            // a low grade is therefore the grade's doing and not a gap in the row.
            a.sa_id_1 = "sa0001";
            a.sa_id_2 = "sa0002";
            a.sa_id_3 = "sa0003";
            a.sa_id_4 = "sa0004";
            a.sa_id_5 = "sa0005";
            store.List_Armory.push_back(engine::MakeRef<Armory_Info>(a));
        }
        // Maxima differ by grade.
        const std::pair<const char*, int> grades[] = {{"rt0001", 50}, {"rt0002", 40}, {"rt0003", 30}, {"rt0004", 20},
                                                      {"rt1001", 50}, {"rt1002", 40}};
        // With maxima from 20 to 50, a rule that compares against the armory's own maximum gives
        // other results than one that compares against a fixed level such as 30.
        for (auto& [id, max] : grades) {
            Rating_Info r;
            r.id = id;
            r.armory_max_lv = max;
            store.List_Rating.push_back(engine::MakeRef<Rating_Info>(r));
        }
        // Abilities 1 to 5 fill the fixed slots; 6 and 7 are there for the random ones. Ids beyond
        // these, such as sa0404, have no row.
        for (int i = 1; i <= 7; ++i) {
            ArmorySA_Info s;
            s.id = "sa000" + std::to_string(i);
            store.List_ArmorySA.push_back(engine::MakeRef<ArmorySA_Info>(s));
        }
        store.List_User_Armory = engine::List<UserArmoryInven_Info>::Empty();
        store.List_User_Character = engine::List<UserCharInven_Info>::Empty();
    }
    // Clears the global pointer before the store it points to is destroyed with the fixture.
    void TearDown() override { ServerData::Instance = nullptr; }

    // Adds an owned row, by default unlocked and unworn, with "0" in its five random ability
    // slots. The returned reference is the stored row, so a test can still change it after adding
    // it.
    Owned Add(int seq, const std::string& id, int level, int lock = 0, int equip = 0) {
        auto o = engine::MakeRef<UserArmoryInven_Info>();
        o->seq = seq;
        o->armory_id = id;
        o->level = level;
        o->lock_state = lock;
        o->equip_state = equip;
        for (engine::Str* sa : {&o->sa_id_6, &o->sa_id_7, &o->sa_id_8, &o->sa_id_9, &o->sa_id_10}) *sa = "0";
        store.List_User_Armory.push_back(o);
        return o;
    }
    // Turns a list into seqs so that content and order are compared at once. A null entry becomes
    // 0.
    static std::vector<int> Seqs(const std::vector<Owned>& list) {
        std::vector<int> out;
        for (const auto& o : list) out.push_back(o ? o->seq : 0);
        return out;
    }

    ServerData store;
};

// Rows 3 to 7 each miss a different condition: 3 is one level short of 30, 4 is locked, 5 has a
// material grade, 6 is worn and 7 has no table row. A rule that drops one condition therefore lets
// a recognisable seq through.
TEST_F(ArmoryRules, CandidatesOfEachMode) {
    const Owned main = Add(1, "ar0002", 30);
    Add(2, "ar0002", 30);
    Add(3, "ar0001", 29);
    Add(4, "ar0002", 30, /*lock*/ 1);
    Add(5, "ar1001", 30);
    Add(6, "ar0003", 30, 0, /*equip*/ 1);
    Add(7, "ar9999", 30);  // no row: left out everywhere
    // The use list is what the mode shows; possible is the part of it that can be picked.
    struct Case {
        ARMORY_STATE state;
        std::string property;
        std::vector<int> use, possible;
    };
    // Compose and GrowUp leave the main armory, seq 1, out of both lists, while Decompose and
    // Equip keep it. Decompose refuses 4, 5 and 6 for lock, grade and wearer; Equip refuses just 5
    // and 6.
    const Case cases[] = {
        {ARMORY_STATE::Main, "", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        {ARMORY_STATE::Main, "ab0001", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        // Partners at level 30, unlocked, unworn, of an ordinary grade; the main one left out.
        {ARMORY_STATE::Compose, "", {2, 3, 4, 5, 6}, {2}},
        // Below its own maximum (40) every unlocked, unworn armory feeds it, material grades too.
        {ARMORY_STATE::GrowUp, "", {2, 3, 4, 5, 6}, {2, 3, 5}},
        {ARMORY_STATE::Decompose, "", {1, 2, 3, 4, 5, 6}, {1, 2, 3}},
        // A locked armory may be equipped.
        {ARMORY_STATE::Equip, "", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        const auto got = armory::BuildCandidates(store, c.state, c.property, main);
        EXPECT_EQ(Seqs(got.use), c.use);
        EXPECT_EQ(Seqs(got.possible), c.possible);
        // The shown list has to split into possible and impossible without loss: an armory dropped
        // from both, or put in both, breaks the sum.
        EXPECT_EQ(got.use.size(), got.possible.size() + got.impossible.size());
    }
}

// Seqs 2, 3 and 4 are the same in each case; the main armory's id and level decide which of them
// may feed it.
TEST_F(ArmoryRules, GrowthAtTheArmorysOwnMaximumTakesOnlyItsCopies) {
    // ar0004 ("rt0004") tops out at 20, ar0002 at 40: level 30 is the maximum of neither.
    struct Case {
        std::string id;
        int level;
        std::vector<int> possible;
    };
    // An ar0004 at 20 has reached its maximum and takes seq 2, the other ar0004. An ar0002 has to
    // reach 40 before it is limited in the same way to seq 3.
    const Case cases[] = {
        {"ar0004", 20, {2}},        // at its maximum: copies only
        {"ar0002", 30, {2, 3, 4}},  // at 30 but below its maximum of 40: everything
        {"ar0002", 40, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + " " + std::to_string(c.level));
        // The seqs are reused in each case, so the rows of the previous one have to go first.
        store.List_User_Armory = engine::List<UserArmoryInven_Info>::Empty();
        const Owned main = Add(1, c.id, c.level);
        Add(2, "ar0004", 5);
        Add(3, "ar0002", 5);
        Add(4, "ar1001", 5);
        EXPECT_EQ(Seqs(armory::BuildCandidates(store, ARMORY_STATE::GrowUp, "", main).possible), c.possible);
    }
}

TEST_F(ArmoryRules, FillerCellsMakeTwelveOrWholeRows) {
    // Up to twelve armories give twelve cells, an empty list included. Beyond that the count
    // rounds up to full rows of four: 13 needs four rows, so 16 cells.
    const std::pair<int, int> cases[] = {{0, 12}, {5, 12}, {12, 12}, {13, 16}, {16, 16}, {17, 20}};
    for (auto [n, cells] : cases) EXPECT_EQ(armory::FilledCount(n, 4), cells) << n;
}

TEST_F(ArmoryRules, SortFoldsMaterialGradesAndPutsOfferedArmoriesFirst) {
    Add(1, "ar1002", 5);  // rt1002 sorts as rt0002
    Add(2, "ar0002", 9);
    Add(3, "ar0001", 1);
    struct Case {
        int type, state;
        std::vector<int> order;
    };
    // Type 0 sorts by grade, type 1 by level, and state 1 reverses the order; the unknown type 7
    // leaves the list as it was. The case {0, 1} proves the folding: if rt1002 ranked after
    // rt0002, the reversed order would be 1, 2, 3. Rows 1 and 2 tie on grade, and 2 comes first in
    // both directions.
    const Case cases[] = {{0, 0, {3, 2, 1}}, {0, 1, {2, 1, 3}}, {1, 0, {2, 1, 3}}, {1, 1, {3, 1, 2}}, {7, 0, {1, 2, 3}}};
    for (const Case& c : cases) {
        auto got = armory::BuildCandidates(store, ARMORY_STATE::Main, "", nullptr);
        armory::SortCandidates(store, got, c.type, c.state);
        EXPECT_EQ(Seqs(got.use), c.order) << c.type << "/" << c.state;
    }
    // Greyed armories (here the locked first one and the material grade) come last.
    store.List_User_Armory[2]->lock_state = 1;
    auto got = armory::BuildCandidates(store, ARMORY_STATE::Decompose, "", nullptr);
    armory::SortCandidates(store, got, 0, 0);
    // Row 2 is the one armory that can be decomposed, so it leads. The two greyed ones keep the
    // grade order between themselves, 3 before 1.
    EXPECT_EQ(Seqs(got.use), (std::vector<int>{2, 3, 1}));
}

TEST_F(ArmoryRules, ActionButtonsFollowTheArmory) {
    auto wearer = engine::MakeRef<UserCharInven_Info>();
    wearer->seq = 900;
    // The character points at owned row 6 by its seq, which is what the "worn" case needs besides
    // its equip state.
    wearer->armory_seq = 6;
    store.List_User_Character.push_back(wearer);
    const Owned below = Add(1, "ar0004", 10);
    const Owned maxed = Add(2, "ar0004", 20);
    const Owned maxedFull = Add(3, "ar0004", 20);
    maxedFull->sa_id_6 = "sa0006";
    maxedFull->sa_id_7 = "sa0007";  // two random abilities: the limit of "rt0004"
    const Owned locked = Add(4, "ar0004", 20, 1);
    const Owned material = Add(5, "ar1001", 1);
    const Owned worn = Add(6, "ar0001", 1, 0, 1);
    // The flags are filled by position, so the columns of the table below have to stay in this
    // order.
    struct Case {
        const char* name;
        const UserArmoryInven_Info* owned;
        bool equip, growUp, compose, decompose, enhance, locked, lockable, wearerIcon;
    };
    // At the maximum, growth stays on while there is room for random abilities and goes off once
    // they are full. Composing needs the maximum level and no lock. A lock also stops decomposing
    // but leaves equipping on. A material grade gets nothing, not even the lock, and no selection
    // at all turns each flag off.
    const Case cases[] = {
        {"none", nullptr, false, false, false, false, false, false, false, false},
        {"below max", below.get(), true, true, false, true, true, false, true, false},
        {"max, room for abilities", maxed.get(), true, true, true, true, true, false, true, false},
        {"max, abilities full", maxedFull.get(), true, false, true, true, true, false, true, false},
        {"locked", locked.get(), true, true, false, false, true, true, true, false},
        {"material grade", material.get(), false, false, false, false, false, false, false, false},
        {"worn", worn.get(), false, true, false, false, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const armory::Actions a = armory::ActionsFor(store, c.owned);
        EXPECT_EQ(a.equip, c.equip);
        EXPECT_EQ(a.growUp, c.growUp);
        EXPECT_EQ(a.compose, c.compose);
        EXPECT_EQ(a.decompose, c.decompose);
        EXPECT_EQ(a.enhance, c.enhance);
        EXPECT_EQ(a.locked, c.locked);
        EXPECT_EQ(a.lockable, c.lockable);
        EXPECT_EQ(a.wearerIcon, c.wearerIcon);
    }
}

TEST_F(ArmoryRules, SpecialAbilityCellsByGrade) {
    using Look = armory::SACell::Look;
    struct Case {
        const char* id;
        std::string looks;  // N named, E empty, - missing, for slots 1..10
    };
    // Each string covers the fixed slots 1 to 5, then the random slots 6 to 10. The grade cuts
    // both halves alike: ar0002 has four of each, so slots 5 and 10 are missing although the
    // armory's row names a fifth ability.
    const Case cases[] = {
        {"ar0001", "NNNNNNEEEE"},  // grade 1: every slot; slot 6 holds an ability, 7-10 hold "0"
        {"ar0002", "NNNN-NEEE-"},
        {"ar0003", "NNN--NEE--"},
        {"ar0004", "NN---NE---"},
        {"ar1001", "----------"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        store.List_User_Armory = engine::List<UserArmoryInven_Info>::Empty();
        const Owned o = Add(1, c.id, 1);
        o->sa_id_6 = "sa0006";
        // Opens slot 6. Slot 2 gets no such flag, so below it is named but still closed, while
        // slot 1 is open without one.
        o->is_get_sa_6 = 1;
        const auto cells = armory::SACellsFor(store, *o);
        std::string looks;
        for (const auto& cell : cells) looks += cell.look == Look::Named ? 'N' : cell.look == Look::Empty ? 'E' : '-';
        EXPECT_EQ(looks, c.looks);
        // A material grade has no cells, so there is nothing open or closed to check.
        if (looks[0] == '-') continue;
        EXPECT_TRUE(cells[0].open) << "slot 1 is always open";
        EXPECT_TRUE(cells[5].open);
        EXPECT_FALSE(cells[1].open);
    }
}

// Covers both sources of an ability id: slot 2 comes from the armory's table row, slot 7 from the
// owned row. Both are flagged as obtained, so the missing ability row is the one reason left for
// them to be grey.
TEST_F(ArmoryRules, AnUnknownAbilityShowsTheEmptyGreyCell) {
    store.List_Armory[0]->sa_id_2 = "sa0404";
    const Owned o = Add(1, "ar0001", 1);
    o->is_get_sa_2 = 1;
    o->sa_id_7 = "sa0505";
    o->is_get_sa_7 = 1;
    const auto cells = armory::SACellsFor(store, *o);
    // Zero-based indexes of slots 2 and 7.
    for (size_t slot : {1u, 6u}) {
        SCOPED_TRACE(slot + 1);
        EXPECT_EQ(cells[slot].look, armory::SACell::Look::Empty);
        EXPECT_TRUE(cells[slot].saId.empty()) << "no name left from another armory";
        EXPECT_FALSE(cells[slot].open) << "grey";
    }
}

TEST_F(ArmoryRules, WeaponValues) {
    Weapon_Stat s;
    s.atk = 1234.5f;
    s.cri = 12.346f;
    s.hit = 0.5f;
    s.speed = 1.26f;
    s.ammo = 0;
    s.turn = 2;
    // In order: attack, critical, hit, speed, ammunition, turn. 12.346 rounds to two decimals, 0.5
    // loses its leading zero, and speed is multiplied by ten and rounded, so 1.26 gives 12.6 and
    // then 13. Zero ammunition prints as a blank.
    const std::array<std::string, 6> want = {"1,234.5", "12.35", ".5", "13", "", "2"};
    EXPECT_EQ(armory::WeaponValues(s), want);
    Weapon_Info w;
    w.atk = 40;
    w.cri = 0;
    w.hit = 80;
    w.speed = 0.0f;
    w.ammo_ea = 4;
    w.turn = 1;
    // The overload for a base weapon follows the same order and also leaves zeros blank, here
    // critical and speed.
    const std::array<std::string, 6> base = {"40", "", "80", "", "4", "1"};
    EXPECT_EQ(armory::WeaponValues(w), base);
}

TEST_F(ArmoryRules, GapsBetweenShownNumbers) {
    struct Case {
        std::string before, after, text;
        engine::Color color;
    };
    // The gap is worked out from the texts on screen, so the thousands separators have to be read
    // back: 1,000 less 1,234 is -234. The arrow and the colour carry the sign, and the number is
    // shown without a minus.
    const Case cases[] = {
        {"1,000", "1,000", "0", {50 / 255.0f, 248 / 255.0f, 232 / 255.0f, 1}},
        {"0", "1,500", "▲1,500", {0, 1, 0, 1}},
        {"1,234", "1,000", "▼234", {1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        const armory::Gap g = armory::GapOf(armory::ReadShown(c.before), armory::ReadShown(c.after));
        EXPECT_EQ(g.text, c.text);
        EXPECT_EQ(g.color, c.color);
    }
}

}  // namespace
