#pragma once
// A whole stage battle without its screen: the standard world given weapons, armour and damage
// factors, the first wave placed, the player's commanders placed by the automatic deployment, and
// the step machine run from the first turn to its outcome with the automatic orders of both sides.
// The tests and the battle benchmark drive it frame by frame on their own clocks.
#include "battle/AutoSetter.h"
#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_DataManager.h"
#include "battle/B_UIManager.h"
#include "battle/BattleResult.h"
#include "battle/HexTile.h"
#include "battle/HexTileMap.h"
#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "tests/battle/BattleTables.h"
#include "units/Command.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace battle_sim {

using battle_test::Row;

// Weapons, armour and the damage model's named rows on top of the standard world; the player's
// two commanders get a tank each.
inline void FillBattleWorld(ServerData& store) {
    battle_test::FillStandardWorld(store);
    battle_test::DistinctArmedTeam(store, 1000);
    store.List_Weapon = engine::List<Weapon_Info>::Empty();
    auto weapon = [&](const char* id, const char* type, int atk, int hit, int cri, float speed, int ammo, int turn) {
        Weapon_Info w;
        w.id = id;
        w.wp_type_id = type;
        w.atk = atk;
        w.hit = hit;
        w.cri = cri;
        w.speed = speed;
        w.ammo_ea = ammo;
        w.turn = turn;
        w.size = 1;
        w.muzzle_ea = 1;
        w.detail = "dt_20001";
        store.List_Weapon.push_back(Row(w));
    };
    weapon("wp_gun", "wt0001", 40, 60, 10, 3, 20, 0);
    weapon("wp_missile", "wt0003", 70, 45, 5, 6, 3, 1);
    store.List_WeaponType = engine::List<WeaponType_Info>::Empty();
    for (auto [id, shape] : {std::pair{"wt0001", 1}, {"wt0002", 1}, {"wt0003", 3}, {"wt0004", 2}}) {
        WeaponType_Info t;
        t.id = id;
        t.atk_type = shape;
        store.List_WeaponType.push_back(Row(t));
    }
    for (auto& armory : store.List_Armory) {
        armory->hp = 400;
        armory->def = 20;
        armory->avoid = 15;
        armory->wp_id_1 = "wp_gun";
        armory->wp_id_2 = "wp_missile";
    }
    store.List_DamageFactor = engine::List<DamageFactor_Info>::Empty();
    auto factor = [&](const char* name, float value) {
        DamageFactor_Info f;
        f.name = name;
        f.value = value;
        store.List_DamageFactor.push_back(Row(f));
    };
    factor("n1", 1);
    factor("n2", 20);
    factor("n3", 1);
    factor("n4", 1);
    for (auto [type, lo, hi] : {std::tuple{"wt0001", 0.8f, 1.2f}, {"wt0002", 0.9f, 1.1f}, {"wt0003", 0.7f, 1.3f},
                                {"wt0004", 0.5f, 1.5f}}) {
        factor((std::string(type) + "_min").c_str(), lo);
        factor((std::string(type) + "_max").c_str(), hi);
    }
    store.List_User_Armory = engine::List<UserArmoryInven_Info>::Empty();
    for (auto& commander : store.List_User_Character) {
        UserArmoryInven_Info a;
        a.seq = commander->armory_seq;
        a.armory_id = "ar_tank";
        a.level = 1;
        store.List_User_Armory.push_back(Row(a));
    }
    // Commanders stand at level 1 of a grade the tables do not name; the stats leave it out.
    store.List_Skill = engine::List<Skill_Info>::Empty();
}

// The nearest living unit of the other side, the earlier in its list on a tie.
inline battle::BattleUnit* Nearest(const battle::BattleUnit& from, const std::vector<battle::BattleUnit*>& others) {
    battle::BattleUnit* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (battle::BattleUnit* u : others) {
        if (u->IsDead() || !u->tile || !from.tile) continue;
        // Odd rows sit half a cell to the right.
        const float dx = (u->tile->X + 0.5f * (u->tile->Y & 1)) - (from.tile->X + 0.5f * (from.tile->Y & 1));
        const float dy = static_cast<float>(u->tile->Y - from.tile->Y);
        const float d = dx * dx + dy * dy;
        if (d < bestDistance) {
            bestDistance = d;
            best = u;
        }
    }
    return best;
}

class QuietResultPanel : public battle::IBattleResultPanel {
public:
    void Open(STATE state) override { opened = state; }
    bool IsShown() const override { return opened.has_value(); }
    std::optional<STATE> opened;
};

// One battle on the running App: build, then advance frames until Done().
class HeadlessBattle {
public:
    using Step = battle::B_Controller::Step;

