/*
 * Turns a stage map record into cell objects and answers which playable tile stands at a column
 * and row. SetTileMap reads the record row by row, gives each non-empty entry an image and a
 * component by its type, and files playable tiles both by position and by side. Lookups consult
 * the same record again, so the record and the tile array must stay in step. The art switches go
 * through the side lists and leave decoration cells alone.
 */
#include "battle/HexTileMap.h"

#include "data/AmiscAssets.h"
#include "data/ServerData.h"
#include "data/StageTables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

namespace battle {

namespace {

// A linear search that returns the first match, or null when the id is unknown or no data store
// exists.
engine::Ref<Terrain_Info> Terrain(const std::string& id) {
    if (ServerData* store = ServerData::Instance) {
        for (const auto& t : store->List_Terrain) {
            if (t && t->id == id) return t;
        }
    }
    return nullptr;
}

}  // namespace

void HexTileMap::SetTileMap(const engine::Ref<StageMap_Info>& map) {
    map_ = map;
    // The old cells are only forgotten here, not destroyed. ClearTile finds them through list_obj,
    // so it has to run before a new map is set.
    list_obj.clear();
    list_aliance_tile.clear();
    list_enemy_tile.clear();
    const size_t cells = map ? map->tile_type_data.size() : 0;
    // Whole rows only: with a width of 9, 40 entries give 4 rows and the last 4 entries are
    // ignored. A null map gives height 0 and no cells.
    Height = Width > 0 ? static_cast<int>(cells / static_cast<size_t>(Width)) : 0;
    tiles_.assign(static_cast<size_t>(Width), std::vector<HexTile*>(static_cast<size_t>(std::max(Height, 0)), nullptr));
    if (Height < 1) return;
    for (int r = 0; r < Height; ++r) {
        for (int c = 0; c < Width; ++c) {
            const size_t index = static_cast<size_t>(r * Width + c);
            const int type = map->tile_type_data[index];
            if (type == 0) continue;
            // The terrain list may be shorter than the type list; cells beyond its end get an
            // empty id.
            const std::string terrainId = index < map->fd_id_data.size() ? map->fd_id_data[index] : std::string();
            engine::RectTransform* rect = engine::RectTransform::Create(fmt::format("Tile_{}_{}", c, r), transform());
            rect->SetSizeDelta({256, 256});
            // Rows go downwards, hence the minus. Column 2 of row 1 lies at x = 2 * 257 + 128 =
            // 642 and y = -192.5.
            rect->SetLocalPosition({kPitchX * static_cast<float>(c) + ((r & 1) ? kOddRowShift : 0.0f),
                                    -(static_cast<float>(r) * kPitchY), 0});
            if (_StandardTile) rect->SetParent(_StandardTile, true);
            engine::GameObject* cell = rect->gameObject();
            list_obj.push_back(cell);
            auto* image = cell->AddComponent<engine::Image>();
            image->SetAlphaHitTestMinimumThreshold(BaseHexTile::kAlphaHit);
            // Type 1 is decoration, 2 an own tile and 3 an enemy tile. Any other non-zero type
            // gets an image but no tile component.
            if (type == 1) {
                auto* base = cell->AddComponent<BaseHexTile>();
                base->_Image = image;
                if (auto terrain = Terrain(terrainId)) image->SetSprite(Define::Amisc::GetTileSprite(terrain->tile_img_name));
            } else if (type == 2 || type == 3) {
                auto* tile = cell->AddComponent<HexTile>();
                tile->_Image = image;
                const Side side = type == 2 ? Side::Alians : Side::Enemy;
                tile->SetInfo(this, HexTileInfo{c, r, side}, terrainId);
                (side == Side::Alians ? list_aliance_tile : list_enemy_tile).push_back(tile);
                tiles_[static_cast<size_t>(c)][static_cast<size_t>(r)] = tile;
            }
        }
    }
}

HexTile* HexTileMap::GetHexTile(int x, int y) const {
    // The bounds are tested before the index is formed; otherwise x = -1 in row 1 would read the
    // last entry of row 0.
    if (!map_ || x < 0 || y < 0 || x >= Width || y >= Height) return nullptr;
    // The same row-by-row index as in SetTileMap: (3,2) with a width of 9 is entry 21. The tile
    // array itself is indexed by column first.
    const size_t index = static_cast<size_t>(y * Width + x);
    if (index >= map_->tile_type_data.size()) return nullptr;
    const int type = map_->tile_type_data[index];
    if (type != 2 && type != 3) return nullptr;
    return tiles_[static_cast<size_t>(x)][static_cast<size_t>(y)];
}

// Listed row by row from the top, with the tiles of both sides mixed.
std::vector<HexTile*> HexTileMap::GetAllHexTiles() const {
    std::vector<HexTile*> all;
    for (int r = 0; r < Height; ++r) {
        for (int c = 0; c < Width; ++c) {
            if (HexTile* t = tiles_[static_cast<size_t>(c)][static_cast<size_t>(r)]) all.push_back(t);
        }
    }
    return all;
}

void HexTileMap::ShowEffectiveTileImage() {
    for (HexTile* t : list_enemy_tile) t->SetImageToEffective();
    for (HexTile* t : list_aliance_tile) t->SetImageToEffective();
}

void HexTileMap::ShowOriginTileImage() {
    for (HexTile* t : list_enemy_tile) t->SetImageToOrigin();
    for (HexTile* t : list_aliance_tile) t->SetImageToOrigin();
}

void HexTileMap::ClearTile() {
    for (engine::GameObject* go : list_obj) engine::Destroy(go);
    list_obj.clear();
}

}  // namespace battle
