// Who may take a team slot, the formation list's orders with each power taken once, the power
// change texts, the team board's sums and the book's filters, on a small store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commanders/FormationRules.h"
#include "data/AmiscStats.h"
#include "tests/commanders/CommanderStore.h"

namespace {

using commanders::CharRef;
using commanders::CharRows;

class FormationRules : public cmdtest::CommanderStore {
protected:
    void SetUp() override {
        CommanderStore::SetUp();
        // Weapons add their atk to the board's ATK; the armory's hp moves battle power.
        for (auto [id, atk] : std::initializer_list<std::pair<const char*, int>>{{"wp0001", 10}, {"wp0002", 25}}) {
            Weapon_Info w;
            w.id = id;
            w.atk = atk;
            w.hit = 100;
            w.cri = 10;
            w.turn = 1;
            store.List_Weapon.push_back(engine::MakeRef<Weapon_Info>(w));
        }
    }
    // An armory definition of that hp and def with weapons wp0001, wp0002 and a missing one.
    void Define(const std::string& id, int hp, int def, const std::string& branch = "ab0001") {
        Armory_Info a;
        a.id = id;
        a.property_id = branch;
        a.rating_id = "rt0001";
        a.wp_id_1 = "wp0001";
        a.wp_id_2 = "wp0002";
        a.wp_id_3 = "wp9999";
        a.hp = hp;
        a.def = def;
        store.List_Armory.push_back(engine::MakeRef<Armory_Info>(a));
    }
    CharRef Armed(int seq, const std::string& cha_id, const std::string& armory_id, int level = 1) {
        CharRef c = Own(seq, cha_id, level);
        auto a = engine::MakeRef<UserArmoryInven_Info>();
        a->seq = seq + 5000;
        a->armory_id = armory_id;
        a->level = 1;
        store.List_User_Armory.push_back(a);
        c->armory_seq = a->seq;
        return c;
    }
};

TEST_F(FormationRules, EligibilityLooksAtTheShownTeamOnly) {
    Define("ar0001", 1000, 10);
    Armed(1, "ch0001", "ar0001");  // A, in slot 2 of team 1
    Armed(2, "ch0001", "ar0001");  // B, a second copy of A's commander
    Armed(3, "ch0002", "ar0001");  // free and armed
    Own(4, "ch0003");              // no armory
    Team(1).slot_2 = 1;
    struct Case {
        int team;
        int slot;
        bool replacing;
        std::vector<int> eligible, ineligible;
    };
    const Case cases[] = {
        {1, 0, false, {3}, {1, 2, 4}},     // the member, his copy, the unarmed one
        {1, 1, true, {2, 3}, {1, 4}},      // replacing A frees his copy; A stays ineligible
        {1, 3, true, {3}, {1, 2, 4}},      // replacing an empty slot frees nobody
        {2, 0, false, {1, 2, 3}, {4}},     // another team: the member of team 1 may stand here too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "team " << c.team << " slot " << c.slot << " replacing " << c.replacing);
        const auto built = commanders::BuildTeamSlotList(store, &Team(c.team), c.slot, c.replacing);
        EXPECT_EQ(Seqs(built.usable), c.eligible);
        EXPECT_EQ(Seqs(built.unusable), c.ineligible);
    }
    // No row for the team: an empty team, nobody is a member.
    const auto none = commanders::BuildTeamSlotList(store, nullptr, 0, false);
    EXPECT_EQ(Seqs(none.usable), (std::vector<int>{1, 2, 3}));
}

TEST_F(FormationRules, KeysAndStatesOrderTheListWithIneligibleLast) {
    Define("weak", 100, 0);
    Define("strong", 3000, 0);
    // seq, commander (branch, rating), armory, level
    Armed(1, "ch0001", "weak", 5);    // army rt0001
    Armed(2, "ch0002", "strong", 3);  // navy rt0002
    Armed(3, "ch0003", "weak", 9);    // air rt0003
    Armed(4, "ch0004", "strong", 1);  // army rt0004
    Own(5, "ch0005", 7);              // navy rt0001, no armory: ineligible
    Armed(6, "ch0005", "strong", 3);  // navy rt0001: as strong as 2
    const auto built = commanders::BuildTeamSlotList(store, &Team(1), 0, false);
    ASSERT_EQ(commanders::RoundedPower(commanders::FindOwned(store, 6)), commanders::RoundedPower(commanders::FindOwned(store, 2)))
        << "6 and 2 tie on power";
    ASSERT_EQ(Seqs(built.unusable), (std::vector<int>{5}));
    ASSERT_EQ(Seqs(built.usable), (std::vector<int>{1, 2, 3, 4, 6}));
    struct Case {
        int key;
        int state;
        std::vector<int> order;
    };
    const Case cases[] = {
        {0, 0, {6, 2, 4, 3, 1, 5}},  // power high first; the tie by grade ascending
        {0, 1, {1, 3, 4, 6, 2, 5}},  // power low first
        {1, 0, {6, 1, 2, 3, 4, 5}},  // grade ascending, then power high first
        {1, 1, {4, 3, 2, 6, 1, 5}},  // grade descending
        {2, 0, {3, 1, 6, 2, 4, 5}},  // level high first, then power, then grade
        {2, 1, {4, 6, 2, 1, 3, 5}},  // level low first
        {3, 0, {4, 1, 6, 2, 3, 5}},  // army first, then navy and air by id
        {4, 0, {6, 2, 4, 1, 3, 5}},  // navy first
        {4, 1, {3, 4, 1, 6, 2, 5}},  // navy last
        {5, 0, {3, 4, 1, 6, 2, 5}},  // air first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << c.key << " state " << c.state);
        CharRows all = built.All();
        ASSERT_TRUE(commanders::SortFormationList(all, c.key, c.state, built.unusable, store));
        EXPECT_EQ(Seqs(all), c.order);
    }
    CharRows untouched = built.All();
    EXPECT_FALSE(commanders::SortFormationList(untouched, 6, 0, built.unusable, store));
    EXPECT_EQ(Seqs(untouched), (std::vector<int>{1, 2, 3, 4, 6, 5}));
}

TEST_F(FormationRules, PowerChangeTexts) {
    struct Case {
        int total, occupant, candidate;
        std::string text;
        engine::Color color;
        int after;
    };
    const Case cases[] = {
        {5000, 1320, 1200, "▼120", {1, 0, 0, 1}, 4880},
        {5000, 1200, 1200, "-", {1, 1, 1, 1}, 5000},
        {5000, 0, 2345, "▲2,345", {0, 1, 0, 1}, 7345},  // an empty slot: the candidate's whole power
        {0, 0, 0, "-", {1, 1, 1, 1}, 0},
    };
    for (const Case& c : cases) {
        const auto change = commanders::BPChange(c.total, c.occupant, c.candidate);
        EXPECT_EQ(change.text, c.text);
        EXPECT_EQ(change.color, c.color) << c.text;
        EXPECT_EQ(change.after, c.after) << c.text;
    }
}

TEST_F(FormationRules, TeamPowerAddsRoundedPowersAndCountsUnknownSlotsAsNothing) {
    Define("ar0001", 1001, 3);
    const CharRef a = Armed(1, "ch0001", "ar0001");
    Own(2, "ch0002");  // no armory
    Team(1).slot_1 = 1;
    Team(1).slot_2 = 2;
    Team(1).slot_3 = 777;  // names nobody
    const int one = commanders::RoundedPower(a);
    EXPECT_GT(one, 0);
    EXPECT_EQ(commanders::TeamPower(store, &Team(1)), one);
    EXPECT_EQ(commanders::TeamPower(store, &Team(2)), 0);
    EXPECT_EQ(commanders::TeamPower(store, nullptr), 0);
}

TEST_F(FormationRules, TeamBoardSumsAreStaticTableValues) {
    Define("ar0001", 500, 30);
    Define("ar0002", 500, 12);
    Armed(1, "ch0001", "ar0001", 9);
    Armed(2, "ch0002", "ar0002", 1);
    CharRef lost = Armed(3, "ch0003", "ar0001");
    lost->armory_seq = 9999;  // his armory row is gone
    Own(4, "ch0004");
    Team(1).slot_1 = 1;
    Team(1).slot_3 = 2;
    Team(1).slot_4 = 3;
    Team(1).slot_6 = 4;
    const auto members = commanders::TeamMembers(store, &Team(1));
    EXPECT_EQ(Seqs(members), (std::vector<int>{1, 2, 3, 4}));
    const auto sum = commanders::SumTeamStat(store, members);
    // Two armories of wp0001 (10) + wp0002 (25) + a missing weapon (0); def 30 + 12.
    EXPECT_FLOAT_EQ(sum.atk, 70);
    EXPECT_FLOAT_EQ(sum.def, 42);
    const auto empty = commanders::SumTeamStat(store, commanders::TeamMembers(store, &Team(2)));
    EXPECT_FLOAT_EQ(empty.atk, 0);
    EXPECT_FLOAT_EQ(empty.def, 0);
}

TEST_F(FormationRules, BookFiltersKeepTrainableCommandersInGradeOrder) {
    const char* trainable[][2] = {{"ch0001", "tt0001"}, {"ch0002", "tt0002"}, {"ch0003", "0"},
                                  {"ch0004", "tt0004"}, {"ch0005", "tt0005"}, {"ch1001", "tt0013"},
                                  {"ch1002", "0"},      {"ch1004", "tt0016"}};
    for (auto& t : trainable)
        for (const auto& c : store.List_CharacterInfo)
            if (c->id == t[0]) c->tt_id = t[1];
    const auto ids = [](const std::vector<engine::Ref<Character_Info>>& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows) out.push_back(r->id.str());
        return out;
    };
    struct Case {
        std::string property, grade;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {"", "", {"ch0001", "ch0005", "ch0002", "ch0004", "ch1001", "ch1004"}},  // rating order, table order on ties
        {"", "1", {"ch0001", "ch0005", "ch1001"}},                               // S keeps rt0001 and rt1001
        {"ab0001", "", {"ch0001", "ch0004", "ch1001", "ch1004"}},
        {"ab0003", "", {}},                                                      // ch0003 is not trainable
        {"ab0002", "4", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ids(commanders::BookList(store, c.property, c.grade)), c.ids) << c.property << "/" << c.grade;
}

}  // namespace
