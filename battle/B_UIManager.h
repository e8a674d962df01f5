#pragma once
// The battle screen's side of the step machine: the canvas with its tile and unit layers, the map,
// the weather, the tile selection and the battle alert. The battle HUD, deployment and order
// popups come with the battle UI; until then their openers only record that they were asked.
#include "battle/HexTileMap.h"
#include "battle/Side.h"
#include "engine/core/Behaviour.h"
#include "engine/json/Types.h"

#include <string>

struct Weather_Info;
struct StageMap_Info;

namespace engine {
class Transform;
}

namespace Fog::Vision {
class VisionSystem;
}

namespace battle {

class BattleUnit;
class BroadCast;
class HexTile;

class B_UIManager : public engine::Behaviour {
public:
    engine::Transform* _StandardTile = nullptr;
    engine::Transform* _UnitLayer = nullptr;
    HexTileMap* _HexTileMap = nullptr;
    engine::Ref<Weather_Info> weather;
    HexTile* select_tile = nullptr;
    // A long press is under way: clicks on tiles are ignored.
    bool isLong = false;
    // What the popups of the battle UI were asked to do, for the screens that come with it.
    bool deployPopAsked = false;
    bool readyPopAsked = false;

    // The fog of war: in force exactly while its object is shown (fog and night weathers).
    Fog::Vision::VisionSystem* _VisionSystem = nullptr;
    // The battle ticker; none in a battle built without its screen.
    BroadCast* _BroadCast = nullptr;

    void SetWeather(const engine::Ref<Weather_Info>& weather_info);
    // The look of one of the record's three weathers.
    void SetWE(const std::string& weather_id);
    bool FogOfWarOn() const;
    void SetTileMap(const engine::Ref<StageMap_Info>& map_info);
    BattleUnit* InstantiateCommand(Side side);
    void SelectTile(HexTile* tile);
    void DeselectTile();
    void ShowDeployPop(float delay);
    void ShowBattleReadyPop(float delay);
    // The battle's one-button alert (the phrase is a text key); false when nobody can show it.
    bool OpenAlert(const std::string& phrase, const std::string& msg);
    // The alert is answered, or there is none to wait for.
    bool AlertClosed() const;
    void RefreshAllTileColors();
};

}  // namespace battle
