#include "battle/B_BattleManager.h"

#include "battle/B_Controller.h"
#include "battle/B_DataManager.h"
#include "battle/BattleUnit.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace battle {

void B_BattleManager::AddUnit(BattleUnit* unit) {
    if (!unit) return;
    (unit->side == Side::Alians ? list_aliance_cmd : list_enemy_cmd).push_back(unit);
    list_all_cmd.push_back(unit);
}

void B_BattleManager::RemoveUnit(BattleUnit* unit) {
    for (auto* list : {&list_aliance_cmd, &list_enemy_cmd, &list_all_cmd}) {
        list->erase(std::remove(list->begin(), list->end(), unit), list->end());
    }
}

bool B_BattleManager::IsAlianceAllDead() const {
    return std::all_of(list_aliance_cmd.begin(), list_aliance_cmd.end(), [](const BattleUnit* u) { return u->IsDead(); });
}

bool B_BattleManager::IsEnemyAllDead() const {
    const bool alive =
        std::any_of(list_enemy_cmd.begin(), list_enemy_cmd.end(), [](const BattleUnit* u) { return !u->IsDead(); });
    if (alive) return false;
    const B_Controller* c = B_Controller::instance();
    const B_DataManager* data = c ? c->_DataManager : nullptr;
    return !(data && data->_QueRefugee && !data->_QueRefugee->empty());
}

void B_BattleManager::StartBattle() {
    if (playing_) return;
    playing_ = true;
    StartRoutine(PlayTurn(), "B_BattleManager.PlayTurn");
}

engine::Routine B_BattleManager::PlayTurn() {
    // Orders are fired here as the turn clock reaches them; an empty queue ends the turn at once.
    if (queued_orders > 0) engine::Log::Warning("{} queued orders wait for the turn playback", queued_orders);
    queued_orders = 0;
    // Orders left unplayed are dropped with the turn, and with them the counterattacks they held.
    for (const auto& order : list_battle) {
        if (order && order->Attacker) order->Attacker->WillCA = false;
    }
    list_battle.clear();
    for (BattleUnit* u : list_all_cmd) {
        if (!u->IsDead()) u->BuffFinish();
    }
    ++battle_turn;
    for (BattleUnit* u : list_all_cmd) {
        if (!u->IsDead()) u->BattleEnd();
    }
    co_await engine::WaitForSeconds(kTurnEndWait);
    playing_ = false;
    if (B_Controller* c = B_Controller::instance()) c->Next(B_Controller::Step::StartBattle);
}

}  // namespace battle
