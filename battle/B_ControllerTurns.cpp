// What changes the battle between the players' decisions: the enemy waves after the first with
// their reinforcement queue, the fog lifted for everyone late in the battle, the lightning planned
// for a thunder weather, and the weather, terrain and armory effects of each turn's end.
#include "battle/AutoSetter.h"
#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_DataManager.h"
#include "battle/B_UIManager.h"
#include "battle/BattleUnit.h"
#include "battle/HexTile.h"
#include "battle/HexTileMap.h"
#include "battle/SideEnemyInfo.h"
#include "data/AmiscStats.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace battle {

// Does nothing when the battle has no enemy counter on its screen, so the deployment code can call
// it without a test.
void B_Controller::CountComing() {
    SideEnemyInfo* counter = _UIManager ? _UIManager->_SideEnemyInfo : nullptr;
    if (!counter) return;
    counter->ReduceComing();
    counter->SetInfo();
}

void B_Controller::SetRefugee(int turn) {
    // The queue is made once and then kept, so enemies still waiting from earlier turns stay ahead
    // of this turn's. It is made even when the turn brings nobody, because TurnEnemyDeploy
    // dereferences it right after this call.
    if (!_DataManager->_QueRefugee) _DataManager->_QueRefugee.emplace();
    const std::vector<engine::Str>* ids = _DataManager->GetEnemyData(turn);
    if (!ids) return;
    for (size_t i = 0; i < ids->size(); ++i) {
        // The id "0" marks an empty place, but its index still counts: in a list of "0", an enemy
        // and "0", the one enemy is queued with location 1, the second enemy tile.
        if ((*ids)[i] == "0") continue;
        _DataManager->_QueRefugee->push_back(Enemy_Refugee{(*ids)[i], turn, static_cast<int>(i)});
    }
}

// Adds the turn's wave to the end of the queue, then works from the front until the queue is empty
// or the first enemy finds no place.
void B_Controller::TurnEnemyDeploy() {
    if (_BattleManager->battle_turn <= 1) return;
    SetRefugee(_BattleManager->battle_turn);
    const std::vector<HexTile*> tiles = _UIManager->_HexTileMap->GetHexTiles(Side::Enemy);
    auto& queue = *_DataManager->_QueRefugee;
    while (!queue.empty()) {
        // Taken as a copy, since pop_front destroys the entry.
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
            // When nothing around the tile can take the enemy, the loop stops instead of skipping
            // it. The enemy stays at the front and those behind it wait too, so the queue keeps
            // its order for the next turn.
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

// True means the entry is dealt with, not that a unit stands: an enemy dropped for its terrain
// also returns true. Both ways lower the counter once.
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
    // On a df0002 stage the unit is made from what HardMode() returns. The terrain was already
    // checked with the armory of the plain row.
    if (_DataManager->stage_info && _DataManager->stage_info->diff == "df0002") placed = row->HardMode();
    tile->DeployEnemy(placed);
    CountComing();
    return true;
}

// Used when the enemy's own tile is already set: it looks for a neighbouring tile instead. False
// leaves the enemy in the queue.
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
    // The draw comes from the battle's own random source, because the tile chosen changes the
    // battle and must come out the same when it is replayed from its seed.
    const int index =
        AutoSetter::GetRandomIndexByPropertyNTiles(armory ? armory->property_id : std::string(), candidates, random_);
    if (index < 0) return false;
    // Goes through SetDeployEnemy, so hard mode and the counter are handled there and must not be
    // repeated here.
    SetDeployEnemy(enemy_id, candidates[static_cast<size_t>(index)]);
    return true;
}


// ---------------------------------------------------------------- the fog lift

void B_Controller::SetVisionOpen(int turnCount) {
    // Acts on each call from that turn on, not just the first, so units that join later are
    // revealed as well. Called with 10, it does nothing on turn 9.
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
    // The time of the latest order bounds the strikes, so that none falls after the last order.
    for (const auto& order : bm.list_battle) last = std::max(last, order->time);
    for (BattleUnit* unit : bm.list_all_cmd) {
        // The chance is a percentage: at 30 a unit is struck when the draw is below 30, and at 0
        // no draw can strike. A struck unit takes a second draw for its time, so changing the
        // order of units or draws changes what a given seed produces.
        if (random_.Range(0.0f, 100.0f) >= chance) continue;
        // The earliest strike is at second 1. The inner max keeps the range valid when the last
        // order comes sooner: with a latest time of 0.4 the range is 1 to 1, and with 6 it is 1 to
        // 6.
        bm.list_tv.emplace_back(unit, random_.Range(1.0f, std::max(1.0f, last)), damage);
    }
}

// ---------------------------------------------------------------- the turn's end

namespace {

using Define::Amisc::CalcValue;
using Define::Amisc::GetLocalizedString;
using Define::Localized;

bool IsOwn(const BattleUnit& u) { return u.side == Side::Alians; }

// The terrain's flag for the commander's branch; other branches are not filtered.
bool TerrainActsOn(const Terrain_Info& t, std::string_view branch) {
    if (branch == "ab0001") return t.is_ef_a != 0;
    if (branch == "ab0002") return t.is_ef_n != 0;
    if (branch == "ab0003") return t.is_ef_af != 0;
    return true;
}

}  // namespace

void B_Controller::Ticker(std::string_view id, const std::vector<BroadCastParam>& params) {
    if (_UIManager && _UIManager->_BroadCast) _UIManager->_BroadCast->Call(id, params);
}

