// The enemy summary of a stage on small tables: the boss first, then the strongest others by
// level, each once; the cells a short list leaves hidden; the hard copy's power; branch colours.
#include "campaign/StageEnemyBoard.h"

#include "data/AmiscStats.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks which enemies a stage's board picks and what its cells show, using tables built by hand.
// SetUp fills the store before it creates the board, and the helpers append to that same store, so
// rows pile up within one test. Tests either ask GetCoreEnemy for the picked ids or pass a stage
// to SetInfo and read the cell widgets. The order of the enemy rows matters, because one test
// fetches en_c by its index.
class EnemyBoard : public ::testing::Test {
protected:
    void SetUp() override {
        store = engine::GameObject::Create("Store")->AddComponent<ServerData>();
        Enemy("en_a", 5, 0, "ar0001");
        Enemy("en_b", 7, 1, "ar0001");
        Enemy("en_c", 9, 0, "ar0002");
        Enemy("en_d", 9, 0, "ar0003");
        Enemy("en_e", 3, 1, "ar0001");
        Armory("ar0001", "at0001", "ab0001");
        Armory("ar0002", "at0002", "ab0002");
        Armory("ar0003", "at0003", "ab0003");
        board = StageEnemyBoard::Create(engine::RectTransform::Create("Root"), 0);
    }

    // Stats are the same for every enemy, so only level, boss flag and armory can make two cells
    // differ.
    void Enemy(const char* id, int level, int boss, const char* armory) {
        auto e = engine::MakeRef<Enemy_Info>();
        e->id = id;
        e->cha_level = level;
        e->is_boss = boss;
        e->cha_id = "ch0001";
        e->armory_id = armory;
        e->hp = 10;
        e->def = 10;
        e->avoid = 10;
        e->atk = 10;
        e->cri = 10;
        e->hit = 10;
        e->speed = 10;
        store->List_Enemy.push_back(e);
    }
    // Adds an armory row together with its type row, since the branch is reached through both:
    // en_d names ar0003, whose at_id is at0003, whose property_id is ab0003.
    void Armory(const char* id, const char* type, const char* branch) {
        auto a = engine::MakeRef<Armory_Info>();
        a->id = id;
        a->at_id = type;
        a->hp = 1000;
        a->def = 50;
        a->avoid = 20;
        store->List_Armory.push_back(a);
        auto t = engine::MakeRef<ArmoryType_Info>();
        t->id = type;
        t->property_id = branch;
        store->List_ArmoryType_Info.push_back(t);
    }
    // Besides returning the stage, this stores one location row per wave. The rows carry only the
    // stage id, so each call within a test needs a new id or the waves of two stages would mix.
    engine::Ref<Stage_Info> StageOf(const char* id, const char* diff, std::vector<std::vector<std::string>> waves) {
        auto s = engine::MakeRef<Stage_Info>();
        s->id = id;
        s->diff = diff;
        s->recommend_power = 12345;
        for (const auto& wave : waves) {
            auto row = engine::MakeRef<StageEnemyLocation_Info>();
            row->stage_id = id;
            for (const auto& e : wave) row->en_id_data.push_back(engine::Str(e));
            store->List_StageEnemyLocation.push_back(row);
        }
        return s;
    }
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (EnemyInfoItem* cell : board->widgets._EnemyItem) out.push_back(cell->widgets._Parent->activeSelf());
        return out;
    }

    engine::testing::Harness h;
    ServerData* store = nullptr;
    StageEnemyBoard* board = nullptr;
};

TEST_F(EnemyBoard, TheCoreEnemiesAreTheFirstBossThenTheOthersByLevelEachOnce) {
    struct Case {
        std::vector<std::string> ids;
        std::vector<std::string> core;
    };
    // In the first case en_b leads as the boss, en_c and en_d tie at level 9 and keep their list
    // order, and the repeated en_a appears once. In the second, en_e leads at level 3 because it
    // is listed before en_b, and the later boss is dropped altogether. An id without a table row
    // is skipped.
    const std::vector<Case> cases = {
        {{"en_a", "en_b", "en_c", "en_a", "en_d"}, {"en_b", "en_c", "en_d", "en_a"}},
        {{"en_e", "en_a", "en_b"}, {"en_e", "en_a"}},
        {{"en_a", "en_c", "en_a"}, {"en_c", "en_a"}},
        {{"en_a", "no_row", "en_d"}, {"en_d", "en_a"}},
    };
    for (const Case& c : cases) {
        const auto core = StageEnemyBoard::GetCoreEnemy(c.ids);
        ASSERT_TRUE(core.has_value());
        EXPECT_EQ(*core, c.core);
    }
    EXPECT_FALSE(StageEnemyBoard::GetCoreEnemy({}).has_value());
}

