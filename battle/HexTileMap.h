#pragma once
// The battle map: builds the cells of a stage map record row by row, keeps the playable tiles in
// a column-and-row array and in one list per side, and switches all tiles' art at once.
#include "battle/HexLoc.h"
#include "battle/HexTile.h"
#include "battle/Side.h"
#include "engine/core/Behaviour.h"
#include "engine/json/Types.h"

#include <vector>

struct StageMap_Info;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace battle {

class HexTileMap : public engine::Behaviour {
public:
    // Cell pitch in map units: 256-unit hexagons, odd rows shifted by half a cell.
    static constexpr float kPitchX = 257;
    static constexpr float kOddRowShift = 128;
    static constexpr float kPitchY = 256 * 0.75195f;

    int Width = 9;
    int Height = 0;
    // Where the cells go once made (the battle UI's tile layer); the map itself when none.
    engine::Transform* _StandardTile = nullptr;
    std::vector<engine::GameObject*> list_obj;
    std::vector<HexTile*> list_aliance_tile;
    std::vector<HexTile*> list_enemy_tile;

    // Builds the grid from a record of Width entries per row; Height follows from its size.
    void SetTileMap(const engine::Ref<StageMap_Info>& map);
    HexTile* GetHexTile(int x, int y) const;
    HexTile* GetHexTile(HexLoc l) const { return GetHexTile(l.x, l.y); }
    const std::vector<HexTile*>& GetHexTiles(Side side) const {
        return side == Side::Enemy ? list_enemy_tile : list_aliance_tile;
    }
    std::vector<HexTile*> GetAllHexTiles() const;
    const std::vector<engine::GameObject*>& GetAllTileObjects() const { return list_obj; }
    void ShowEffectiveTileImage();
    void ShowOriginTileImage();
    void ClearTile();
    const engine::Ref<StageMap_Info>& map_info() const { return map_; }

private:
    engine::Ref<StageMap_Info> map_;
    // [column][row]
    std::vector<std::vector<HexTile*>> tiles_;
};

}  // namespace battle