    explicit HeadlessBattle(uint32_t seed) {
        units::RegisterCommandMaker();
        units::Command::ResetStaticParams();
        battle::B_BattleManager::battle_time = 0;
        engine::Prefs::SetInt(Define::PlayerPrefsKey::BattleSpeed, 2);
        engine::Prefs::SetInt(Define::PlayerPrefsKey::BattleAuto, 1);
        battle::B_Controller::SetNextSeed(seed);
        storeObject = engine::GameObject::Create("Store");
        store = storeObject->AddComponent<ServerData>();
        FillBattleWorld(*store);
        root = engine::GameObject::Create("B_Controller");
        root->SetActive(false);
        controller = root->AddComponent<battle::B_Controller>();
        controller->cur_step = Step::CalcStat;
        controller->_DataManager = data = root->AddComponent<battle::B_DataManager>();
        controller->_BattleManager = bm = root->AddComponent<battle::B_BattleManager>();
        controller->_AutoSetter = root->AddComponent<battle::AutoSetter>();
        ui = root->AddComponent<battle::B_UIManager>();
        ui->_HexTileMap = engine::GameObject::Create("HexTileMap", root->transform())->AddComponent<battle::HexTileMap>();
        controller->_UIManager = ui;
        controller->_ResultPanel = &panel;
        controller->is_auto = true;
        root->SetActive(true);
        data->SetStageInfo("st0001");
        ui->SetTileMap(data->map_info);
    }
    ~HeadlessBattle() {
        battle::B_Controller::SetStepObserver(nullptr);
        battle::B_Controller::SetNextSeed(std::nullopt);
        battle::BattleUnit::SetMaker(nullptr);
        engine::Destroy(root);
        engine::Destroy(storeObject);
    }

    // Once the map's neighbours are linked (a moment after the map is built): the first wave and
    // the automatic deployment; once it has placed the team, their start effects and the first
    // turn.
    void Begin() {
        const auto enemyTiles = ui->_HexTileMap->GetHexTiles(battle::Side::Enemy);
        const auto& wave = *data->GetEnemyData(1);
        for (size_t i = 0; i < enemyTiles.size() && i < wave.size(); ++i) {
            if (wave[i] == "0") continue;
            for (const auto& row : store->List_Enemy)
                if (row->id == wave[i]) enemyTiles[i]->DeployEnemy(row);
        }
        controller->_AutoSetter->SetAutoToTiles(ui->_HexTileMap->GetHexTiles(battle::Side::Alians));
        controller->StartRoutine(AfterDeployment(), "HeadlessBattle.AfterDeployment");
    }

    bool Done() const { return panel.opened.has_value(); }

    engine::Routine AfterDeployment() {
        auto deployed = engine::WaitUntil([this] { return !controller->_AutoSetter->Deploying(); });
        co_await deployed;
        for (battle::HexTile* tile : ui->_HexTileMap->GetAllHexTiles()) {
            if (!tile->_command) continue;
            if (data->weather_info) tile->_command->ApplyWeaterEffect(*data->weather_info);
            tile->_command->ApplyTerrainEffect(tile->info.get(), tile->effect_info.get());
            tile->_command->ApplaySAInitEffect();
        }
        controller->is_auto = true;
        controller->SetStep(Step::Targeting);
        begun = true;
    }

    // The final state: turn, outcome, gauges and every unit's state, HP, ammunition and counters.
    uint64_t Hash() const {
        uint64_t h = 1469598103934665603ull;
        auto mix = [&h](const void* p, size_t n) {
            const auto* b = static_cast<const unsigned char*>(p);
            for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
        };
        auto mixInt = [&](int v) { mix(&v, sizeof v); };
        auto mixFloat = [&](float v) { mix(&v, sizeof v); };
        mixInt(bm->battle_turn);
        mixInt(panel.opened ? static_cast<int>(*panel.opened) : -1);
        mixInt(bm->SkillPoint_Aliance);
        mixInt(bm->SkillPoint_Enemy);
        for (const battle::BattleUnit* u : bm->list_all_cmd) {
            mixInt(static_cast<int>(u->state));
            mixFloat(u->command_stat.armory_stat.hp);
            for (int i = 0; i < 3; ++i) mixFloat(u->GetWeaponStat(i) ? u->GetWeaponStat(i)->ammo : -1);
            mixInt(u->kill_count);
            mixInt(u->attack_count);
            mixInt(u->attack_Amount);
        }
        return h;
    }

    engine::GameObject* storeObject = nullptr;
    ServerData* store = nullptr;
    engine::GameObject* root = nullptr;
    battle::B_Controller* controller = nullptr;
    battle::B_DataManager* data = nullptr;
    battle::B_BattleManager* bm = nullptr;
    battle::B_UIManager* ui = nullptr;
    QuietResultPanel panel;
    bool begun = false;
};

}  // namespace battle_sim
