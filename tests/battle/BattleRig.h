#pragma once
// The battle's objects without its scene and without the step machine running: the controller is
// created past its first step, so its own start (which ends step None) is ignored, and a test
// drives the piece it examines.
#include "battle/AutoSetter.h"
#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_DataManager.h"
#include "battle/B_UIManager.h"
#include "battle/BattleUnit.h"
#include "battle/HexTileMap.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "tests/battle/BattleTables.h"

#include <gtest/gtest.h>

namespace battle_test {

// A result panel that only records what it was asked.
class RecordingResultPanel : public battle::IBattleResultPanel {
public:
    void Open(STATE state) override { opened.push_back(state); }
    bool IsShown() const override { return !opened.empty(); }
    std::vector<STATE> opened;
};

class BattleRig : public ::testing::Test {
protected:
    using Step = battle::B_Controller::Step;
    using Type = battle::B_Controller::Type;
    using Outcome = battle::B_Controller::Outcome;
    using Side = battle::Side;

    void SetUp() override {
        battle::B_Controller::SetNextSeed(7u);
        store = engine::GameObject::Create("Store")->AddComponent<ServerData>();
        FillStandardWorld(*store);
        root = engine::GameObject::Create("B_Controller");
        root->SetActive(false);
        controller = root->AddComponent<battle::B_Controller>();
        controller->cur_step = Step::SetCharacter;
        controller->_DataManager = data = root->AddComponent<battle::B_DataManager>();
        controller->_BattleManager = bm = root->AddComponent<battle::B_BattleManager>();
        controller->_AutoSetter = root->AddComponent<battle::AutoSetter>();
        ui = root->AddComponent<battle::B_UIManager>();
        ui->_HexTileMap = engine::GameObject::Create("HexTileMap", root->transform())->AddComponent<battle::HexTileMap>();
        controller->_UIManager = ui;
        controller->_ResultPanel = &panel;
        root->SetActive(true);
        h.Step();
    }
    void TearDown() override { battle::B_Controller::SetNextSeed(std::nullopt); }

    // The stage set-up and its map, with the neighbours linked.
    void BuildStage(const std::string& stage_id = "st0001") {
        data->SetStageInfo(stage_id);
        ui->SetTileMap(data->map_info);
        LinkNeighbours();
    }
    void BuildMap(std::vector<int> cells) {
        data->map_info = Row(MapRow("st_map", std::move(cells)));
        ui->SetTileMap(data->map_info);
        LinkNeighbours();
    }
    void LinkNeighbours() { h.StepSeconds(battle::HexTile::kLinkDelay + 0.1); }
    battle::HexTileMap& map() { return *ui->_HexTileMap; }
    battle::HexTile* Tile(int x, int y) { return map().GetHexTile(x, y); }

    // A unit of a side, alive or dead, in the battle manager's lists (no tile).
    battle::BattleUnit* AddUnit(Side side, bool dead) {
        auto* unit = engine::GameObject::Create("unit", root->transform())->AddComponent<battle::BattleUnit>();
        unit->side = side;
        unit->state = dead ? battle::BattleUnit::State::Dead : battle::BattleUnit::State::None;
        bm->AddUnit(unit);
        return unit;
    }

    engine::testing::Harness h;
    ServerData* store = nullptr;
    engine::GameObject* root = nullptr;
    battle::B_Controller* controller = nullptr;
    battle::B_DataManager* data = nullptr;
    battle::B_BattleManager* bm = nullptr;
    battle::B_UIManager* ui = nullptr;
    RecordingResultPanel panel;
};

}  // namespace battle_test
