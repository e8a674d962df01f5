#pragma once
// Automatic placement and orders, and the terrain rule every placement follows. The terrain rule
// and the random fitting tile are whole here; the choice of commanders by power, rating and level
// and the automatic orders come with auto play: until then SetAutoToTiles places the selected team
// in slot order and the order givers queue nothing.
#include "battle/HexTile.h"
#include "engine/core/Behaviour.h"

#include <string_view>
#include <vector>

struct Terrain_Info;
struct UserCharInven_Info;

namespace engine {
class RandomGenerator;
}

namespace battle {

class AutoSetter : public engine::Behaviour {
public:
    static constexpr int kMaxOwnUnits = 6;

    static AutoSetter* _Instance;

    // An automatic deployment is placing units one by one; the deployment buttons wait for it.
    bool isAuto = false;

    // "ab0001" land needs use_a, "ab0002" sea use_n, "ab0003" air use_af; any other property
    // stands nowhere.
    static bool CheckUseAbleTerrain(std::string_view property_id, const Terrain_Info* terrain);
    // Index in `tiles` of a uniformly random free tile whose terrain admits the property, -1 for none.
    static int GetRandomIndexByTiles(std::string_view property_id, const std::vector<HexTile*>& tiles,
                                     engine::RandomGenerator& random);
    static int GetRandomIndexByPropertyNTiles(std::string_view property_id, const std::vector<HexTile*>& tiles,
                                              engine::RandomGenerator& random) {
        return GetRandomIndexByTiles(property_id, tiles, random);
    }

    // Places the player's selected team on fitting free own tiles; returns how many were placed.
    int SetAutoToTiles(const std::vector<HexTile*>& tiles);
    // Places the given commanders, in order, on random fitting free tiles, at most six own units
    // in all; each placement records the commander's power.
    int SetAutoToTiles(const std::vector<HexTile*>& tiles, const std::vector<engine::Ref<UserCharInven_Info>>& commanders);
    // The commander of the candidates, in their order, who fits the tile's terrain; none when none
    // does. The choice by power, rating and level comes with auto play.
    engine::Ref<UserCharInven_Info> GetCharInvenAutoToTile(const HexTile* tile,
                                                          const std::vector<engine::Ref<UserCharInven_Info>>& candidates) const;
    void SetAutoAttack() {}
    void SetEnemyAutoAttack() {}

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace battle
