/*
 * Chooses where commanders are deployed and what units do when orders are given automatically.
 * Deployment ranks the commanders by power in SortedGroups, then a routine places them one at a
 * time on the best-suited free tiles. For orders, SetAutoAttack and SetEnemyAutoAttack go through
 * the units of a side, find whom each one fights, and try a skill and then a standard attack; the
 * results join the battle manager's list_battle. Choices that affect the battle draw from the
 * controller's random source, so adding, dropping or reordering a draw changes what a seed replays
 * to. Voices use the shared source instead.
 */
#include "battle/AutoSetter.h"

#include "data/StageRules.h"

#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "battle/BattleHud.h"
#include "battle/BattleUnit.h"
#include "battle/DeployPop.h"
#include "battle/HexTileMap.h"
#include "battle/PlaybackView.h"
#include "data/AmiscStats.h"
#include "data/AmiscVoices.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "ui/B_SoundManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace battle {

AutoSetter* AutoSetter::_Instance = nullptr;

void AutoSetter::Awake() { _Instance = this; }
void AutoSetter::OnDestroy() {
    // While the object is still whole: the routine's guard writes isAuto as it goes.
    StopAllRoutines();
    // Clears the pointer only if it is still this object's, so a newer instance stays registered.
    if (_Instance == this) _Instance = nullptr;
}

namespace {

using State = BattleUnit::State;

// Terrain effects that favour an armory holding the paired special ability.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kDeployAbilities{
    {{"fde0002", "sa0017"}, {"fde0006", "sa0016"}}};

// Skills that SetAutoSkill aims at a wounded unit instead of a random one.
constexpr std::string_view kHealSkills[] = {"sk0021", "sk0025"};

engine::Ref<Character_Info> CharRow(const ServerData& store, std::string_view cha_id) {
    for (const auto& info : store.List_CharacterInfo)
        if (info && info->id == cha_id) return info;
    return nullptr;
}

bool FogOn() {
    const B_UIManager* ui = BattleUI();
    // Without a UI manager the battle counts as having no fog.
    return ui && ui->FogOfWarOn();
}

// A popup refreshed where it stands: off and on again, without its slide.
void Reshow(engine::Behaviour* pop) {
    // A popup that is closed stays closed.
    if (!pop || !pop->gameObject()->activeSelf()) return;
    pop->gameObject()->SetActive(false);
    pop->gameObject()->SetActive(true);
}

bool Holds(const BattleUnit& u, std::string_view sa_id) {
    if (!u.command_info) return false;
    for (const auto& sa : u.command_info->list_sa_info)
        if (sa && sa->id == sa_id) return true;
    return false;
}

bool Learnt(const BattleUnit& u, std::string_view skill_id) {
    if (!u.command_info) return false;
    for (const auto& tta : u.command_info->list_tta_info)
        if (tta && tta->skill_id == skill_id) return true;
    return false;
}

std::string_view ArmoryBranch(const BattleUnit& u) {
    // Empty when the unit has no command or armory row, which then matches no branch id in the
    // target choice.
    return u.command_info && u.command_info->armory_info ? u.command_info->armory_info->property_id.view()
                                                         : std::string_view();
}

// Clears isAuto however the deployment routine ends: at its end, or stopped by a newer one or
// with its object.
struct AutoFlag {
    bool* flag;
    ~AutoFlag() {
        if (flag) *flag = false;
    }
};

}  // namespace

// ---------------------------------------------------------------- terrain and tiles

bool AutoSetter::CheckUseAbleTerrain(std::string_view property_id, const Terrain_Info* terrain) {
    return Define::StageRules::TerrainAllows(terrain, property_id);
}

bool AutoSetter::CheckPositiveTerrainEff(const TerrainEffect_Info* effect) {
    return effect && (effect->is_add_type == 1 || effect->is_add_type == 3);
}

bool AutoSetter::CheckNegativeTerrainEff(const TerrainEffect_Info* effect) {
    // Types 1 and 3 are positive, 2 and 4 negative. An effect of some other non-zero type is
    // neither, and DelaySetAutoToTiles then puts its tile in none of its lists.
    return effect && (effect->is_add_type == 2 || effect->is_add_type == 4);
}

