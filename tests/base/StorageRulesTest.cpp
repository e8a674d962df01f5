/*
 * Checks the depot's rules on a small store built row by row, with no screen and no server. Each
 * test adds table rows and owned rows separately, so a missing table or armory row can be tried,
 * then calls the rules directly. They cover the listing and its order, the counters, the slot
 * button, the steps of a sale and its effect on the store, and how often a recipe can be mixed.
 * The owned rows and the user's money are the shared state: a sale changes them, and the mix
 * limits are worked out from them.
 */
#include "base/StorageRules.h"

#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test gets a new store with 1000 money, the starting sum that the sale and mix numbers below
// build on.
class StorageRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = engine::GameObject::Create("Store")->AddComponent<ServerData>();
        store->User = engine::MakeRef<User_Info>();
        store->User->money = 1000;
    }
    void Material(const char* id, int sc_type, int sell_money) {
        auto m = engine::MakeRef<Material_Info>();
        m->id = id;
        m->sc_type = sc_type;
        m->sell_money = sell_money;
        store->List_Material.push_back(m);
    }
    // Adds only the owned row. Without a matching Material call the item has no table row, which
    // the list and the counters treat differently.
    engine::Ref<UserMatInven_Info> Owned(const char* id, int ea, int seq = 0) {
        auto m = engine::MakeRef<UserMatInven_Info>();
        m->material_id = id;
        m->ea = ea;
        m->seq = seq;
        store->List_User_Material.push_back(m);
        return m;
    }
    void Medal(const char* id, int seq, int equip = 0) {
        auto m = engine::MakeRef<UserMedal_Info>();
        m->medal_id = id;
        m->seq = seq;
        m->equip_state = equip;
        store->List_User_Medal.push_back(m);
    }
    // Fills up to three lists: the blueprint, its armory, which carries the rating, and the owned
    // count. With withArmory false the rating can't be looked up.
    void Blueprint(const char* bp_id, const char* armory_id, const char* rating, int ea, bool withArmory = true) {
        auto b = engine::MakeRef<Blueprint_Info>();
        b->id = bp_id;
        b->armory_id = armory_id;
        store->List_Blueprint.push_back(b);
        if (withArmory) {
            auto a = engine::MakeRef<Armory_Info>();
            a->id = armory_id;
            a->rating_id = rating;
            store->List_Armory.push_back(a);
        }
        auto u = engine::MakeRef<UserBlueprintInven_Info>();
        u->bp_id = bp_id;
        u->bp_ea = ea;
        store->List_User_Blueprint.push_back(u);
    }
    // Takes at most four inputs, the number of slots a recipe has. Slots not given keep the
    // defaults of MaterialMix_Info.
    MaterialMix_Info Recipe(int need_money, std::vector<std::pair<const char*, int>> inputs) {
        MaterialMix_Info r;
        r.mix_m_id = "sc0200";
        r.need_money = need_money;
        engine::Str* ids[] = {&r.m_id_1, &r.m_id_2, &r.m_id_3, &r.m_id_4};
        int* eas[] = {&r.m_ea_1, &r.m_ea_2, &r.m_ea_3, &r.m_ea_4};
        for (size_t i = 0; i < inputs.size(); ++i) {
            *ids[i] = inputs[i].first;
            *eas[i] = inputs[i].second;
        }
        return r;
    }
    // Joins id and seq, so two medals with the same id stay distinct in a comparison. Blueprints
    // show #0.
    static std::vector<std::string> Ids(const base::ItemList& list) {
        std::vector<std::string> ids;
        for (base::Item i : list.items) ids.push_back(i->_ID + "#" + std::to_string(i->_Seq));
        return ids;
    }
    engine::testing::Harness h;
    ServerData* store = nullptr;
};

