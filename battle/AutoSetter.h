#pragma once
// Automatic play: the placement of the player's commanders (best power, rating and level first,
// each on the best free tile its branch may stand on), the terrain rule every placement follows,
// and the orders of every unit that nobody commands by hand (the own side under auto play, the
// enemy side always).
#include "battle/HexTile.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string_view>
#include <vector>

struct Terrain_Info;
struct TerrainEffect_Info;
struct UserCharInven_Info;
struct Character_Info;
struct Skill_Info;

namespace engine {
class RandomGenerator;
}

namespace battle {

class BattleUnit;
struct Battle_Info;

class AutoSetter : public engine::Behaviour {
public:
    static constexpr int kMaxOwnUnits = 6;
    // Game seconds between two automatic placements.
    static constexpr float kPlaceWait = 0.15f;
    // The share of turns in which a usable skill is ordered automatically.
    static constexpr float kSkillChance = 0.2f;

    static AutoSetter* _Instance;

    struct CharacterGroup {
        engine::Ref<UserCharInven_Info> _CharInven;
        engine::Ref<Character_Info> _CharInfo;
    };

    // A given-list deployment is placing units one by one; the deployment buttons wait for it.
    // Cleared whenever that routine stops, ended or cut short.
    bool isAuto = false;
    engine::RoutineHandle co_autotile;

    // "ab0001" land needs use_a, "ab0002" sea use_n, "ab0003" air use_af; any other property
    // stands nowhere.
    static bool CheckUseAbleTerrain(std::string_view property_id, const Terrain_Info* terrain);
    static bool CheckPositiveTerrainEff(const TerrainEffect_Info* effect);
    static bool CheckNegativeTerrainEff(const TerrainEffect_Info* effect);
    // The owned armory holds, unlocked, the ability that the terrain effect favours.
    static bool CheckHadDeploySAByTE(int armory_seq, std::string_view effect_id);
    // Index in `tiles` of a uniformly random free tile whose terrain admits the property, -1 for none.
    static int GetRandomIndexByTiles(std::string_view property_id, const std::vector<HexTile*>& tiles,
                                     engine::RandomGenerator& random);
    static int GetRandomIndexByPropertyNTiles(std::string_view property_id, const std::vector<HexTile*>& tiles,
                                              engine::RandomGenerator& random) {
        return GetRandomIndexByTiles(property_id, tiles, random);
    }
    // Commanders with a row, by power (highest first), rating id (ascending), level (highest
    // first), the source order on a tie; `armed_only` leaves out those without an armory.
    static std::vector<CharacterGroup> SortedGroups(const std::vector<engine::Ref<UserCharInven_Info>>& source,
                                                    bool armed_only);

    // The whole inventory, after clearing the own side: the step machine's and the top bar's
    // automatic deployment.
    void SetAutoToTiles(const std::vector<HexTile*>& tiles);
    // The given commanders, next to those already standing: the deployment panel and the saved
    // teams.
    void SetAutoToTiles(const std::vector<HexTile*>& tiles, const std::vector<engine::Ref<UserCharInven_Info>>& commanders);
    bool Deploying() const { return IsRunning(co_autotile); }
    // The best commander of the list whose branch may stand on the tile; none when none may.
    engine::Ref<UserCharInven_Info> GetCharInvenAutoToTile(const HexTile* tile,
                                                          const std::vector<engine::Ref<UserCharInven_Info>>& candidates) const;
    void SetDeploy(HexTile* tile, const engine::Ref<UserCharInven_Info>& char_inven);

    // --- orders ---
    void SetAutoAttack();
    void SetEnemyAutoAttack();
    std::shared_ptr<Battle_Info> SetAutoSkillToEnemy(BattleUnit& unit, const std::vector<BattleUnit*>& targets);
    std::shared_ptr<Battle_Info> SetAutoStandardToEnemy(BattleUnit& unit, const std::vector<BattleUnit*>& targets);
    std::shared_ptr<Battle_Info> SetAutoSkill(BattleUnit& unit, const std::vector<BattleUnit*>& candidates);
    std::shared_ptr<Battle_Info> SetAutoStandardAttack(BattleUnit& unit, const std::vector<BattleUnit*>& candidates);
    // The weapon slot to fire: the slots holding a weapon in a random order, the first that can.
    static int GetUseAbleWeaponIndex(const BattleUnit& unit, engine::RandomGenerator& random);
    static int GetRandomIndexByCommand(const std::vector<BattleUnit*>& units, engine::RandomGenerator& random);
    // Whom a unit attacks: a spied unit turns on its own side, any other on the other side.
    static const std::vector<BattleUnit*>& TargetsOf(const BattleUnit& unit);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine DelaySetAutoToTiles(std::vector<HexTile*> tiles, std::vector<CharacterGroup> groups, bool given);
    void StopDeployment();
    void AutoSkillStep(BattleUnit& unit, const std::vector<BattleUnit*>& targets);
    void AutoStandardStep(BattleUnit& unit, const std::vector<BattleUnit*>& targets);
};

}  // namespace battle
