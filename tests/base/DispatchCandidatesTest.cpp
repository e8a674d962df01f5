// Who the dispatch carousel offers and in which order, on a small store: commanders staffing a
// site and material grades greyed and last under every key and state, the material grades folded
// onto the ordinary ones only by the grade and level keys, and the cells' bonus texts.
#include "base/DispatchCandidates.h"

#include "data/AmiscStats.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DispatchCandidates : public ::testing::Test {
protected:
    void SetUp() override { store = engine::GameObject::Create("Store")->AddComponent<ServerData>(); }

    void Info(const char* id, const char* rating, int ls, int smt) {
        auto c = engine::MakeRef<Character_Info>();
        c->id = id;
        c->rating_id = rating;
        c->property_id = "ab0001";
        c->ls = ls;
        c->smt = smt;
        store->List_CharacterInfo.push_back(c);
    }
    void Own(int seq, const char* cha_id, int level) {
        auto r = engine::MakeRef<UserCharInven_Info>();
        r->seq = seq;
        r->cha_id = cha_id;
        r->level = level;
        store->List_User_Character.push_back(r);
    }
    void Staff(const char* b_id, int cha_seq) {
        auto b = engine::MakeRef<UserBuilding_Info>();
        b->b_id = b_id;
        b->cha_seq = cha_seq;
        store->List_User_Building.push_back(b);
    }
    static std::vector<int> Seqs(const base::DispatchRows& rows) {
        std::vector<int> out;
        for (const auto& r : rows) out.push_back(r->seq);
        return out;
    }
    std::vector<int> Sorted(int key, int state) {
        const base::DispatchLists lists = base::BuildDispatchLists(*store);
        base::DispatchRows all = lists.All();
        EXPECT_TRUE(base::SortDispatchList(all, key, state, lists.impossible, *store));
        return Seqs(all);
    }

    engine::testing::Harness h;
    ServerData* store = nullptr;
};

TEST_F(DispatchCandidates, StaffingAndMaterialCommandersAreGreyAndLastUnderEveryKey) {
    Info("c1", "rt0001", 40, 30);
    Info("c4", "rt0004", 76, 60);
    Info("m2", "rt1002", 20, 14);
    Info("k0", "rt1000", 40, 30);
    Own(1, "c4", 20);   // staffs a site
    Own(2, "c1", 10);
    Own(3, "m2", 30);   // material grade
    Own(4, "c4", 5);
    Own(5, "k0", 1);    // 1000 itself is still an ordinary grade
    Staff("bd0001", 1);
    Staff("bd0002", 0);
    Staff("bd0003", 99);  // names no owned commander: adds nobody

    const base::DispatchLists lists = base::BuildDispatchLists(*store);
    EXPECT_EQ(Seqs(lists.possible), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(Seqs(lists.impossible), (std::vector<int>{1, 3})) << "staffing first, then the material grades";

    for (int key = 0; key < 4; ++key) {
        for (int state = 0; state < 2; ++state) {
            const std::vector<int> order = Sorted(key, state);
            ASSERT_EQ(order.size(), 5u) << key << "/" << state;
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(order[i] == 2 || order[i] == 4 || order[i] == 5) << "key " << key << " state " << state << " at " << i;
        }
    }
}

TEST_F(DispatchCandidates, EachKeyOrdersByItsFieldsAndAnUnknownKeyLeavesTheList) {
    Info("a", "rt0001", 60, 60);
    Info("b", "rt0002", 50, 70);
    Info("c", "rt0003", 70, 50);
    Own(1, "a", 10);
    Own(2, "b", 30);
    Own(3, "c", 20);
    Own(4, "a", 10);  // a full tie with 1 keeps store order
    // Level-scaled values at these levels (halves to even): ls a 65, b 64, c 83; smt a 65, b 90, c 60.
    ASSERT_EQ(Define::Amisc::CharLvAbility(10, 60), 65);
    ASSERT_EQ(Define::Amisc::CharLvAbility(30, 50), 64);
    ASSERT_EQ(Define::Amisc::CharLvAbility(20, 50), 60);
    struct Case {
        int key, state;
        std::vector<int> order;
    };
    const Case cases[] = {
        {0, 0, {1, 4, 2, 3}},  // grade ascending
        {0, 1, {3, 2, 1, 4}},  // grade descending
        {1, 0, {2, 3, 1, 4}},  // level descending
        {1, 1, {1, 4, 3, 2}},  // level ascending
        {2, 0, {2, 1, 4, 3}},  // smt descending
        {2, 1, {3, 1, 4, 2}},  // smt ascending
        {3, 0, {3, 1, 4, 2}},  // ls descending
        {3, 1, {2, 1, 4, 3}},  // ls ascending
    };
    for (const Case& c : cases) EXPECT_EQ(Sorted(c.key, c.state), c.order) << c.key << "/" << c.state;

    base::DispatchRows rows = base::BuildDispatchLists(*store).All();
    std::swap(rows[0], rows[3]);
    const std::vector<int> before = Seqs(rows);
    EXPECT_FALSE(base::SortDispatchList(rows, 4, 0, {}, *store));
    EXPECT_FALSE(base::SortDispatchList(rows, -1, 0, {}, *store));
    EXPECT_EQ(Seqs(rows), before);
}

TEST_F(DispatchCandidates, TheMaterialGradeFoldsOntoTheOrdinaryOneInTheGradeAndLevelKeysOnly) {
    Info("m1", "rt1001", 50, 50);
    Info("o1", "rt0001", 50, 50);
    Info("o2", "rt0002", 50, 50);
    Own(1, "o2", 1);
    Own(2, "m1", 1);
    Own(3, "o1", 1);
    Own(4, "o1", 2);
    Staff("bd0001", 3);
    Staff("bd0002", 1);
    // Greyed: 3 (rt0001) and 1 (rt0002) staffing, 2 (rt1001) the material; only 4 may go.
    EXPECT_EQ(Sorted(0, 0), (std::vector<int>{4, 3, 2, 1})) << "rt1001 sorts as rt0001, after it by store order";
    // Level descending ties: grade ascending folded puts the material commander with rt0001.
    EXPECT_EQ(Sorted(1, 0), (std::vector<int>{4, 3, 2, 1}));
    // Stored grades: "rt1001" sorts after every "rt0" grade of the same primary key.
    EXPECT_EQ(Sorted(2, 0), (std::vector<int>{4, 3, 1, 2}));
    EXPECT_EQ(Sorted(3, 1), (std::vector<int>{4, 3, 1, 2}));
}

TEST_F(DispatchCandidates, ACommanderWithoutATableRowDropsOutOfTheSortedList) {
    Info("a", "rt0001", 50, 50);
    Own(1, "a", 1);
    Own(2, "ghost", 1);
    EXPECT_EQ(Sorted(0, 0), (std::vector<int>{1}));
}

TEST(DispatchCellTexts, BonusesShowAboveFiftyWithOneDecimal) {
    const std::string cut = Define::Localizing::GetText("감소");
    const std::string rise = Define::Localizing::GetText("증가");
    struct Case {
        int value;
        std::string time, output;
    };
    const Case cases[] = {
        {0, "-", "-"},
        {50, "-", "-"},
        {51, "0.2% " + cut, "0.5% " + rise},
        {60, "2.0% " + cut, "5.0% " + rise},
        {100, "10.0% " + cut, "25.0% " + rise},
        {137, "17.4% " + cut, "43.5% " + rise},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(base::TimeCutText(c.value), c.time) << c.value;
        EXPECT_EQ(base::OutputRiseText(c.value), c.output) << c.value;
    }
}

}  // namespace