void B_Controller::ApplyTurnEndEffects() {
    // One list of tiles serves all the effects. The weather comes first, so a unit it kills is
    // already dead when the terrain step tests for that and gets no healing from it.
    const std::vector<HexTile*> tiles = _UIManager->_HexTileMap->GetAllHexTiles();
    if (const Weather_Info* w = _DataManager->weather_info.get()) {
        ApplyWeaterTurnEffect(tiles, w->wt_id_1, w->param_1);
        ApplyWeaterTurnEffect(tiles, w->wt_id_2, w->param_2);
        ApplyWeaterTurnEffect(tiles, w->wt_id_3, w->param_3);
    }
    ApplyTerrainTurnEffect(tiles);
    ApplySATurnEffect(tiles);
}

void B_Controller::ApplyWeaterTurnEffect(const std::vector<HexTile*>& tiles, std::string_view wt_id, int param) {
    // The caller passes all three weather slots without looking at them; slots with another effect
    // end here.
    if (wt_id != "wt0008") return;
    for (HexTile* tile : tiles) {
        BattleUnit* u = tile->_command;
        if (!u || u->IsDead()) continue;
        // The parameter is a percentage of the armory's hp, not of max_hp, which the healing below
        // uses: 5 with 1200 hp deals 60. The ticker is given the percentage, not the points lost.
        u->HitByTurn(static_cast<float>(param) * u->command_stat.armory_stat.hp * 0.01f);
        Ticker(IsOwn(*u) ? "no0013" : "no0017",
               {u->CharId().str(), param, GetLocalizedString(Localized::WEATHER_EFF, wt_id, false)});
    }
}

void B_Controller::ApplyTerrainTurnEffect(const std::vector<HexTile*>& tiles) {
    const int turn = _BattleManager->battle_turn;
    for (HexTile* tile : tiles) {
        BattleUnit* u = tile->_command;
        const TerrainEffect_Info* e = tile->effect_info.get();
        const Terrain_Info* t = tile->info.get();
        if (!u || u->IsDead() || !e || !t || e->st_id == "0" || e->is_turn != 1) continue;
        // The effect acts on turns divisible by its own turn value, so 3 acts on turns 3, 6 and 9.
        // Zero is tested first because the remainder by zero is undefined.
        if (e->turn == 0 || turn % e->turn != 0 || !TerrainActsOn(*t, u->Property().view())) continue;
        const std::string name = GetLocalizedString(Localized::TERRAIN_NAME, t->id.view(), false);
        if (e->st_id == "st0004") {
            float param = static_cast<float>(t->param);
            if (u->command_info) {
                // Each sa0017 is worked out from the parameter raised so far, so a second one
                // builds on the first.
                for (const auto& sa : u->command_info->list_sa_info)
                    if (sa && sa->id == "sa0017") param += CalcValue(1, sa->is_percent_1, sa->param1, param);
            }
            // The cast drops the fraction the abilities may have added: 12.5 goes in as 12.
            const float healed = CalcValue(e->is_add_type, t->is_percent, static_cast<int>(param), u->max_hp);
            u->RecorveryHP(healed);
            Ticker(IsOwn(*u) ? "no0012" : "no0016", {u->CharId().str(), healed, name});
        } else if (e->st_id == "st0012") {
            for (int i = 0; i < 3; ++i) {
                // Weapon slots without a stat are passed over, and each amount is worked out from
                // that slot's own max_ammo.
                if (u->GetWeaponStat(i)) u->RecorveryAmmo(i, CalcValue(e->is_add_type, t->is_percent, t->param, u->max_ammo[static_cast<size_t>(i)]));
            }
            // Only the player's own units are announced, though units of both sides are
            // resupplied.
            if (IsOwn(*u)) Ticker("no0014", {u->CharId().str(), name});
            u->AmmoText();
        }
    }
}

void B_Controller::ApplySATurnEffect(const std::vector<HexTile*>& tiles) {
    const int turn = _BattleManager->battle_turn;
    for (HexTile* tile : tiles) {
        BattleUnit* u = tile->_command;
        if (!u || !u->command_info) continue;
        // Loops over a copy of the ability list, so a change to the unit's list during the effects
        // cannot invalidate the loop.
        for (const auto& sa : std::vector(u->command_info->list_sa_info.begin(), u->command_info->list_sa_info.end())) {
            if (!sa) continue;
            // Healing runs on even turns and resupply on multiples of 5, so on turn 10 a unit with
            // both kinds of ability does both.
            const bool heal = (sa->id == "sa0020" || sa->id == "sa0021") && turn % 2 == 0;
            const bool ammo = sa->id == "sa0022" && turn % 5 == 0;
            if (!heal && !ammo) continue;
            const std::string name = GetLocalizedString(Localized::AR_SA, sa->id.view(), false);
            // Only healing reads the branch: sa0020 heals ab0001 and sa0021 heals ab0003. For
            // sa0022 the value is not used.
            const std::string_view branch = sa->id == "sa0020" ? "ab0001" : "ab0003";
            for (HexTile* round : tile->GetRoundTile(false)) {
                BattleUnit* n = round->_command;
                if (!n) continue;
                if (heal) {
                    if (n->Property() != branch) continue;
                    // Measured by the neighbour's max_hp, not by that of the unit with the
                    // ability. Nothing marks a unit as healed, so two such units beside it heal it
                    // twice.
                    const float healed = CalcValue(1, sa->is_percent_1, sa->param1, n->max_hp);
                    n->RecorveryHP(healed);
                    Ticker(IsOwn(*n) ? "no0012" : "no0016", {n->CharId().str(), healed, name});
                } else {
                    for (int i = 0; i < 3; ++i) {
                        if (n->GetWeaponStat(i))
                            n->RecorveryAmmo(i, CalcValue(1, sa->is_percent_1, sa->param1, n->max_ammo[static_cast<size_t>(i)]));
                    }
                    if (IsOwn(*n)) Ticker("no0014", {n->CharId().str(), name});
                    n->AmmoText();
                }
            }
        }
    }
}

}  // namespace battle
