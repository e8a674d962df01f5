// Units in a battle under fog: each joins the fog with its own side's sight and body, the own
// side sees its units' ground and not a far enemy, and a hit opens the enemy to both sides.
#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "battle/BattleScene.h"
#include "battle/fog/Vision.h"
#include "battle/fog/VisionSystem.h"
#include "data/PlayerPrefsKey.h"
#include "tests/battle/BattleTables.h"
#include "tests/boot/StartFixture.h"
#include "units/Command.h"
#include "units/Damage_Info.h"

#include <cmath>

namespace {

using Step = battle::B_Controller::Step;
using Key = Define::PlayerPrefsKey;
using units::Command;
using Fog::Vision::Vision;
using Fog::Vision::Visible;

// Plays a stage through the real scene change, with automatic deployment, and looks at the fog
// parts the units carry. SetUp prepares the account, the world and the settings; Enter then picks
// the weather and runs until the first turn, so a test must call it before touching Battle().
// Players are numbered 1 for the own side and 2 for the enemy, and 3 stands for both together.
class FogUnits : public boot_test::StartFixture {
protected:
    void SetUp() override {
        StartFixture::SetUp();
        battle::BattleScene::Register();
        units::RegisterCommandMaker();
        // A fixed seed makes the battle repeatable. It is static, like the unit maker, so TearDown
        // resets both to keep them out of later tests.
        battle::B_Controller::SetNextSeed(5u);
        SignIn("u7");
        ServerData::Instance->User->current_fuel = 10;
        ServerData& store = *ServerData::Instance;
        battle_test::FillStandardWorld(store);
        // The own commanders drive tanks, so they are deployed as fighting units.
        store.List_User_Armory = engine::List<UserArmoryInven_Info>::Empty();
        for (const auto& c : store.List_User_Character) {
            UserArmoryInven_Info tank;
            // The offset gives the tank its own number, which armory_seq then points to: a
            // commander with seq 1 drives tank 101.
            tank.seq = c->seq + 100;
            tank.armory_id = "ar_tank";
            tank.level = 1;
            store.List_User_Armory.push_back(battle_test::Row(tank));
            c->armory_seq = tank.seq;
        }
        engine::Prefs::SetInt(Key::BattleAuto, 1);
        // The automatic placement is taken without the question.
        engine::Prefs::SetInt(Key::AutoDeploy, 1);
        engine::Prefs::SetInt(Key::BattleType, 0);
        engine::Prefs::SetString(Key::SelectStage, "st0001");
        // The answer has to be in place before Enter starts the scene change.
        server.SetAnswer("game/stage_start", R"({"ErrorCode":100,"msg":"success"})");
        engine::SceneManager::LoadScene("UIScene", engine::LoadSceneMode::Additive);
        h.Step();
    }
    void TearDown() override {
        battle::BattleUnit::SetMaker(nullptr);
        battle::B_Controller::SetNextSeed(std::nullopt);
        StartFixture::TearDown();
    }
    void Enter(const std::string& weather) {
        // Set before the change of scene, so that the battle is built with this weather: wt0003
        // brings fog, wt0001 does not.
        ServerData::Instance->List_Weather[0]->wt_id_2 = weather;
        auto* caller = engine::GameObject::Create("caller")->AddComponent<engine::Behaviour>();
        caller->StartRoutine(SceneLoader::Transition(1));
        // Battle() is null until the scene has made its controller, so it is tested first.
        // Reaching Targeting means the units have been deployed.
        ASSERT_TRUE(h.RunUntil([&] { return Battle() && Battle()->cur_step == Step::Targeting; }, 30, "the first turn"));
    }
    static battle::B_Controller* Battle() { return battle::B_Controller::instance(); }
    static std::vector<Command*> Side(const std::vector<battle::BattleUnit*>& list) {
        std::vector<Command*> out;
        // Units that are not Commands are dropped, since the fog fields used here belong to
        // Command.
        for (battle::BattleUnit* u : list)
            if (auto* c = dynamic_cast<Command*>(u)) out.push_back(c);
        return out;
    }
    // Whether the own side sees the ground under a unit now.
    static bool OwnSideSees(const Command& c) {
        // Goes from world position to grid to matrix cell and asks for player 1. This reads the
        // ground itself, apart from the visible flag on the unit's body.
        const Fog::Vision::VisionSystem* fog = Battle()->_UIManager->_VisionSystem;
        const auto cell = fog->GetMatrixPosition(fog->ToGrid(c.transform()->position()));
        return fog->_visionMatrix.IsVisible(1, cell.x, cell.y);
    }

