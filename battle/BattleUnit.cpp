/*
 * Ties a unit to its tile, answers whether its weapons and skill are ready, and creates units
 * through a replaceable maker. SetInfo and Remove keep the pointers between unit and tile in step,
 * while MoveParent and Back lift the unit and return it. Turn and gauge come from the running
 * battle, with fixed defaults when there is none.
 */
#include "battle/BattleUnit.h"

#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/HexTile.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace battle {

namespace {
// Held inside a function so that it exists by its first use, even if SetMaker is called while
// other files' globals are still being set up.
BattleUnit::Maker& CurrentMaker() {
    static BattleUnit::Maker maker;
    return maker;
}
}  // namespace

bool BattleUnit::SetInfo(HexTile* onTile, std::shared_ptr<Command_Info> info, Side unitSide, bool) {
    tile = onTile;
    command_info = std::move(info);
    side = unitSide;
    state = State::None;
    if (tile) tile->_command = this;
    return true;
}

// One place is remembered at a time: a second lift before Back overwrites the first.
void BattleUnit::MoveParent(engine::Transform* to) {
    liftedFrom_ = transform()->parent();
    liftedIndex_ = transform()->GetSiblingIndex();
    transform()->SetParent(to);
}

void BattleUnit::Back() {
    if (!liftedFrom_) return;
    transform()->SetParent(liftedFrom_);
    transform()->SetSiblingIndex(liftedIndex_);
    liftedFrom_ = nullptr;
}

void BattleUnit::Remove() {
    if (!tile) return;
    // The tile may hold another unit by now; that unit and the tile's isSet are then left alone.
    if (tile->_command == this) {
        tile->_command = nullptr;
        tile->isSet = false;
    }
    tile = nullptr;
}

engine::Ref<Weapon_Info> BattleUnit::GetWeaponInfo(int idx) const {
    if (idx < 0 || idx > 2 || !command_info) return nullptr;
    return command_info->weapon_info[static_cast<size_t>(idx)];
}

Weapon_Stat* BattleUnit::GetWeaponStat(int idx) {
    if (idx < 0 || idx > 2 || !command_stat.weapon_stat[static_cast<size_t>(idx)]) return nullptr;
    return &*command_stat.weapon_stat[static_cast<size_t>(idx)];
}

const Weapon_Stat* BattleUnit::GetWeaponStat(int idx) const { return const_cast<BattleUnit*>(this)->GetWeaponStat(idx); }

bool BattleUnit::AvailableWeapon(int idx) const {
    const Weapon_Stat* w = GetWeaponStat(idx);
    const B_Controller* c = B_Controller::instance();
    const int turn = c && c->_BattleManager ? c->_BattleManager->battle_turn : 1;
    // cur_turn is the first turn on which the weapon may fire: with 3 it is refused on turn 2 and
    // ready on turn 3.
    return w && w->cur_turn <= static_cast<float>(turn) && w->ammo > 0;
}

bool BattleUnit::AvailableSkill() const {
    if (!skill_info) return false;
    const B_Controller* c = B_Controller::instance();
    const B_BattleManager* bm = c ? c->_BattleManager : nullptr;
    // Without a battle the gauge counts as empty, so a skill that costs points is refused.
    const int gauge = !bm ? 0 : side == Side::Alians ? bm->SkillPoint_Aliance : bm->SkillPoint_Enemy;
    const int turn = bm ? bm->battle_turn : 1;
    return gauge >= skill_info->need_gage && cur_skill_turn <= turn;
}

const engine::Str& BattleUnit::Property() const {
    static const engine::Str none;
    return command_info && command_info->char_info ? command_info->char_info->property_id : none;
}

const engine::Str& BattleUnit::CharId() const {
    static const engine::Str none;
    return command_info && command_info->char_info ? command_info->char_info->id : none;
}

// Compares pointers, not contents, and erases from the vector, so it must not be called while
// list_buff is being iterated.
void BattleUnit::RemoveBuff(const std::shared_ptr<BaseBuff>& buff) {
    const auto it = std::find(list_buff.begin(), list_buff.end(), buff);
    if (it != list_buff.end()) list_buff.erase(it);
}

void BattleUnit::StartAttack(const std::shared_ptr<Battle_Info>&) {
    // A plain unit has no armory to play the attack: it is over at once.
    NowAttack = false;
}

void BattleUnit::SetMaker(Maker maker) { CurrentMaker() = std::move(maker); }

BattleUnit* BattleUnit::Make(Side unitSide, engine::Transform* parent) {
    // An unset maker, or one that returns null, leads to the plain unit below.
    if (const Maker& maker = CurrentMaker()) {
        if (BattleUnit* unit = maker(unitSide, parent)) return unit;
    }
    engine::GameObject* go = engine::GameObject::Create(unitSide == Side::Alians ? "Command_Alians" : "Command_Enemy", parent);
    return go->AddComponent<BattleUnit>();
}

}  // namespace battle
