/*
 * Works out which tiles a skill covers and how it is aimed. A constant table gives a skill id its
 * aim and two shapes, one for the effect and one for the display; the public lookups find the row,
 * and Cells turns the chosen shape into tiles. Shapes that take in a side read the battle
 * manager's unit lists at the moment of the call, so the same skill can give other tiles later in
 * the battle.
 */
#include "battle/Battle_Info.h"

#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/BattleUnit.h"
#include "battle/HexTile.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace battle {

namespace {

// The cell sets the skill shapes are made of.
enum class Shape {
    None,
    Attacker,
    RingAttacker,
    Target,
    RingTarget,
    RingTargetThenAttacker,
    BackTarget,
    BackTargetAndTarget,
    OtherAir,
    OtherGround,
    OwnLiving,
    OtherLiving,
    OtherLivingThenAttacker,
    LowestHpShare,
    Everyone,
};

// GetSkillTarget reads `acts` and GetSkillTargetDisplay reads `shown`. For sk0002 they part ways:
// the effect takes the tiles round the attacker, while the tile shown is the chosen target.
struct SkillShape {
    std::string_view id;
    SkillTargetType type;
    Shape acts;
    Shape shown;
};

using T = SkillTargetType;
using S = Shape;

// One row per active skill: how it is aimed, what it acts on, what is shown for it.
constexpr std::array<SkillShape, 29> kShapes = {{
    {"sk0001", T::NoTarget, S::Attacker, S::Attacker},
    {"sk0002", T::Enemy, S::RingAttacker, S::Target},
    {"sk0003", T::Enemy, S::RingTarget, S::RingTargetThenAttacker},
    {"sk0004", T::Enemy, S::Target, S::Target},
    {"sk0005", T::Enemy, S::RingTarget, S::RingTarget},
    {"sk0006", T::NoTarget, S::Attacker, S::Attacker},
    {"sk0007", T::NoTarget, S::RingAttacker, S::RingAttacker},
    {"sk0008", T::Enemy, S::RingTarget, S::RingTarget},
    {"sk0009", T::Enemy, S::BackTarget, S::BackTargetAndTarget},
    {"sk0010", T::NoTarget, S::OtherAir, S::OtherAir},
    {"sk0011", T::Enemy, S::Target, S::Target},
    {"sk0012", T::Enemy, S::RingTarget, S::RingTarget},
    {"sk0013", T::Enemy, S::RingTarget, S::RingTarget},
    {"sk0014", T::Enemy, S::RingTarget, S::RingTarget},
    {"sk0015", T::Enemy, S::Target, S::Target},
    {"sk0016", T::NoTarget, S::OtherGround, S::OtherGround},
    {"sk0017", T::NoTarget, S::OwnLiving, S::OwnLiving},
    {"sk0018", T::NoTarget, S::OtherLiving, S::OtherLivingThenAttacker},
    {"sk0019", T::Aliance, S::RingTarget, S::RingTarget},
    {"sk0020", T::NoTarget, S::RingAttacker, S::RingAttacker},
    {"sk0021", T::Aliance, S::Target, S::Target},
    {"sk0022", T::NoTarget, S::RingAttacker, S::RingAttacker},
    {"sk0023", T::Enemy, S::RingTarget, S::RingTarget},
    {"sk0024", T::NoTarget, S::Attacker, S::Attacker},
    {"sk0025", T::Aliance, S::Target, S::Target},
    {"sk0026", T::NoTarget, S::LowestHpShare, S::LowestHpShare},
    {"sk0027", T::Enemy, S::RingTarget, S::RingTarget},
    {"sk0028", T::Enemy, S::BackTarget, S::BackTargetAndTarget},
    {"sk0029", T::NoTarget, S::Everyone, S::Everyone},
}};

// A plain search from the top; the result points into the constant table, so it stays valid, and
// null means the id has no row.
const SkillShape* Find(const std::string& id) {
    for (const SkillShape& s : kShapes)
        if (s.id == id) return &s;
    return nullptr;
}

// Hands out the manager's own list, not a copy, so it follows the battle and must not be kept
// beyond it. Null means that no battle is running.
const std::vector<BattleUnit*>* SideUnits(Side side) {
    B_Controller* c = B_Controller::instance();
    B_BattleManager* bm = c ? c->_BattleManager : nullptr;
    if (!bm) return nullptr;
    return side == Side::Alians ? &bm->list_aliance_cmd : &bm->list_enemy_cmd;
}

Side Other(Side side) { return side == Side::Alians ? Side::Enemy : Side::Alians; }

// Appends to `out` in the order of the side's list. A living unit that stands on no tile is passed
// over, so no null tile gets into the result.
template <class Pred>
void AddLiving(std::vector<HexTile*>& out, Side side, Pred pred) {
    const auto* units = SideUnits(side);
    if (!units) return;
    for (BattleUnit* u : *units)
        if (!u->IsDead() && u->tile && pred(*u)) out.push_back(u->tile);
}

// A shape whose attacker or target tile is missing simply adds nothing for it, so callers get an
// empty or shorter list rather than an error.
std::vector<HexTile*> Cells(Shape shape, HexTile* attacker, HexTile* target) {
    std::vector<HexTile*> out;
    const auto all = [](const BattleUnit&) { return true; };
    switch (shape) {
        case S::None: break;
        case S::Attacker:
            if (attacker) out.push_back(attacker);
            break;
        case S::RingAttacker:
            if (attacker) out = attacker->GetRoundTile(true);
            break;
        case S::Target:
            if (target) out.push_back(target);
            break;
        case S::RingTarget:
            if (target) out = target->GetRoundTile(true);
            break;
        case S::RingTargetThenAttacker:
            if (target) out = target->GetRoundTile(true);
            // Appended last and without a look for duplicates: if the ring already holds the
            // attacker's tile, it is in the list twice.
            if (attacker) out.push_back(attacker);
            break;
        case S::BackTarget:
            if (target) out = target->GetBackTile(false);
            break;
        case S::BackTargetAndTarget:
            if (target) out = target->GetBackTile(true);
            break;
        case S::OtherAir:
            // The side comes from the attacker's tile, not from a unit on it. Units without
            // commander rows have an empty branch and so match neither this shape nor the ground
            // one.
            if (attacker) AddLiving(out, Other(attacker->_Side), [](const BattleUnit& u) { return u.Property() == "ab0003"; });
            break;
        case S::OtherGround:
            if (attacker) AddLiving(out, Other(attacker->_Side), [](const BattleUnit& u) { return u.Property() == "ab0001"; });
            break;
        case S::OwnLiving:
            if (attacker) AddLiving(out, attacker->_Side, all);
            break;
        case S::OtherLiving:
        case S::OtherLivingThenAttacker:
            if (attacker) AddLiving(out, Other(attacker->_Side), all);
            // The two shapes share the collection above; the attacker's tile is added for the
            // second one alone, behind the enemies.
            if (shape == S::OtherLivingThenAttacker && attacker) out.push_back(attacker);
            break;
        case S::LowestHpShare: {
            const auto* units = attacker ? SideUnits(attacker->_Side) : nullptr;
            if (!units) break;
            // A unit without a maximum counts as full, so a share is never a division by 0.
            auto share = [](const BattleUnit& u) { return u.max_hp > 0 ? u.command_stat.armory_stat.hp / u.max_hp : 1.0f; };
            const BattleUnit* lowest = nullptr;
            for (BattleUnit* u : *units) {
                if (u->IsDead() || !u->tile) continue;
                // The strict comparison keeps the earlier unit on a tie: 30 of 100 and 60 of 200
                // are both 0.3, so the one listed first is taken. Shares are compared, not points:
                // 50 of 200 (0.25) goes before 40 of 100 (0.4).
                if (!lowest || share(*u) < share(*lowest)) lowest = u;
            }
            if (lowest) out.push_back(lowest->tile);
            break;
        }
        // Needs neither attacker nor target; the allied tiles come first, then the enemy ones.
        case S::Everyone:
            AddLiving(out, Side::Alians, all);
            AddLiving(out, Side::Enemy, all);
            break;
    }
    return out;
}

}  // namespace

