// The battle scene started on its own, as `--scene TestBattle2` does: against the sample game it
// fetches the text table, signs a new guest up, loads the store and plays an automatic battle of
// the first country, paying its fuel at the stage start.
#include "app/GameSetup.h"
#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "battle/HexTile.h"
#include "battle/SideEnemyInfo.h"
#include "campaign/BattleStageMission.h"
#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "engine/prefs/Prefs.h"
#include "engine/settings/Settings.h"
#include "engine/testing/Harness.h"
#include "tools/server/RecordedServer.h"
#include "units/Command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using Key = Define::PlayerPrefsKey;
using Step = battle::B_Controller::Step;

const fs::path kAnswers = fs::path(GC_TESTDATA_DIR) / "sample-game";

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class BattleStandAloneTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/gameclient-battle-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        data = pattern;
        tools::RecordedServer::Config config;
        config.answersRoot = kAnswers;
        config.filesRoot = GC_SAMPLE_FILES;
        server = std::make_unique<tools::RecordedServer>(config);
        ASSERT_TRUE(server->Start());
        const std::string base = server->baseUrl();
        engine::Settings& s = engine::Settings::Global();
        s.Set("server.type", "0");
        s.Set("server.dev_url", base);
        s.Set("server.dev_notice_url", base + "files/notice/");
        s.Set("server.dev_shop_url", base + "files/shop/");
        std::string list = ReadText(kAnswers / "common" / "os_asset_download.json");
        const std::string recorded = "http://127.0.0.1:8080/";
        list.replace(list.find(recorded), recorded.size(), base);
        server->SetAnswer("common/os_asset_download", list);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    int Requests(const std::string& route) const {
        int n = 0;
        for (const auto& r : server->requests()) n += r.route == route ? 1 : 0;
        return n;
    }

    fs::path data;
    std::unique_ptr<tools::RecordedServer> server;
};

TEST_F(BattleStandAloneTest, SignsUpLoadsTheStoreAndPlaysAStageOfTheFirstCountry) {
    engine::testing::HarnessOptions options;
    options.dataFolder = data;
    engine::testing::Harness h(options);
    h.SetWallTimePerFrame(std::chrono::microseconds(500));
    engine::Prefs::SetInt(Key::BattleAuto, 1);
    // The automatic placement is taken without the question.
    engine::Prefs::SetInt(Key::AutoDeploy, 1);
    engine::Prefs::SetString(Key::SelectStage, "st0002");
    app::RegisterGame();
    engine::SceneManager::LoadScene("TestBattle2");
    const auto battle = [] { return battle::B_Controller::instance(); };
    ASSERT_TRUE(h.RunUntil([&] { return battle() && battle()->cur_step == Step::Targeting; }, 120, "the first turn"));

    EXPECT_EQ(Requests("common/info_localization"), 1);
    EXPECT_EQ(Requests("user/sign_up"), 1);
    EXPECT_EQ(Requests("game/stage_start"), 1);
    // The text table written on the way in reads back whole.
    size_t rows = 0;
    for (const auto& [kind, list] : ServerData::Instance->Dic_LocalizeInfo) rows += list.size();
    EXPECT_GT(rows, 0u);
    ServerData::Instance->Dic_LocalizeInfo.clear();
    ASSERT_TRUE(battle()->LoadLocalizeInfo());
    size_t reread = 0;
    for (const auto& [kind, list] : ServerData::Instance->Dic_LocalizeInfo) reread += list.size();
    EXPECT_EQ(reread, rows);
    ServerData* store = ServerData::Instance;
    ASSERT_TRUE(store && store->User);
    EXPECT_EQ(store->User->user_id, "u20001");
    EXPECT_EQ(store->User->current_fuel, 61 - 4) << "the sample player's fuel less the stage's";
    // The game's set-up gives the battle screen the board of the stage's star missions, filled on
    // the map step: st0002's first mission is to win within 6 turns.
    auto* missions = dynamic_cast<campaign::BattleStageMission*>(battle()->_UIManager->_BattleMission);
    ASSERT_NE(missions, nullptr);
    EXPECT_TRUE(missions->gameObject()->activeInHierarchy());
    const std::string first = missions->widgets._MissionContent[0]->text();
    EXPECT_NE(first.find('6'), std::string::npos) << first;
    EXPECT_EQ(first.find("{0}"), std::string::npos) << first;
    battle::B_BattleManager* bm = battle()->_BattleManager;
    EXPECT_EQ(bm->list_aliance_cmd.size(), 3u) << "the sample player's first team";
    EXPECT_EQ(bm->list_enemy_cmd.size(), 3u) << "the first wave of the stage";
    // The game's set-up gives the battle its units: live stats from the sample tables, on their tiles.
    for (battle::BattleUnit* unit : bm->list_all_cmd) {
        auto* command = dynamic_cast<units::Command*>(unit);
        ASSERT_NE(command, nullptr);
        EXPECT_GT(command->max_hp, 0) << command->CharId();
        EXPECT_FLOAT_EQ(command->command_stat.armory_stat.hp, command->max_hp) << command->CharId();
        EXPECT_TRUE(command->GetWeaponStat(0) || command->GetWeaponStat(1) || command->GetWeaponStat(2));
        ASSERT_NE(command->tile, nullptr);
        EXPECT_EQ(command->tile->_command, unit);
    }

    // Automatic orders on both sides fight it out before the turn limit.
    ASSERT_TRUE(h.RunUntil([&] { return battle()->outcome().has_value(); }, 400, "the outcome"));
    EXPECT_NE(battle()->outcome(), battle::IBattleResultPanel::STATE::draw);
    int fallen = 0;
    for (const battle::BattleUnit* unit : bm->list_all_cmd) fallen += unit->IsDead() ? 1 : 0;
    EXPECT_GT(fallen, 0);
    EXPECT_LE(bm->battle_turn, battle::B_Controller::kTurnLimit);

    // The enemy counter on the screen counted the stage's enemies and those that fell.
    const battle::SideEnemyInfo* counter = battle()->_UIManager->_SideEnemyInfo;
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->gameObject()->activeInHierarchy());
    EXPECT_GE(counter->_TotalCount, 3);
    int enemiesDown = 0;
    for (const battle::BattleUnit* unit : bm->list_enemy_cmd) enemiesDown += unit->IsDead() ? 1 : 0;
    EXPECT_GE(counter->_DeathCount, std::min(enemiesDown, counter->_TotalCount));
    EXPECT_LE(counter->_DeathCount, counter->_TotalCount);
}

}  // namespace
