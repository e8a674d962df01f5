#include "battle/B_UIManager.h"

#include "battle/BattleUnit.h"
#include "battle/HexTile.h"
#include "battle/fog/VisionSystem.h"
#include "data/StageTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "net/Services.h"

namespace battle {

void B_UIManager::SetWeather(const engine::Ref<Weather_Info>& weather_info) {
    weather = weather_info;
    if (!weather) return;
    SetWE(weather->wt_id_1);
    SetWE(weather->wt_id_2);
    SetWE(weather->wt_id_3);
}

void B_UIManager::SetWE(const std::string& weather_id) {
    if (!_VisionSystem) return;
    if (weather_id == "wt0003") {
        _VisionSystem->gameObject()->SetActive(true);
        _VisionSystem->SetFog();
    } else if (weather_id == "wt0011") {
        _VisionSystem->gameObject()->SetActive(true);
        _VisionSystem->SetNight();
    }
}

bool B_UIManager::FogOfWarOn() const { return _VisionSystem && _VisionSystem->gameObject()->activeInHierarchy(); }

void B_UIManager::SetTileMap(const engine::Ref<StageMap_Info>& map_info) {
    if (!_HexTileMap) return;
    _HexTileMap->_StandardTile = _StandardTile;
    _HexTileMap->SetTileMap(map_info);
}

BattleUnit* B_UIManager::InstantiateCommand(Side side) { return BattleUnit::Make(side, _UnitLayer ? _UnitLayer : transform()); }

void B_UIManager::SelectTile(HexTile* tile) {
    select_tile = tile;
    RefreshAllTileColors();
}

void B_UIManager::DeselectTile() {
    select_tile = nullptr;
    RefreshAllTileColors();
}

void B_UIManager::ShowDeployPop(float) {
    deployPopAsked = true;
    engine::Log::Warning("the deployment popup is not in this build: deploy with the automatic toggle");
}

void B_UIManager::ShowBattleReadyPop(float) { readyPopAsked = true; }

bool B_UIManager::OpenAlert(const std::string& phrase, const std::string& msg) {
    net::BattleAlerts* alerts = net::Service<net::BattleAlerts>::Require("the battle's alert");
    if (!alerts) return false;
    alerts->OpenOneButtonAlert(phrase, msg);
    return true;
}

bool B_UIManager::AlertClosed() const {
    net::BattleAlerts* alerts = net::Service<net::BattleAlerts>::Get();
    return !alerts || alerts->OneButtonAlertAnswer() != 0;
}

void B_UIManager::RefreshAllTileColors() {
    if (!_HexTileMap) return;
    for (HexTile* t : _HexTileMap->GetAllHexTiles()) t->RefreshColor();
}

}  // namespace battle
