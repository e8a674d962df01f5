// The fog in a whole battle: a stage with the fog weather shows the fog system, the grid covers
// every tile of the field, and units given observers and observed parts are shown by their side.
#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "battle/BattleScene.h"
#include "battle/BattleUnit.h"
#include "battle/HexTile.h"
#include "battle/HexTileMap.h"
#include "battle/fog/Vision.h"
#include "battle/fog/VisionSystem.h"
#include "battle/fog/VisionTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "data/PlayerPrefsKey.h"
#include "tests/battle/BattleTables.h"
#include "tests/boot/StartFixture.h"

#include <set>
#include <utility>

namespace {

using Step = battle::B_Controller::Step;
using Key = Define::PlayerPrefsKey;

// Signs in, fills the tables and presets the choices up front, so that Enter can run the real
// scene change as far as the first targeting step without player input.
class FogBattle : public boot_test::StartFixture {
protected:
    void SetUp() override {
        StartFixture::SetUp();
        battle::BattleScene::Register();
        // A fixed seed makes the battle's random draws repeatable. It is static state that
        // outlives the fixture, so TearDown takes it back.
        battle::B_Controller::SetNextSeed(5u);
        SignIn("u7");
        ServerData::Instance->User->current_fuel = 10;
        battle_test::FillStandardWorld(*ServerData::Instance);
        battle_test::DistinctArmedTeam(*ServerData::Instance, 400);
        engine::Prefs::SetInt(Key::BattleAuto, 1);
        // The automatic placement is taken without the question.
        engine::Prefs::SetInt(Key::AutoDeploy, 1);
        engine::Prefs::SetInt(Key::BattleType, 0);
        engine::Prefs::SetString(Key::SelectStage, "st0001");
        server.SetAnswer("game/stage_start", R"({"ErrorCode":100,"msg":"success"})");
        engine::SceneManager::LoadScene("UIScene", engine::LoadSceneMode::Additive);
        h.Step();
    }
    void TearDown() override {
        battle::B_Controller::SetNextSeed(std::nullopt);
        StartFixture::TearDown();
    }
    // The weather has to be in the table before the transition starts, since it decides whether
    // the battle comes up with fog.
    void Enter(const std::string& weather) {
        ServerData::Instance->List_Weather[0]->wt_id_2 = weather;
        auto* caller = engine::GameObject::Create("caller")->AddComponent<engine::Behaviour>();
        caller->StartRoutine(SceneLoader::Transition(1));
        // There may be no controller yet while the scene is changing, so Battle() is tested before
        // its step is read.
        ASSERT_TRUE(h.RunUntil([&] { return Battle() && Battle()->cur_step == Step::Targeting; }, 30, "the first turn"));
    }
    battle::B_Controller* Battle() const { return battle::B_Controller::instance(); }

    nettest::FakeBattleAlerts alerts;
    // Declared after alerts because it takes its address. Members are destroyed in reverse order,
    // so the registration ends while the object still exists.
    engine::ScopedService<net::BattleAlerts> alertsReg{&alerts};
};

TEST_F(FogBattle, AClearStageHasNoFog) {
    Enter("wt0001");
    EXPECT_FALSE(Battle()->_UIManager->FogOfWarOn());
}

TEST_F(FogBattle, TheFogCoversTheFieldAndShowsOwnUnitsOnly) {
    Enter("wt0003");
    battle::B_UIManager* ui = Battle()->_UIManager;
    ASSERT_TRUE(ui->FogOfWarOn());
    Fog::Vision::VisionSystem* fog = ui->_VisionSystem;
    ASSERT_TRUE(fog->initialised());
    EXPECT_FALSE(fog->_visionTexture->_spriteRenderer->isActiveAndEnabled()) << "the mask is not drawn over the field";
    EXPECT_EQ(fog->_visionTexture->_texture->width(), 128);
    // Every tile lies well inside the grid, on a cell of its own.
    std::set<std::pair<int, int>> cells;
    const auto tiles = ui->_HexTileMap->GetAllHexTiles();
    ASSERT_FALSE(tiles.empty());
    for (battle::HexTile* t : tiles) {
        const engine::Vec3 p = t->transform()->position();
        // GetMatrixPosition clamps points outside the grid to the border cells, so a tile off the
        // grid would land on 0 or on the last column or row. The strict bounds below reject
        // exactly those.
        const Fog::Vision::VisionPosition c = fog->GetMatrixPosition(fog->ToGrid(p));
        EXPECT_GT(c.x, 0);
        EXPECT_LT(c.x, fog->width - 1);
        EXPECT_GT(c.y, 0);
        EXPECT_LT(c.y, fog->height - 1);
        cells.insert({c.x, c.y});
    }
    // The set drops duplicates, so two tiles sharing a cell would leave it smaller than the tile
    // list.
    EXPECT_EQ(cells.size(), tiles.size());

    // What the units' fog set-up gives each unit: an observer and an observed body.
    std::vector<Fog::Vision::Visible*> own, enemy;
    battle::B_BattleManager* bm = Battle()->_BattleManager;
    for (battle::BattleUnit* u : bm->list_aliance_cmd) {
        // Players are bit flags: 1 for the own side, 2 for the enemy. An observer lights cells for
        // its own bits only, so the enemies' light does not reveal them to the own side.
        u->gameObject()->AddComponent<Fog::Vision::Vision>()->SetVision(1, 50);
        auto* v = u->gameObject()->AddComponent<Fog::Vision::Visible>();
        v->player = 1;
        v->bounds = {50, 50};
        own.push_back(v);
    }
    for (battle::BattleUnit* u : bm->list_enemy_cmd) {
        u->gameObject()->AddComponent<Fog::Vision::Vision>()->SetVision(2, 50);
        auto* v = u->gameObject()->AddComponent<Fog::Vision::Visible>();
        v->player = 2;
        v->bounds = {50, 50};
        enemy.push_back(v);
    }
    ASSERT_FALSE(own.empty());
    ASSERT_FALSE(enemy.empty());
    // The components were only just added; the fog has to run with them before visible can be
    // judged.
    h.StepFrames(2);
    for (auto* v : own) EXPECT_TRUE(v->visible);
    for (auto* v : enemy) EXPECT_FALSE(v->visible);
    // Revealed: the enemy lights its own surroundings for the own side.
    enemy[0]->player = 3;
    // 3 is 1 | 2: the unit keeps the enemy's bit and gains the own side's. Body and observer both
    // change, because the cell's flags and the observed object's flags each take part in the test.
    enemy[0]->GetComponent<Fog::Vision::Vision>()->player = 3;
    h.StepFrames(2);
    EXPECT_TRUE(enemy[0]->visible);
}

}  // namespace
