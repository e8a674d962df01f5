/*
 * Runs the union-battle requests as a chain of static callbacks, each handing the next one to the
 * server client. No object carries the progress: it lives in ServerData, so every step looks the
 * store up again and stops if what it needs has gone.
 */
#include "ui/UnionBattleLoad.h"

#include "data/ServerData.h"
#include "engine/core/Log.h"
#include "net/Server.h"
#include "ui/PanelManager.h"
#include "ui/PopupManager.h"
#include "ui/SideManager.h"

namespace {

constexpr int kCodeOk = 100;

// The store and the server client the chain runs on; null (logged) while either is missing.
Server* ChainServer(const char* step) {
    // Both are checked together, so callers may use ServerData::Instance unchecked once this
    // returns a server.
    if (Server::Instance && ServerData::Instance) return Server::Instance;
    engine::Log::Error("union battle load: no server or store at {}", step);
    return nullptr;
}

}  // namespace

void UnionBattleLoad::Start() {
    Server* server = ChainServer("the battle request");
    if (!server) return;
    ServerData* store = ServerData::Instance;
    if (!store->User) {
        engine::Log::Error("union battle load: no signed-in player");
        return;
    }
    server->RequestUBInfo(store->User->user_id, &UnionBattleLoad::SetUBInfo);
}

void UnionBattleLoad::SetUBInfo(const UBInfo_Rp& rp) {
    Server* server = ChainServer("the battle answer");
    if (!server) return;
    // Stored before the null test, so an answer without a battle also clears the previous one.
    ServerData::Instance->UB_Info = rp.data;
    if (!rp.data) {
        // Nothing to load: the map request would name no battle.
        if (PopupManager* popups = PopupManager::Instance) popups->OpenOneButtonAlert(kNoBattlePhrase, "");
        return;
    }
    server->RequestUBMapInfo(&UnionBattleLoad::SetUBMapInfo);
}

void UnionBattleLoad::SetUBMapInfo(const UBMapInfo_Rp& rp) {
    Server* server = ChainServer("the map answer");
    if (!server) return;
    ServerData* store = ServerData::Instance;
    store->List_UB_Tile_Info = rp.data;
    if (!store->UB_Info) return;  // the store was reloaded since the battle answer
    server->RequestUBAllTileInfo(store->UB_Info->battle_id, &UnionBattleLoad::SetUBAllTileInfo);
}

void UnionBattleLoad::SetUBAllTileInfo(const UBAllTileInfo_Rp& rp) {
    Server* server = ChainServer("the tile answer");
    if (!server) return;
    ServerData* store = ServerData::Instance;
    store->List_UB_Tile_User_Info = rp.data;
    store->List_UB_Tile_Change_Info = rp.change_data;
    // Without a player the chain ends here; the tile lists just stored remain.
    if (!store->User) return;
    server->RequestUBUserCharInfo(store->User->user_id, &UnionBattleLoad::SetUBCharInfo);
}

void UnionBattleLoad::SetUBCharInfo(const UBUserCharInfo_Rp& rp) {
    // Any code other than 100 leaves the stored commanders and attack count untouched, yet the
    // panel below still opens.
    if (ServerData* store = ServerData::Instance; store && rp.ErrorCode == kCodeOk) {
        store->List_UB_User_Char_Info = rp.data;
        store->UB_Attack_Count = rp.attack_count;
    }
    if (PanelManager* panels = PanelManager::Instance) panels->OpenUnionBattle();
    // Does nothing when no side is open, so callers other than the side panel can end here too.
    if (SideManager* sides = SideManager::Instance) sides->CloseSide();
}