TEST_F(StorageRulesTest, MedalsThenMaterialsThenBlueprintsEachInItsOrder) {
    Material("sc0001", 2, 10);
    Material("sc0002", 1, 5);
    Material("sc0003", 1, 50);
    Material("sc0004", 1, 50);
    Owned("sc0001", 3, 11);
    Owned("sc0002", 0, 12);  // a count of 0 is still listed
    Owned("sc0003", 4, 13);
    Owned("sc0009", 4, 14);  // no table row: left out
    Owned("sc0004", 4, 15);  // ties keep store order
    Blueprint("bp0001", "ar0001", "rt0002", 1);
    Blueprint("bp0002", "ar0002", "rt0001", 2);
    Blueprint("bp0003", "ar0003", "rt0001", 2, false);  // no armory row: left out
    Medal("md0001", 7, 1);
    Medal("md0001", 8);
    // Materials go by sc_type upwards, then by price downwards: type 1 gives 50, 50, 5, and sc0001
    // of type 2 comes last although its 10 beats the 5. bp0002 with rating rt0001 precedes bp0001
    // with rt0002.
    EXPECT_EQ(Ids(base::GetItems(*store)),
              (std::vector<std::string>{"md0001#7", "md0001#8", "sc0003#13", "sc0004#15", "sc0002#12", "sc0001#11",
                                        "bp0002#0", "bp0001#0"}));
    EXPECT_EQ(Ids(base::SortByToggleGroup(base::GetItems(*store), base::ITEMTYPE::material)),
              (std::vector<std::string>{"sc0003#13", "sc0004#15", "sc0002#12", "sc0001#11"}));
    EXPECT_EQ(Ids(base::SortByToggleGroup(base::GetItems(*store), base::ITEMTYPE::medal)),
              (std::vector<std::string>{"md0001#7", "md0001#8"}));
    // The none group filters nothing: 2 medals, 4 materials and 2 blueprints make 8.
    EXPECT_EQ(base::SortByToggleGroup(base::GetItems(*store), base::ITEMTYPE::none).items.size(), 8u);
}

TEST_F(StorageRulesTest, CounterCountsNonZeroRowsAndEveryMedal) {
    Owned("sc0001", 3);
    Owned("sc0002", 0);
    Owned("sc0009", 2);  // counted without a table row
    Blueprint("bp0001", "ar0001", "rt0001", 0);
    Blueprint("bp0002", "ar0002", "rt0001", 1);
    Medal("md0001", 1);
    // The counters judge rows the other way round from the list: a count of 0 is skipped here but
    // listed there, and a material without a table row is counted here but not listed. All is 2 +
    // 1 + 1 = 4.
    const base::DepotCounts c = base::CountDepot(*store);
    EXPECT_EQ(base::CounterCount(c, base::ITEMTYPE::all), 4);
    EXPECT_EQ(base::CounterCount(c, base::ITEMTYPE::material), 2);
    EXPECT_EQ(base::CounterCount(c, base::ITEMTYPE::blueprint), 1);
    EXPECT_EQ(base::CounterCount(c, base::ITEMTYPE::medal), 1);
    EXPECT_FALSE(base::CounterCount(c, base::ITEMTYPE::none).has_value());
}

TEST_F(StorageRulesTest, SlotAddOnlyInAllAndWhileTheDepotDiffersFromTheThirdLimit) {
    for (int max : {100, 200, 300}) {
        auto row = engine::MakeRef<InvenLimit_Info>();
        row->max = max;
        store->List_InvenLimit.push_back(row);
    }
    store->UserInvenLimit = engine::MakeRef<UserInvenLimit_Info>();
    for (int depot : {250, 300, 350}) {
        store->UserInvenLimit->depot = depot;
        // The test is for a difference, not for being below: 350 is past the third limit of 300
        // and still shows the button.
        EXPECT_EQ(base::SlotAddShown(*store, base::ITEMTYPE::all), depot != 300) << depot;
        EXPECT_FALSE(base::SlotAddShown(*store, base::ITEMTYPE::medal)) << depot;
    }
}