    // Declared before its registration, so it is destroyed after it and the service never points
    // to a dead object.
    nettest::FakeBattleAlerts alerts;
    engine::ScopedService<net::BattleAlerts> alertsReg{&alerts};
};

TEST_F(FogUnits, OwnUnitsSeeTheirGroundAFarEnemyStaysHiddenAndAHitRevealsIt) {
    Enter("wt0003");
    ASSERT_TRUE(Battle()->_UIManager->FogOfWarOn());
    const auto own = Side(Battle()->_BattleManager->list_aliance_cmd);
    const auto enemy = Side(Battle()->_BattleManager->list_enemy_cmd);
    ASSERT_FALSE(own.empty());
    ASSERT_FALSE(enemy.empty());
    // The fog needs frames to work out sight before the matrix and the visible flags can be read.
    h.StepFrames(2);

    for (Command* c : own) {
        EXPECT_EQ(c->fog_player, 1);
        // Sight sits on the armour object, while the body that others see sits on the unit itself.
        auto* sight = c->_Armory_Obj->GetComponent<Vision>();
        ASSERT_NE(sight, nullptr);
        EXPECT_EQ(sight->player, 1);
        EXPECT_FLOAT_EQ(sight->range, 50);
        auto* body = c->GetComponent<Visible>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->player, 1);
        EXPECT_TRUE(OwnSideSees(*c)) << c->gameObject()->name();
        EXPECT_TRUE(body->visible);
    }
    // The enemy farthest from every own unit is out of the own side's sight.
    Command* far = nullptr;
    float farthest = 0;
    for (Command* e : enemy) {
        EXPECT_EQ(e->fog_player, 2);
        ASSERT_NE(e->GetComponent<Visible>(), nullptr);
        EXPECT_EQ(e->GetComponent<Visible>()->player, 2);
        float nearest = 1e9f;
        for (Command* c : own) {
            const auto d = e->transform()->position() - c->transform()->position();
            // An enemy counts by its closest own unit, measured in x and y only: distances 40 and
            // 90 count as 40, so one at 60 and 70 is farther.
            nearest = std::min(nearest, std::hypot(d.x, d.y));
        }
        if (nearest > farthest) farthest = nearest, far = e;
    }
    ASSERT_NE(far, nullptr);
    // Each body's footprint lies behind it, away from the other side.
    const float towardsEnemy = far->transform()->position().y - own[0]->transform()->position().y;
    // The product's sign compares directions whichever way the map runs: negative means the
    // footprint points away from the enemy, positive for the enemy means it points away from the
    // own side.
    EXPECT_LT(own[0]->GetComponent<Visible>()->_Pivot.y * towardsEnemy, 0);
    EXPECT_GT(far->GetComponent<Visible>()->_Pivot.y * towardsEnemy, 0);
    // If the enemy were already seen, the hit below would prove nothing.
    ASSERT_FALSE(OwnSideSees(*far)) << "the stage puts an enemy beyond the own side's sight";
    EXPECT_FALSE(far->GetComponent<Visible>()->visible);

    // A miss with 0 damage is enough to reveal the unit; being shot at is what counts.
    far->Hit(units::Damage_Info(units::Damage_Info::Type::Miss, nullptr, nullptr, 0));
    EXPECT_EQ(far->fog_player, 3);
    // The player numbers change at once within Hit, but visibility follows only after the frames
    // stepped below.
    EXPECT_EQ(far->_Armory_Obj->GetComponent<Vision>()->player, 3);
    h.StepFrames(2);
    EXPECT_TRUE(OwnSideSees(*far)) << "its sight now serves the own side too";
    EXPECT_TRUE(far->GetComponent<Visible>()->visible);
    EXPECT_TRUE(far->_Armory_Obj->GetComponent<Visible>()->visible);
}

TEST_F(FogUnits, WithoutFogUnitsGetNoFogParts) {
    Enter("wt0001");
    const auto own = Side(Battle()->_BattleManager->list_aliance_cmd);
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(own.empty());
    for (Command* c : own) {
        // Neither part is added in clear weather, so code that uses them must expect null.
        EXPECT_EQ(c->GetComponent<Visible>(), nullptr);
        EXPECT_EQ(c->_Armory_Obj->GetComponent<Vision>(), nullptr);
    }
}

}  // namespace