TEST_F(EnemyBoard, CellsFollowTheCoreListAndAStageWithoutEnemiesLeavesThemAsTheyWere) {
    // The waves are read as one list and "0" gives no cell, which leaves en_b, en_c, en_d and
    // en_a, so the last cell shows level 5.
    board->SetInfo(StageOf("st0001", "df0001", {{"en_a", "0", "en_b"}, {"en_c", "en_a", "en_d"}}));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(board->widgets._TextBattlePower->text(), "12,345");
    EXPECT_TRUE(board->widgets._EnemyItem[0]->widgets._Rect_Boss->gameObject()->activeSelf());
    EXPECT_FALSE(board->widgets._EnemyItem[1]->widgets._Rect_Boss->gameObject()->activeSelf());
    EXPECT_EQ(board->widgets._EnemyItem[1]->widgets._TextLevel->text(), "LV.9");
    EXPECT_EQ(board->widgets._EnemyItem[3]->widgets._Text_CharLV->text(), "5");

    board->SetInfo(StageOf("st0002", "df0001", {{"en_a", "en_c", "0"}}));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
    // Only two cells were showing before this call, so the result tells "left alone" apart from
    // both "all hidden" and "all shown".
    board->SetInfo(StageOf("st0003", "df0001", {{"0", "0"}}));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(EnemyBoard, AHardStageShowsTheHardCopysPowerAtTheSameLevel) {
    const engine::Ref<Enemy_Info> normal = store->List_Enemy[2];
    const std::string normalPower = engine::FormatValue(Define::Amisc::CalcPower(normal), "N0");
    const std::string hardPower = engine::FormatValue(Define::Amisc::CalcPower(normal->HardMode()), "N0");
    // If both powers formatted alike, the checks below could not tell which copy the board used.
    ASSERT_NE(normalPower, hardPower);
    board->SetInfo(StageOf("st0001", "df0001", {{"en_c"}}));
    EXPECT_EQ(board->widgets._EnemyItem[0]->widgets._TextBattlePower->text(), normalPower);
    board->SetInfo(StageOf("st1001", "df0002", {{"en_c"}}));
    EXPECT_EQ(board->widgets._EnemyItem[0]->widgets._TextBattlePower->text(), hardPower);
    EXPECT_EQ(board->widgets._EnemyItem[0]->widgets._TextLevel->text(), "LV.9");
    EXPECT_EQ(store->List_Enemy[2]->hp, 10) << "the table row is left as it was";
}

TEST_F(EnemyBoard, TheTypeTextTakesItsBranchsColour) {
    struct Case {
        const char* enemy;
        engine::Color colour;
    };
    for (const Case& c : {Case{"en_a", {0, 1, 0, 1}}, Case{"en_c", {1, 1, 1, 1}}, Case{"en_d", {0, 1, 1, 1}}}) {
        SCOPED_TRACE(c.enemy);
        // The enemy id doubles as the stage id, which gives each case its own location rows.
        board->SetInfo(StageOf(c.enemy, "df0001", {{c.enemy}}));
        const engine::Color got = board->widgets._EnemyItem[0]->widgets._TextType->color();
        EXPECT_EQ(got.r, c.colour.r);
        EXPECT_EQ(got.g, c.colour.g);
        EXPECT_EQ(got.b, c.colour.b);
    }
    EXPECT_STREQ(EnemyInfoItem::LookOf("ab0003")->tile, "ti0079");
    EXPECT_STREQ(EnemyInfoItem::LookOf("ab0001")->tile, "ti0016");
    EXPECT_FALSE(EnemyInfoItem::LookOf("ab0009").has_value());
}

}  // namespace