// Tells whether an armory holds the ability paired with a terrain effect: "fde0002" asks for
// "sa0017", "fde0006" for "sa0016", and an effect outside the table is false at once. The ability
// may sit in the armory's base row or in the player's own copy, so both are searched.
bool AutoSetter::CheckHadDeploySAByTE(int armory_seq, std::string_view effect_id) {
    const ServerData* store = ServerData::Instance;
    if (!store) return false;
    const auto pair = std::find_if(kDeployAbilities.begin(), kDeployAbilities.end(),
                                   [&](const auto& p) { return p.first == effect_id; });
    if (pair == kDeployAbilities.end()) return false;
    const std::string_view sa = pair->second;
    engine::Ref<UserArmoryInven_Info> owned;
    for (const auto& a : store->List_User_Armory)
        if (a && a->seq == armory_seq) owned = a;
    if (!owned) return false;
    engine::Ref<Armory_Info> row;
    for (const auto& a : store->List_Armory)
        if (a && a->id == owned->armory_id) row = a;
    if (row) {
        // The row's first ability counts without a flag; the second to fifth count only when the
        // player's copy marks them as obtained.
        if (row->sa_id_1 == sa) return true;
        const std::pair<const engine::Str*, int> locked[] = {
            {&row->sa_id_2, owned->is_get_sa_2}, {&row->sa_id_3, owned->is_get_sa_3},
            {&row->sa_id_4, owned->is_get_sa_4}, {&row->sa_id_5, owned->is_get_sa_5}};
        for (const auto& [id, got] : locked)
            if (*id == sa && got == 1) return true;
    }
    // The tenth slot is the armory's reinforcement ability and favours no tile.
    const std::pair<const engine::Str*, int> own[] = {{&owned->sa_id_6, owned->is_get_sa_6},
                                                      {&owned->sa_id_7, owned->is_get_sa_7},
                                                      {&owned->sa_id_8, owned->is_get_sa_8},
                                                      {&owned->sa_id_9, owned->is_get_sa_9}};
    // The copy's own slots are searched even when the base row was not found.
    for (const auto& [id, got] : own)
        if (*id == sa && got == 1) return true;
    return false;
}

int AutoSetter::GetRandomIndexByTiles(std::string_view property_id, const std::vector<HexTile*>& tiles,
                                      engine::RandomGenerator& random) {
    std::vector<int> fitting;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const HexTile* t = tiles[i];
        // The position in tiles is stored, not the tile, since the caller uses the result to index
        // the same list.
        if (t && !t->isSet && CheckUseAbleTerrain(property_id, t->info.get())) fitting.push_back(static_cast<int>(i));
    }
    // Leaving with -1 here makes no draw, so a list without a fitting tile does not move the
    // random source on.
    if (fitting.empty()) return -1;
    return fitting[static_cast<size_t>(random.Range(0, static_cast<int>(fitting.size())))];
}

// ---------------------------------------------------------------- deployment

std::vector<AutoSetter::CharacterGroup> AutoSetter::SortedGroups(const std::vector<engine::Ref<UserCharInven_Info>>& source,
                                                                 bool armed_only) {
    std::vector<CharacterGroup> groups;
    const ServerData* store = ServerData::Instance;
    if (!store) return groups;
    for (const auto& c : source) {
        // armory_seq 0 marks a commander without an armory. One whose character row is missing is
        // dropped too, so later code can read _CharInfo without a check.
        if (!c || (armed_only && c->armory_seq == 0)) continue;
        if (engine::Ref<Character_Info> info = CharRow(*store, c->cha_id.view())) groups.push_back({c, info});
    }
    std::vector<float> power;
    // Power is worked out once per group instead of inside the comparison, and an index list is
    // sorted so that groups and powers stay in step.
    for (const auto& g : groups) power.push_back(Define::Amisc::CalcPower(g._CharInven));
    std::vector<size_t> order(groups.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Highest power first, then the smaller rating_id as text, then the higher level; full ties
    // keep their source order. Powers 900, 1200 and 1200 with equal ratings and levels 10, 5 and 8
    // come out as the third, the second, the first.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (power[a] != power[b]) return power[a] > power[b];
        if (groups[a]._CharInfo->rating_id != groups[b]._CharInfo->rating_id)
            return groups[a]._CharInfo->rating_id.view() < groups[b]._CharInfo->rating_id.view();
        return groups[a]._CharInven->level > groups[b]._CharInven->level;
    });
    std::vector<CharacterGroup> sorted;
    for (size_t i : order) sorted.push_back(groups[i]);
    return sorted;
}

