#pragma once
// The cells of the battle map. Every created cell carries a BaseHexTile (its image, tint and
// pointer routing); the cells of the two deployment zones are HexTiles, which hold at most one
// unit, know their terrain and effect, link their neighbours as seen from their own side and
// answer the area queries of orders, skills and waves.
#include "battle/HexLoc.h"
#include "battle/Side.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/json/Types.h"
#include "engine/ui/EventInterfaces.h"

#include <memory>
#include <string>
#include <vector>

class Command_Info;
struct Enemy_Info;
struct PvpEnemy_Info;
struct Terrain_Info;
struct TerrainEffect_Info;
struct UserCharInven_Info;

namespace engine {
class Image;
class GameObject;
class Transform;
}  // namespace engine

namespace battle {

class EffectiveTile;

class BattleUnit;
class HexTileMap;

struct HexTileInfo {
    int x = 0;
    int y = 0;
    Side side = Side::Alians;
};

class BaseHexTile : public engine::Behaviour,
                    public engine::IPointerClickHandler,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    // The tint's strength when one is set.
    static constexpr float kTintFactor = 0.391f;
    // Touches pass through the hexagon's transparent corners to the neighbouring cell.
    static constexpr float kAlphaHit = 0.1f;

    engine::Image* _Image = nullptr;
    engine::Color tintColor{1, 1, 1, 1};
    // 0: no tint.
    float tintFactor = 0;

    void SetColor(engine::Color colour);
    // A second tint over a first turns the cell green.
    void AddColor(engine::Color colour);
    void ClearColor() { tintFactor = 0; }

    void OnPointerClick(engine::PointerEventData& e) override { Click(e); }
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    // A decoration cell clears the selection.
    virtual void Click(engine::PointerEventData& e);
};

class HexTile : public BaseHexTile {
public:
    // Seconds after the first activation at which the neighbours are linked.
    static constexpr float kLinkDelay = 1.0f;
    // Across the terrain-effect marker, in map units.
    static constexpr float kEffectiveSize = 96;

    int X = 0;
    int Y = 0;
    Side _Side = Side::Alians;
    bool isSet = false;
    engine::Ref<Terrain_Info> info;
    engine::Ref<TerrainEffect_Info> effect_info;
    HexTileMap* Map = nullptr;
    HexTile* left_tile = nullptr;
    HexTile* right_tile = nullptr;
    HexTile* back_left_tile = nullptr;
    HexTile* back_back_tile = nullptr;
    HexTile* back_right_tile = nullptr;
    HexTile* fwd_left_tile = nullptr;
    HexTile* fwd_right_tile = nullptr;
    std::vector<HexTile*> row_list_tile;
    // The terrain-effect marker, made on first need.
    EffectiveTile* _Effective = nullptr;
    BattleUnit* _command = nullptr;
    engine::Transform* parent = nullptr;
    int siblingindex = 0;

    HexLoc loc() const { return {X, Y}; }

    void SetInfo(HexTileMap* map, const HexTileInfo& tileInfo, const std::string& terrain_id);

    // Units on the tile; the unit lists of the battle manager follow.
    BattleUnit* Deploy(const engine::Ref<UserCharInven_Info>& char_inven, bool isSelect);
    BattleUnit* DeployEnemy(const engine::Ref<Enemy_Info>& enemy);
    BattleUnit* DeployPVPEnemy(const engine::Ref<PvpEnemy_Info>& pvp_enemy);
    // Takes the unit off; removing it from the battle manager's lists is the caller's task.
    void Release();

    void RefreshColor();
    void SetImageToOrigin();
    void SetImageToEffective();

    // Area queries, each a new list; `me` adds the tile itself last.
    std::vector<HexTile*> GetTileByAttackType(int attack_type);
    std::vector<HexTile*> GetSideTile(bool me);
    std::vector<HexTile*> GetFwdTile(bool me);
    std::vector<HexTile*> GetBackTile(bool me);
    std::vector<HexTile*> GetRoundTile(bool me);
    const std::vector<HexTile*>& GetRowTile() const { return row_list_tile; }

    void SetAllyNeighbours() { LinkNeighbours(Side::Alians); }
    void SetEnemyNeighbours() { LinkNeighbours(Side::Enemy); }
    HexTile* Neighbour(HexDir dir) const;

    void MoveParent(engine::Transform* to, engine::Transform* unitParent);
    void Back();

    void Start() override;

protected:
    void Click(engine::PointerEventData& e) override;

private:
    void LinkNeighbours(Side as);
    BattleUnit* Place(Side side, std::shared_ptr<Command_Info> info, bool isSelect);
    bool linked_ = false;
};

}  // namespace battle