TEST(StorageSellSteps, CountStepsStopAtTheOwnedCount) {
    // A step past the owned count is cut to it: 3 + 10 gives 12 of 12. With nothing owned, a step
    // of 1 leaves the count at 1, while 5 and 10 bring it to 0.
    struct Case {
        int count, owned, step, want;
    } cases[] = {
        {1, 12, 10, 11}, {11, 12, 10, 12}, {3, 12, 10, 12}, {8, 12, 5, 12}, {12, 12, 1, 12}, {11, 12, 1, 12},
        {1, 0, 1, 1},    {1, 0, 5, 0},     {1, 0, 10, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(base::SellStep(c.count, c.owned, c.step), c.want) << c.count << "+" << c.step;
    // Stepping down stops at 1, so a sale of nothing can't be chosen this way.
    EXPECT_EQ(base::SellLeft(1), 1);
    EXPECT_EQ(base::SellLeft(5), 4);
}

TEST_F(StorageRulesTest, SaleRemovesRowsAtZeroOrBelowAndMedalsBySeq) {
    Owned("sc0001", 5);
    Owned("sc0002", 2);  // a stale list: the server sold more than this row shows
    Medal("md0001", 7);
    Medal("md0001", 8, 1);
    Blueprint("bp0001", "ar0001", "rt0001", 3);
    // The last argument is the money for the whole sale, added once and not multiplied by the
    // count. Here 5 - 3 leaves 2, so the row stays.
    base::ApplySale(*store, {"sc0001", 0}, 3, 30);
    // 2 - 3 is below zero; the row must go instead of staying with a negative count.
    base::ApplySale(*store, {"sc0002", 0}, 3, 40);
    // Both medals share an id, so only the seq tells which one is sold; number 8 has to remain.
    base::ApplySale(*store, {"md0001", 7}, 1, 100);
    base::ApplySale(*store, {"bp0001", 0}, 3, 5);
    EXPECT_EQ(store->User->money, 1000 + 30 + 40 + 100 + 5);
    ASSERT_EQ(store->List_User_Material.size(), 1u);
    EXPECT_EQ(store->List_User_Material[0]->ea, 2);
    ASSERT_EQ(store->List_User_Medal.size(), 1u);
    EXPECT_EQ(store->List_User_Medal[0]->seq, 8);
    EXPECT_TRUE(store->List_User_Blueprint.empty());
}

TEST_F(StorageRulesTest, SaleKindAndMoneyByPrefix) {
    Material("sc0001", 1, 25);
    EXPECT_EQ(base::SaleType({"sc0001", 0}), 1);
    EXPECT_EQ(base::SaleType({"md0001", 3}), 2);
    EXPECT_EQ(base::SaleType({"bp0001", 0}), 3);
    EXPECT_EQ(base::SellMoney(*store, {"sc0001", 0}), 25);
    EXPECT_EQ(base::SellMoney(*store, {"md0404", 1}), 0);  // no table row: no price
    // A medal counts as one without a look at the store, which holds none here, whereas a material
    // with no owned row counts 0.
    EXPECT_EQ(base::OwnedCount(*store, {"md0404", 1}), 1);
    EXPECT_EQ(base::OwnedCount(*store, {"sc0001", 0}), 0);
}

TEST_F(StorageRulesTest, MixMaximumByInputsMoneyAndTheCap) {
    Owned("sc0001", 12);
    Owned("sc0002", 7);
    const MaterialMix_Info two = Recipe(100, {{"sc0001", 3}, {"sc0002", 2}});
    // The scarcest part decides: 12 / 3 = 4, 7 / 2 = 3 and money 1000 / 100 = 10, so 3.
    EXPECT_EQ(base::GetMaxCount(*store, two), 3);  // 7 / 2
    store->User->money = 250;
    EXPECT_EQ(base::GetMaxCount(*store, two), 2);  // money 250 / 100
    EXPECT_TRUE(base::CheckMixAble(*store, two, 2));
    EXPECT_FALSE(base::CheckMixAble(*store, two, 3));
    // Three mixes need 9 and 6 of the inputs, which are there, but 300 money against 250. The
    // material check leaves the money out and passes.
    EXPECT_TRUE(base::CheckMixAbleMaterial(*store, two, 3));

    // Money and input would each allow far more than 99999, so only the cap can give this result.
    // The money also lies beyond the range of 32 bits.
    store->User->money = 1'000'000'000'000;
    Owned("sc0003", 2'000'000'000);
    EXPECT_EQ(base::GetMaxCount(*store, Recipe(1, {{"sc0003", 1}})), 99999);
}

TEST_F(StorageRulesTest, MixMaximumWithoutAnInputOrAMoneyPrice) {
    Owned("sc0001", 12);
    // An input never owned allows nothing, whatever the other inputs allow.
    EXPECT_EQ(base::GetMaxCount(*store, Recipe(10, {{"sc0001", 3}, {"sc0404", 1}})), 0);
    // A recipe without a money price is bounded by its inputs only, never divided by 0.
    store->User->money = 0;
    EXPECT_EQ(base::GetMaxCount(*store, Recipe(0, {{"sc0001", 3}})), 4);
    // With neither inputs nor a price nothing limits the count, yet such a recipe must be refused,
    // even for one mix.
    EXPECT_FALSE(base::CheckMixAble(*store, Recipe(0, {}), 1));
    // An input with an amount of 0 is dropped from the list, which leaves two of the three.
    EXPECT_EQ(base::GetMixMaterial(Recipe(0, {{"sc0001", 3}, {"sc0002", 0}, {"sc0003", 1}})).size(), 2u);
}

}  // namespace
