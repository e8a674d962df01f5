/*
 * Places a unit on the map and answers, from its live stats and the battle's orders, what it can
 * do next. SetInfo comes first: it stores the data, gets the armory, builds the stats and their
 * ceilings, then links the tile and adds the passive buffs. Turn, skill gauge and order list are
 * read from the battle manager at each call, with a fallback when there is none. Awake fills skill
 * parameters that are static and so shared between units. MoveParent and Back form a pair around a
 * temporary change of parent.
 */
#include "units/Command.h"

#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_DataManager.h"
#include "battle/B_UIManager.h"
#include "battle/HexTile.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "units/BaseArmory.h"
#include "units/UnitTables.h"

#include <algorithm>
#include <charconv>

namespace units {

namespace {

template <typename T, typename Pred>
engine::Ref<T> FindFirst(const engine::List<T>& list, Pred pred) {
    for (const auto& row : list)
        if (row && pred(*row)) return row;
    return nullptr;
}

// A parameter of a skill row, read once while still 0.
void ReadParam(int& param, const char* skill_id, int Skill_Info::*field) {
    // Zero doubles as "not read yet": a missing row, or a row that holds 0, leaves the parameter
    // open, and the next unit's Awake tries again.
    if (param != 0) return;
    if (auto row = FindSkill(skill_id)) param = (*row).*field;
}

}  // namespace

void Command::ResetStaticParams() {
    s1002_param2 = s1002_param3 = s1004_param2 = s1005_param1 = s1007_param1 = s1009_param1 = 0;
}

void Command::Awake() {
    ReadParam(s1002_param2, "sk1002", &Skill_Info::param2);
    ReadParam(s1002_param3, "sk1002", &Skill_Info::param3);
    ReadParam(s1004_param2, "sk1004", &Skill_Info::param2);
    ReadParam(s1005_param1, "sk1005", &Skill_Info::param1);
    ReadParam(s1007_param1, "sk1007", &Skill_Info::param1);
    ReadParam(s1009_param1, "sk1009", &Skill_Info::param1);
}

battle::B_BattleManager* Command::BattleManager() {
    battle::B_Controller* c = battle::B_Controller::instance();
    return c ? c->_BattleManager : nullptr;
}

engine::RandomGenerator& Command::BattleRandom() {
    // A running battle's own generator comes first, so the draws made here belong to that battle's
    // sequence.
    if (battle::B_Controller* c = battle::B_Controller::instance()) return c->random();
    // Outside a battle scene (tools, tests of one unit) draws still come from one seeded source.
    static engine::RandomGenerator loose(1);
    // Being static, it continues one sequence over successive calls; a local one would return the
    // same first draw each time.
    return loose;
}

std::vector<Command*> Command::SideUnits() const {
    std::vector<Command*> out;
    battle::B_BattleManager* bm = BattleManager();
    if (!bm) return out;
    // The cast drops null entries and units of another class. This unit and dead ones are not
    // filtered out, so callers such as Hit do that themselves.
    for (battle::BattleUnit* u : side == Side::Alians ? bm->list_aliance_cmd : bm->list_enemy_cmd)
        if (auto* c = dynamic_cast<Command*>(u)) out.push_back(c);
    return out;
}

bool Command::HasArmoryStats() const { return command_info && command_info->armory_info; }

bool Command::SetInfo(battle::HexTile* onTile, std::shared_ptr<Command_Info> info, Side unitSide, bool isSelect) {
    command_info = std::move(info);
    side = unitSide;
    state = State::None;
    // A unit that cannot be animated cannot fight: it is not placed.
    _Armory_Class = BaseArmory::AddArmory(*this, _Armory_Obj);
    // On this early return the data and side are already stored, but stats, tile link and buffs
    // are untouched.
    if (!_Armory_Class) {
        tile = nullptr;
        return false;
    }
    tile = onTile;
    command_stat = Command_Stat(*command_info);
    skill_info = command_info->char_info ? FindSkill(command_info->char_info->skill_id) : nullptr;
    // The HP and ammunition ceilings are copied before AddPassiveBuff runs, from stats just built
    // out of the unit's data. RecorveryHP and RecorveryAmmo clamp to them later; an empty weapon
    // slot gets 0.
    max_hp = command_stat.armory_stat.hp;
    for (int i = 0; i < 3; ++i) max_ammo[i] = command_stat.weapon_stat[i] ? command_stat.weapon_stat[i]->ammo : 0;
    // The badge first: the fog then hides it with the rest of an unseen unit.
    UnitView::Get().SetBadge(*this);
    SetFogOfWar(side);
    // Only an allied unit set up with isSelect stays under its present parent; the others go to
    // the unit layer if the scene has one.
    if (side == Side::Enemy || !isSelect) {
        _Armory_Class->MoveArmoryLayer();
        battle::B_Controller* c = battle::B_Controller::instance();
        if (c && c->_UIManager && c->_UIManager->_UnitLayer) transform()->SetParent(c->_UIManager->_UnitLayer);
    }
    // The tile points back at the unit only after the armory check, so a refused unit never
    // occupies it. Passive buffs come last because they act on a unit whose stats and tile are
    // set.
    if (tile) tile->_command = this;
    AddPassiveBuff();
    return true;
}

void Command::SetFogOfWar(Side unitSide) {
    battle::B_Controller* c = battle::B_Controller::instance();
    const bool weather = c && c->_DataManager && c->_DataManager->weather_info;
    if (!weather || !UnitView::Get().FogActive() || !_Armory_Class) return;
    // 1 stands for the allied side and 2 for the enemy; RevealToAll later sets 3. If the checks
    // above fail, fog_player keeps its earlier value.
    fog_player = unitSide == Side::Alians ? 1 : 2;
    UnitView::Get().SetFogOfWar(*this, fog_player);
}

void Command::MoveParent(engine::Transform* to) {
    // Parent and index must be read before SetParent changes them. Only one place is remembered,
    // so a second call before Back would overwrite it.
    parent = transform()->parent();
    siblingindex = transform()->GetSiblingIndex();
    if (_Armory_Obj) _Armory_Obj->transform()->SetParent(to);
    transform()->SetParent(to);
}

void Command::Back() {
    battle::B_Controller* c = battle::B_Controller::instance();
    engine::Transform* layer = c && c->_UIManager ? c->_UIManager->_UnitLayer : nullptr;
    // The index counts among the old parent's children, so it is restored after the parent. A unit
    // that was never moved from a parent falls back to the unit layer.
    if (parent) {
        transform()->SetParent(parent);
        transform()->SetSiblingIndex(siblingindex);
    } else if (layer) {
        transform()->SetParent(layer);
    }
    if (_Armory_Obj) _Armory_Obj->transform()->SetParent(transform());
    if (_Armory_Class) _Armory_Class->MoveArmoryLayer();
}

void Command::Remove() {
    battle::BattleUnit::Remove();
    UnitView::Get().Removed(*this);
    // Both armory pointers are cleared together, since Back, SetFogOfWar and Revival test them
    // before use; a repeated Remove then skips the destroy.
    if (_Armory_Obj) {
        engine::Destroy(_Armory_Obj);
        _Armory_Obj = nullptr;
        _Armory_Class = nullptr;
    }
}

bool Command::AvailableWeapon(int idx) const {
    const Weapon_Stat* w = GetWeaponStat(idx);
    if (!w) return false;
    const battle::B_BattleManager* bm = BattleManager();
    const int turn = bm ? bm->battle_turn : 1;
    // cur_turn is the first turn on which the weapon may fire again: with 4 it is refused on turn
    // 3 and allowed on turn 4. Outside a battle the turn counts as 1.
    return w->cur_turn <= static_cast<float>(turn) && w->ammo > 0;
}

bool Command::AvailableSkill() const {
    if (!skill_info) return false;
    const battle::B_BattleManager* bm = BattleManager();
    // Each side has one shared gauge. Without a battle it counts as 0, so only a skill that needs
    // no gauge can pass.
    const int gauge = !bm ? 0 : side == Side::Alians ? bm->SkillPoint_Aliance : bm->SkillPoint_Enemy;
    const int turn = bm ? bm->battle_turn : 1;
    return gauge >= skill_info->need_gage && cur_skill_turn <= turn;
}

int Command::GetWeaponTypeValue(const std::string& wp_type_id) {
    std::string digits = wp_type_id;
    // "wt0012" becomes "0012" and then 12. Text without leading digits, or a number too large for
    // int, leaves the value at 0.
    if (digits.rfind("wt", 0) == 0) digits.erase(0, 2);
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

int Command::GetSmallWeaponIdx() const {
    auto usable = [&](int i) {
        const auto info = GetWeaponInfo(i);
        return GetWeaponStat(i) && info && !info->id.empty();
    };
    // Slot 0 is the first choice; a unit whose slot 0 is empty starts from its first weapon.
    int chosen = -1;
    for (int i = 0; i < 3 && chosen < 0; ++i)
        if (usable(i)) chosen = i;
    if (chosen < 0) return -1;
    // The highest type number wins. With types 3, 5, 5 the choice starts at slot 0, moves to slot
    // 1, and the tie at slot 2 is settled by a draw. Only ties draw, so they alone advance the
    // battle's random sequence.
    int best = GetWeaponTypeValue(GetWeaponInfo(chosen)->wp_type_id);
    for (int i = chosen + 1; i < 3; ++i) {
        if (!usable(i)) continue;
        const int value = GetWeaponTypeValue(GetWeaponInfo(i)->wp_type_id);
        if (value == best) {
            if (BattleRandom().Range(0, 2) == 1) chosen = i;
        } else if (value > best) {
            chosen = i;
            best = value;
        }
    }
    return chosen;
}

void Command::BattleReady() {
    if (IsDead()) return;
    is_hit = false;
    NowAttack = false;
    NowSkill = false;
    // TickBuffs skips buffs marked as called, so without this reset no buff would act or count
    // down again.
    for (const auto& buff : list_buff) buff->isCalled = false;
    UnitView::Get().ResetBadge(*this);
}

void Command::AttackReady(int weapon_idx, float increaseSpeed) {
    if (const Weapon_Stat* w = GetWeaponStat(weapon_idx)) UnitView::Get().SetSpeed(*this, w->speed + increaseSpeed);
}

void Command::SkillReady(float increaseSpeed) {
    if (skill_info) UnitView::Get().SetSpeed(*this, static_cast<float>(skill_info->speed) + increaseSpeed);
}

bool Command::CheckAttackOrdered() const {
    const battle::B_BattleManager* bm = BattleManager();
    if (!bm) return false;
    return std::any_of(bm->list_battle.begin(), bm->list_battle.end(), [&](const auto& order) {
        return order && order->type == battle::Battle_Info::Type::Attack && order->Attacker == this;
    });
}

void Command::SetPreDamage() {
    if (IsDead()) return;
    battle::B_BattleManager* bm = BattleManager();
    const battle::B_Controller* c = battle::B_Controller::instance();
    const battle::Battle_Info* current = c ? c->cur_battle_info.get() : nullptr;
    // The sum is rebuilt from the whole order list on each call and shown even when it is 0, which
    // replaces an earlier figure.
    float sum = 0;
    if (bm) {
        for (const auto& order : bm->list_battle) {
            if (!order || order->type != battle::Battle_Info::Type::Attack) continue;
            const auto& area = order->List_Target_Tile;
            if (!tile || std::find(area.begin(), area.end(), tile) == area.end()) continue;
            // The order being set replaces its attacker's older ones.
            if (current && order.get() != current && order->Attacker == current->Attacker) continue;
            if (order->Attacker) sum += bm->CalcPreDamage(*order->Attacker, *this, order->Weapon_Idx);
        }
    }
    UnitView::Get().SetPreDamage(*this, sum);
}

bool Command::LearntSkill(const std::string& skill_id) const {
    if (!command_info) return false;
    for (const auto& tta : command_info->list_tta_info)
        if (tta && tta->skill_id == skill_id) return true;
    return false;
}

void RegisterCommandMaker() {
    battle::BattleUnit::SetMaker([](battle::Side side, engine::Transform* under) -> battle::BattleUnit* {
        auto* go = engine::GameObject::Create(side == battle::Side::Alians ? "Command_Alians" : "Command_Enemy", under);
        engine::GameObject* armory = engine::GameObject::Create("Armory", go->transform());
        auto* unit = go->AddComponent<Command>();
        // SetInfo hands this object to AddArmory, so it must be set before the unit is returned.
        // The side chooses only the object's name here; SetInfo stores it in the unit.
        unit->_Armory_Obj = armory;
        return unit;
    });
}

}  // namespace units