std::vector<HexTile*> Battle_Info::GetSkillTarget(HexTile* attacker_tile, const std::string& skill_id, HexTile* target_tile) {
    const SkillShape* s = Find(skill_id);
    return s ? Cells(s->acts, attacker_tile, target_tile) : std::vector<HexTile*>{};
}

std::vector<HexTile*> Battle_Info::GetSkillTargetDisplay(HexTile* attacker_tile, const std::string& skill_id,
                                                         HexTile* target_tile) {
    const SkillShape* s = Find(skill_id);
    return s ? Cells(s->shown, attacker_tile, target_tile) : std::vector<HexTile*>{};
}

// An unknown id answers NoTarget, the same as a skill that needs no aiming, so this result does
// not prove that the skill exists.
SkillTargetType Battle_Info::GetSkillTargetType(const std::string& skill_id) {
    const SkillShape* s = Find(skill_id);
    return s ? s->type : SkillTargetType::NoTarget;
}

// Kept apart from the table, so a change to a row there does not reach this list. The four ids
// reach units of the other side without an aimed tile.
bool Battle_Info::CheckNotTargetingSkill(const std::string& skill_id) {
    return skill_id == "sk0018" || skill_id == "sk0010" || skill_id == "sk0016" || skill_id == "sk0029";
}

}  // namespace battle