void AutoSetter::StopDeployment() {
    // Stopping destroys the routine's guard, which clears isAuto. It must happen before a new
    // routine starts, or the old guard would clear the new run's flag.
    if (IsRunning(co_autotile)) StopRoutine(co_autotile);
    co_autotile = {};
}

void AutoSetter::SetAutoToTiles(const std::vector<HexTile*>& tiles) {
    StopDeployment();
    const ServerData* store = ServerData::Instance;
    std::vector<engine::Ref<UserCharInven_Info>> all;
    if (store) all.assign(store->List_User_Character.begin(), store->List_User_Character.end());
    // With given false, the routine takes back the units already deployed and fills the tiles from
    // the player's whole roster.
    co_autotile = StartRoutine(DelaySetAutoToTiles(tiles, SortedGroups(all, true), false), "AutoSetter.DelaySetAutoToTiles");
}

void AutoSetter::SetAutoToTiles(const std::vector<HexTile*>& tiles,
                                const std::vector<engine::Ref<UserCharInven_Info>>& commanders) {
    StopDeployment();
    // With given true, these commanders are added to the units already standing, and isAuto is set
    // while it runs.
    co_autotile = StartRoutine(DelaySetAutoToTiles(tiles, SortedGroups(commanders, true), true), "AutoSetter.DelaySetAutoToTiles");
}

engine::Routine AutoSetter::DelaySetAutoToTiles(std::vector<HexTile*> tiles, std::vector<CharacterGroup> groups, bool given) {
    B_Controller* controller = B_Controller::instance();
    B_BattleManager* bm = BattleManager();
    B_UIManager* ui = BattleUI();
    if (!controller || !bm || !ui || !ui->_HexTileMap) co_return;
    // Made before isAuto is set, so a stop during the wait between two placements still clears the
    // flag. The other mode passes null and leaves isAuto alone.
    AutoFlag guard{given ? &isAuto : nullptr};
    int count = 0;
    if (given) {
        isAuto = true;
        // Units already standing use up the limit: with three tiles set, count starts at 3. The
        // other mode has just released them and starts at 0.
        for (const HexTile* t : ui->_HexTileMap->GetHexTiles(Side::Alians)) count += t->isSet ? 1 : 0;
    } else {
        controller->ReleaseCharAll();
    }
    std::vector<HexTile*> neutral, positive, negative;
    for (HexTile* t : tiles) {
        if (!t) continue;
        // A terrain without its effect row has no effect: neutral.
        const int kind = t->effect_info ? t->effect_info->is_add_type : 0;
        if (kind == 0) neutral.push_back(t);
        else if (CheckPositiveTerrainEff(t->effect_info.get())) positive.push_back(t);
        else if (CheckNegativeTerrainEff(t->effect_info.get())) negative.push_back(t);
    }
    for (const CharacterGroup& g : groups) {
        if (count >= kMaxOwnUnits) break;
        const std::string_view id = g._CharInfo->id.view();
        const auto& own = bm->list_aliance_cmd;
        // Compared by character id, not by inventory entry, so a second copy of a character
        // already standing is passed over.
        if (std::any_of(own.begin(), own.end(), [&](const BattleUnit* u) { return u->CharId() == id; })) continue;
        const std::string_view branch = g._CharInfo->property_id.view();
        HexTile* chosen = nullptr;
        // First choice is a positive tile whose effect the commander's armory ability matches. The
        // first such tile in list order is taken, without a draw.
        for (HexTile* t : positive) {
            if (!t->isSet && CheckUseAbleTerrain(branch, t->info.get()) &&
                CheckHadDeploySAByTE(g._CharInven->armory_seq, t->effect_info->id.view())) {
                chosen = t;
                break;
            }
        }
        // Otherwise a random fitting tile, from the positive list first, then neutral, and
        // negative only as a last resort.
        for (const auto* list : {&positive, &neutral, &negative}) {
            if (chosen) break;
            const int index = GetRandomIndexByTiles(branch, *list, controller->random());
            if (index >= 0) chosen = (*list)[static_cast<size_t>(index)];
        }
        // No free tile suits this branch. A weaker commander of another branch may still fit, so
        // the loop goes on and nothing is counted.
        if (!chosen) continue;
        SetDeploy(chosen, g._CharInven);
        ++count;
        auto placed = engine::WaitForSeconds(kPlaceWait);
        // Other code runs during this wait, so the next pass reads isSet and the unit list afresh
        // instead of relying on what was true before.
        co_await placed;
    }
    if (!given) {
        Reshow(ui->_DeployPop);
        co_return;
    }
    // Cleared before the voice is chosen; the guard clearing it again at the end does no harm.
    isAuto = false;
    if (bm->list_aliance_power.empty() || !ServerData::Instance) co_return;
    // The strongest commander deployed speaks. The map is keyed by inventory seq, so the character
    // id for the voice has to be looked up in the roster.
    const auto best = std::max_element(bm->list_aliance_power.begin(), bm->list_aliance_power.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& c : ServerData::Instance->List_User_Character) {
        if (c && c->seq == best->first && B_SoundManager::Instance)
            B_SoundManager::Instance->PlayVoice(c->cha_id, Define::VoiceType::Deploy, 0);
    }
}

