// What changes the battle between the players' decisions: the enemy waves after the first with
// their reinforcement queue, the fog lifted for everyone late in the battle, and the lightning
// planned for a thunder weather.
#include "battle/AutoSetter.h"
#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_DataManager.h"
#include "battle/B_UIManager.h"
#include "battle/BattleUnit.h"
#include "battle/HexTile.h"
#include "battle/HexTileMap.h"
#include "battle/SideEnemyInfo.h"
#include "data/ServerData.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace battle {

void B_Controller::CountComing() {
    SideEnemyInfo* counter = _UIManager ? _UIManager->_SideEnemyInfo : nullptr;
    if (!counter) return;
    counter->ReduceComing();
    counter->SetInfo();
}

void B_Controller::SetRefugee(int turn) {
    if (!_DataManager->_QueRefugee) _DataManager->_QueRefugee.emplace();
    const std::vector<engine::Str>* ids = _DataManager->GetEnemyData(turn);
    if (!ids) return;
    for (size_t i = 0; i < ids->size(); ++i) {
        if ((*ids)[i] == "0") continue;
        _DataManager->_QueRefugee->push_back(Enemy_Refugee{(*ids)[i], turn, static_cast<int>(i)});
    }
}

void B_Controller::TurnEnemyDeploy() {
    if (_BattleManager->battle_turn <= 1) return;
    SetRefugee(_BattleManager->battle_turn);
    const std::vector<HexTile*> tiles = _UIManager->_HexTileMap->GetHexTiles(Side::Enemy);
    auto& queue = *_DataManager->_QueRefugee;
    while (!queue.empty()) {
        const Enemy_Refugee waiting = queue.front();
        if (waiting.location < 0 || static_cast<size_t>(waiting.location) >= tiles.size()) {
            // An entry past the enemy tiles has no tile to come to; left queued it would hold the
            // queue, and the battle's win, for ever.
            engine::Log::Warning("wave enemy {} of turn {} names enemy tile {} of {}; it never comes", waiting.id,
                                 waiting.turn, waiting.location, tiles.size());
            queue.pop_front();
            continue;
        }
        HexTile* tile = tiles[static_cast<size_t>(waiting.location)];
        if (tile->isSet) {
            if (!SetDeployEnemyRoundOnly(waiting.id, tile)) break;
        } else {
            SetDeployEnemy(waiting.id, tile);
        }
        queue.pop_front();
    }
}

bool B_Controller::SetDeployEnemy(const std::string& enemy_id, HexTile* tile) {
    if (enemy_id.empty()) return false;
    return DeployWaveEnemy(B_DataManager::FindEnemy(enemy_id), tile);
}

bool B_Controller::DeployWaveEnemy(const engine::Ref<Enemy_Info>& row, HexTile* tile) {
    if (!row || !tile) return false;
    engine::Ref<Armory_Info> armory = B_DataManager::FindArmory(row->armory_id);
    // An enemy that may not stand on its tile's terrain is dropped: it never comes, so the
    // counter no longer waits for it either.
    if (!AutoSetter::CheckUseAbleTerrain(armory ? armory->property_id : std::string(), tile->info.get())) {
        CountComing();
        return true;
    }
    engine::Ref<Enemy_Info> placed = row;
    if (_DataManager->stage_info && _DataManager->stage_info->diff == "df0002") placed = row->HardMode();
    tile->DeployEnemy(placed);
    CountComing();
    return true;
}

bool B_Controller::SetDeployEnemyRoundOnly(const std::string& enemy_id, HexTile* tile) {
    if (enemy_id.empty() || !tile) return false;
    engine::Ref<Enemy_Info> row = B_DataManager::FindEnemy(enemy_id);
    if (!row) return false;
    engine::Ref<Armory_Info> armory = B_DataManager::FindArmory(row->armory_id);
    // Only the enemy's own zone: at the zone's border the ring also holds own tiles.
    std::vector<HexTile*> candidates;
    for (HexTile* t : tile->GetRoundTile(false)) {
        if (t->_Side == Side::Enemy) candidates.push_back(t);
    }
    const int index =
        AutoSetter::GetRandomIndexByPropertyNTiles(armory ? armory->property_id : std::string(), candidates, random_);
    if (index < 0) return false;
    SetDeployEnemy(enemy_id, candidates[static_cast<size_t>(index)]);
    return true;
}


// ---------------------------------------------------------------- the fog lift

void B_Controller::SetVisionOpen(int turnCount) {
    if (_BattleManager->battle_turn < turnCount) return;
    for (BattleUnit* unit : _BattleManager->list_all_cmd) unit->RevealToAll();
}

// ---------------------------------------------------------------- thunder

void B_Controller::SetThunderAttack() {
    const std::optional<std::string> id = _DataManager->GetThunderID();
    if (!id || id->empty()) return;
    B_BattleManager& bm = *_BattleManager;
    // Strikes fall within the turn's orders; a turn without orders has no second to strike at.
    if (bm.list_battle.empty()) return;
    const float chance = _DataManager->GetThunderRate();
    const float damage = B_DataManager::ThunderDamage(*id);
    float last = 0;
    for (const auto& order : bm.list_battle) last = std::max(last, order->time);
    for (BattleUnit* unit : bm.list_all_cmd) {
        if (random_.Range(0.0f, 100.0f) >= chance) continue;
        bm.list_tv.emplace_back(unit, random_.Range(1.0f, std::max(1.0f, last)), damage);
    }
}

}  // namespace battle