void AutoSetter::SetDeploy(HexTile* tile, const engine::Ref<UserCharInven_Info>& char_inven) {
    B_BattleManager* bm = BattleManager();
    B_UIManager* ui = BattleUI();
    if (!tile || !char_inven || !bm || !ui || !ui->_HexTileMap) return;
    // The tile is looked up again by its coordinates, so the unit goes onto the map's own tile
    // even if the caller passed another object for the same place.
    HexTile* onMap = ui->_HexTileMap->GetHexTile(tile->X, tile->Y);
    if (!onMap) return;
    bm->list_aliance_power[char_inven->seq] = Define::Amisc::CalcPower(char_inven);
    // A unit that cannot be made (its rows are missing) leaves nothing counted.
    if (!onMap->Deploy(char_inven, false)) bm->list_aliance_power.erase(char_inven->seq);
}

engine::Ref<UserCharInven_Info> AutoSetter::GetCharInvenAutoToTile(
    const HexTile* tile, const std::vector<engine::Ref<UserCharInven_Info>>& candidates) const {
    if (!tile) return nullptr;
    // Strongest first, so the first one whose branch the terrain allows is the answer. Unarmed
    // commanders are accepted here, unlike in automatic deployment, and whether the tile is
    // occupied is left to the caller.
    for (const CharacterGroup& g : SortedGroups(candidates, false)) {
        if (CheckUseAbleTerrain(g._CharInfo->property_id.view(), tile->info.get())) return g._CharInven;
    }
    return nullptr;
}

// ---------------------------------------------------------------- orders

const std::vector<BattleUnit*>& AutoSetter::TargetsOf(const BattleUnit& unit) {
    // A static empty list lets the function return a reference even without a manager. Otherwise
    // the reference is to the manager's live list, not to a copy.
    static const std::vector<BattleUnit*> none;
    const B_BattleManager* bm = BattleManager();
    if (!bm) return none;
    const bool own = unit.side == Side::Alians;
    // A spied unit turns on its own side, whichever side it stands on.
    if (unit.state == State::Spy) return own ? bm->list_aliance_cmd : bm->list_enemy_cmd;
    return own ? bm->list_enemy_cmd : bm->list_aliance_cmd;
}

namespace {

// The targets that are alive and, under fog, seen by both sides.
std::vector<BattleUnit*> Candidates(const std::vector<BattleUnit*>& targets) {
    const bool fog = FogOn();
    std::vector<BattleUnit*> out;
    for (BattleUnit* u : targets)
        if (u && !u->IsDead() && (!fog || u->fog_player == 3)) out.push_back(u);
    return out;
}

// A random tile of the side the unit fights: under fog with nothing seen, orders go blind.
HexTile* BlindTile(const BattleUnit& unit, engine::RandomGenerator& random) {
    const B_UIManager* ui = BattleUI();
    if (!ui || !ui->_HexTileMap) return nullptr;
    // Goes by the side the unit stands on. Whether a tile is occupied is not looked at, so a blind
    // order can hit empty ground.
    const std::vector<HexTile*>& tiles = ui->_HexTileMap->GetHexTiles(unit.side == Side::Alians ? Side::Enemy : Side::Alians);
    if (tiles.empty()) return nullptr;
    return tiles[static_cast<size_t>(random.Range(0, static_cast<int>(tiles.size())))];
}

}  // namespace

int AutoSetter::GetRandomIndexByCommand(const std::vector<BattleUnit*>& units, engine::RandomGenerator& random) {
    std::vector<int> alive;
    for (size_t i = 0; i < units.size(); ++i)
        if (units[i] && !units[i]->IsDead()) alive.push_back(static_cast<int>(i));
    if (alive.empty()) return -1;
    // The draw is among the living, but the result is an index into units, dead and null entries
    // included.
    return alive[static_cast<size_t>(random.Range(0, static_cast<int>(alive.size())))];
}

int AutoSetter::GetUseAbleWeaponIndex(const BattleUnit& unit, engine::RandomGenerator& random) {
    std::vector<int> slots;
    for (int i = 0; i < 3; ++i)
        if (unit.GetWeaponInfo(i)) slots.push_back(i);
    // Fisher-Yates on the battle's source, so the pick replays from the seed.
    for (size_t i = slots.size(); i > 1; --i)
        std::swap(slots[i - 1], slots[static_cast<size_t>(random.Range(0, static_cast<int>(i)))]);
    for (int i : slots)
        if (unit.AvailableWeapon(i)) return i;
    return -1;
}

std::shared_ptr<Battle_Info> AutoSetter::SetAutoSkillToEnemy(BattleUnit& unit, const std::vector<BattleUnit*>& targets) {
    // A skill needs a unit in its normal state. Standard attacks are looser: only stunned and dead
    // units are held back, so a spied unit still attacks, and TargetsOf points it at its own side.
    if (unit.state != State::None) return nullptr;
    return SetAutoSkill(unit, Candidates(targets));
}

std::shared_ptr<Battle_Info> AutoSetter::SetAutoStandardToEnemy(BattleUnit& unit, const std::vector<BattleUnit*>& targets) {
    if (unit.state == State::Stun || unit.state == State::Dead) return nullptr;
    return SetAutoStandardAttack(unit, Candidates(targets));
}

std::shared_ptr<Battle_Info> AutoSetter::SetAutoSkill(BattleUnit& unit, const std::vector<BattleUnit*>& candidates) {
    B_BattleManager* bm = BattleManager();
    B_Controller* c = B_Controller::instance();
    if (!bm || !c || !unit.skill_info || !unit.AvailableSkill()) return nullptr;
    engine::RandomGenerator& random = c->random();
    // Drawn only once the skill is known to be available, so units that cannot use one leave the
    // random source untouched.
    if (random.Range(0.0f, 1.0f) >= kSkillChance) return nullptr;
    const engine::Ref<Skill_Info>& skill = unit.skill_info;
    const std::string_view id = skill->id.view();
    HexTile* aim = nullptr;
    switch (Battle_Info::GetSkillTargetType(skill->id.str())) {
        // The order is still made, with a null aim.
        case SkillTargetType::NoTarget: break;
        case SkillTargetType::Aliance: {
            std::vector<BattleUnit*> side;
            for (BattleUnit* u : unit.side == Side::Alians ? bm->list_aliance_cmd : bm->list_enemy_cmd)
                if (!u->IsDead()) side.push_back(u);
            BattleUnit* pick = nullptr;
            // Healing goes to the first living unit in list order that is below its full hp,
            // without a draw. If nobody is hurt there is no order, and no points are spent.
            if (std::find(std::begin(kHealSkills), std::end(kHealSkills), id) != std::end(kHealSkills)) {
                for (BattleUnit* u : side) {
                    if (u->command_stat.armory_stat.hp < u->max_hp) {
                        pick = u;
                        break;
                    }
                }
            } else if (!side.empty()) {
                pick = side[static_cast<size_t>(random.Range(0, static_cast<int>(side.size())))];
            }
            if (!pick) return nullptr;
            aim = pick->tile;
            break;
        }
        case SkillTargetType::Enemy:
            // Only fog allows firing without a visible target. Without fog, an empty list means
            // that nobody is left to aim at, and the index below is -1.
            if (FogOn() && candidates.empty()) {
                aim = BlindTile(unit, random);
            } else {
                const int index = GetRandomIndexByCommand(candidates, random);
                if (index < 0) return nullptr;
                aim = candidates[static_cast<size_t>(index)]->tile;
            }
            if (!aim) return nullptr;
            break;
    }
    // The cost is taken last, after the returns above, so a skill that found no target costs
    // nothing.
    bm->DownSkillPoint(unit.side, skill->need_gage);
    return bm->MakeBattleSkillInfo(unit.tile, skill, aim, true);
}

std::shared_ptr<Battle_Info> AutoSetter::SetAutoStandardAttack(BattleUnit& unit, const std::vector<BattleUnit*>& candidates) {
    B_BattleManager* bm = BattleManager();
    B_Controller* c = B_Controller::instance();
    if (!bm || !c) return nullptr;
    engine::RandomGenerator& random = c->random();
    const int slot = GetUseAbleWeaponIndex(unit, random);
    // The weapon is drawn before the target; keep this order, as both use the same source.
    if (slot < 0) return nullptr;
    if (FogOn() && candidates.empty()) {
        HexTile* blind = BlindTile(unit, random);
        return blind ? bm->MakeBattleAttackInfo(unit, slot, blind, true) : nullptr;
    }
    BattleUnit* target = nullptr;
    // This ability picks the nearest candidate by straight distance in tile coordinates. From (2,
    // 1), a target at (5, 5) is hypot(3, 4) = 5 away and one at (4, 1) is 2 away, so the second
    // wins. The strict comparison keeps the earlier one on a tie.
    if (Holds(unit, "sa0023") && unit.tile) {
        float best = 9999;
        for (BattleUnit* u : candidates) {
            if (!u->tile) continue;
            const float d = std::hypot(static_cast<float>(u->tile->X - unit.tile->X), static_cast<float>(u->tile->Y - unit.tile->Y));
            if (d < best) {
                best = d;
                target = u;
            }
        }
    } else {
        const bool air = Holds(unit, "sa0019"), stun = Learnt(unit, "sk1001"), sea = Learnt(unit, "sk1008"),
                   sky = Learnt(unit, "sk1011");
        for (BattleUnit* u : candidates) {
            const std::string_view armory = ArmoryBranch(*u);
            // The first candidate that meets one of the unit's preferences is taken, without a
            // draw. The first test reads the target's own property, while the last two read the
            // branch of its armory.
            if ((air && u->Property() == "ab0003") || (stun && u->state == State::Stun) ||
                (sea && (armory == "ab0001" || armory == "ab0002")) || (sky && (armory == "ab0001" || armory == "ab0003"))) {
                target = u;
                break;
            }
        }
    }
    // Reached when the unit has no preference or no candidate met it: a random living candidate is
    // taken.
    if (!target) {
        const int index = GetRandomIndexByCommand(candidates, random);
        if (index < 0) return nullptr;
        target = candidates[static_cast<size_t>(index)];
    }
    return target->tile ? bm->MakeBattleAttackInfo(unit, slot, target->tile, true) : nullptr;
}

void AutoSetter::AutoSkillStep(BattleUnit& unit, const std::vector<BattleUnit*>& targets) {
    // Dereferenced without a check, so a caller must have made sure that the manager exists, as
    // SetAutoAttack does.
    B_BattleManager& bm = *BattleManager();
    B_UIManager* ui = BattleUI();
    if (const auto old = bm.GetBattleInfo(Battle_Info::Type::Skill, &unit)) {
        // An order the player gave by hand stays, and no new skill is tried for this unit.
        if (!old->is_auto) return;
        // The shared pointer in old keeps the order alive after it leaves the list, since its
        // line, cost and marker are still needed below.
        bm.list_battle.erase(std::remove(bm.list_battle.begin(), bm.list_battle.end(), old), bm.list_battle.end());
        if (ui) ui->RemoveBattleLine(*old);
        // The cost goes back before the new choice, so the availability check counts those points.
        // If that choice then yields nothing, the old order stays withdrawn. The side is fixed
        // because this step serves the player's units.
        if (old->skill_info) bm.ChangeSkillPoint(Side::Alians, old->skill_info->need_gage);
        if (old->SkillSelectEff) {
            PlaybackView::Get().ReleaseSkillMarker(*old);
            old->SkillSelectEff = nullptr;
        }
    }
    auto order = SetAutoSkillToEnemy(unit, targets);
    if (!order) return;
    if (ui && order->Target_Tile && Battle_Info::GetSkillTargetType(order->skill_info->id.str()) != SkillTargetType::NoTarget)
        ui->AddBattleLine(*order, order->Target_Tile);
    if (unit.tile) {
        if (engine::GameObject* marker = PlaybackView::Get().TakeSkillMarker(*unit.tile)) {
            marker->transform()->SetPosition(unit.tile->transform()->position());
            marker->SetActive(true);
            // The order keeps the marker so that a later replacement can hand it back, as done
            // above.
            order->SkillSelectEff = marker;
        }
    }
    bm.list_battle.push_back(order);
    if (unit.tile) unit.tile->RefreshColor();
    for (BattleUnit* e : bm.list_enemy_cmd) e->SetPreDamage();
}

void AutoSetter::AutoStandardStep(BattleUnit& unit, const std::vector<BattleUnit*>& targets) {
    B_BattleManager& bm = *BattleManager();
    B_UIManager* ui = BattleUI();
    // Chosen before the old order is looked at, the reverse of AutoSkillStep: an automatic attack
    // is replaced only when a new one exists. With an order given by hand the new one is thrown
    // away, but its draws have been made.
    auto order = SetAutoStandardToEnemy(unit, targets);
    if (!order) return;
    if (const auto old = bm.GetBattleInfo(Battle_Info::Type::Attack, &unit)) {
        if (!old->is_auto) return;
        bm.list_battle.erase(std::remove(bm.list_battle.begin(), bm.list_battle.end(), old), bm.list_battle.end());
        if (ui) ui->RemoveBattleLine(*old);
    }
    if (ui) ui->AddBattleLine(*order, order->Target_Tile);
    bm.list_battle.push_back(order);
    if (unit.tile) unit.tile->RefreshColor();
    for (BattleUnit* e : bm.list_enemy_cmd) e->SetPreDamage();
}

void AutoSetter::SetAutoAttack() {
    B_BattleManager* bm = BattleManager();
    B_Controller* c = B_Controller::instance();
    if (!bm || !c) return;
    // Walks a copy of the list, so a change to the original during the steps cannot upset the
    // loop.
    for (BattleUnit* unit : std::vector(bm->list_aliance_cmd)) {
        const std::vector<BattleUnit*>& targets = TargetsOf(*unit);
        // Skill before standard attack for each unit, which fixes the order of the draws; the
        // enemy's loop does the same.
        AutoSkillStep(*unit, targets);
        AutoStandardStep(*unit, targets);
    }
    if (B_UIManager* ui = BattleUI()) Reshow(ui->_BattleReadyPop);
    std::vector<BattleUnit*> ready;
    for (BattleUnit* u : bm->list_aliance_cmd)
        if (u->state == State::None) ready.push_back(u);
    if (ready.empty()) return;
    // The voice is presentation: it draws from the shared source, not the battle's.
    BattleUnit* speaker = ready[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ready.size())))];
    c->PlaySetAttackVoice(speaker->CharId());
}

void AutoSetter::SetEnemyAutoAttack() {
    B_BattleManager* bm = BattleManager();
    if (!bm) return;
    for (BattleUnit* unit : std::vector(bm->list_enemy_cmd)) {
        const std::vector<BattleUnit*>& targets = TargetsOf(*unit);
        // The enemy's orders are appended without lines, markers or a search for earlier ones.
        // Those belong to the player's view and to repeated presses on the player's side.
        if (auto skill = SetAutoSkillToEnemy(*unit, targets)) bm->list_battle.push_back(skill);
        if (auto attack = SetAutoStandardToEnemy(*unit, targets)) bm->list_battle.push_back(attack);
    }
}

}  // namespace battle
