// The buffs on a unit, their stat changes, the attack-end effects and the end of a turn.
#include "units/Command.h"
#include "units/UnitTables.h"
#include "units/skills/BaseSkill.h"

#include <algorithm>

namespace units {

namespace {

// Compares pointers, not ids: a new buff with the same id does not count as the old one still
// being held.
bool Holds(const std::vector<Command::BuffRef>& list, const Command::BuffRef& buff) {
    return std::find(list.begin(), list.end(), buff) != list.end();
}

}  // namespace

bool Command::HasBuff(BuffType1 kind) const { return FindBuff(kind) != nullptr; }

bool Command::HasBuffId(const std::string& id) const {
    return std::any_of(list_buff.begin(), list_buff.end(), [&](const BuffRef& b) { return b->id == id; });
}

Command::BuffRef Command::FindBuff(BuffType1 kind) const {
    // The first match in list order answers, so of two buffs of one kind with different ids the
    // one added earlier is found.
    for (const auto& b : list_buff)
        if (b->type01 == kind) return b;
    return nullptr;
}

void Command::RefreshState() {
    // Only a revival leaves Dead; otherwise the state is what the remaining buffs say, so the end
    // of one stun does not lift another that is still on.
    if (IsDead()) return;
    // A stun outranks spying when both are on; once the stun leaves, the next refresh shows the
    // spying.
    if (HasBuff(BuffType1::Stun)) state = State::Stun;
    else if (HasBuff(BuffType1::Spy)) state = State::Spy;
    else state = State::None;
}

void Command::AddBuff(BuffRef buff) {
    if (!buff) return;
    // Both id and kind must match, so one skill can keep several buffs of different kinds on a
    // unit.
    const auto same = std::find_if(list_buff.begin(), list_buff.end(), [&](const BuffRef& b) {
        return b->id == buff->id && b->type01 == buff->type01;
    });
    if (same != list_buff.end()) {
        // The replaced buff gives its stat changes back; its end handler does not run.
        BuffRef old = *same;
        // The separate copy matters: RemoveBuff takes a reference and reads it after the erase,
        // when an element of the list itself would already be shifted or gone.
        RemoveStatChanges(*old);
        RemoveBuff(old);
    }
    list_buff.push_back(buff);
    UnitView::Get().BuffAdded(*this, *buff);
    RefreshState();
}

// Only takes the buff off the list and refreshes the state; stat changes stay and no end handler
// runs, which is what EndBuff adds. A buff not in the list is ignored. The argument must not refer
// to an element of list_buff, because it is used after the erase.
void Command::RemoveBuff(const BuffRef& buff) {
    const auto it = std::find(list_buff.begin(), list_buff.end(), buff);
    if (it == list_buff.end()) return;
    list_buff.erase(it);
    UnitView::Get().BuffRemoved(*this, *buff);
    RefreshState();
}

void Command::EndBuff(const BuffRef& buff) {
    if (!buff) return;
    const bool dead = IsDead();
    // Stats are given back first, so the handler sees the unit without the buff's changes, though
    // the buff is still in the list.
    RemoveStatChanges(*buff);
    auto onEnd = buff->OnEnd;
    if (onEnd) onEnd(*this);
    // A handler may change the state; a unit that was dead before it ran is put back to Dead, and
    // RefreshState then leaves that alone.
    if (dead) state = State::Dead;
    RemoveBuff(buff);
}

void Command::ChangeStat(BaseBuff& buff, StatId stat, int slot, float delta) {
    float* field = nullptr;
    // A slot below 0 means the armour stats, 0 and up a weapon. A stat that does not exist there,
    // or an empty slot, changes nothing and records nothing.
    if (slot < 0) {
        if (auto member = ArmourField(stat)) field = &(command_stat.armory_stat.*member);
    } else if (Weapon_Stat* w = GetWeaponStat(slot)) {
        if (auto member = WeaponField(stat)) field = &(w->*member);
    }
    if (!field) return;
    *field += delta;
    buff.changes.push_back({stat, slot, delta});
}

void Command::ChangeWeaponStats(BaseBuff& buff, StatId stat, float fraction) {
    const auto member = WeaponField(stat);
    if (!member) return;
    // The fraction applies to the present value, earlier buffs included: at 0.25, a stat of 4
    // gains 1, and a second such buff gains 1.25 from 5.
    for (int i = 0; i < 3; ++i)
        if (Weapon_Stat* w = GetWeaponStat(i)) ChangeStat(buff, stat, i, (w->*member) * fraction);
}

void Command::RemoveStatChanges(BaseBuff& buff) {
    // The record is emptied before anything is subtracted, so a second call gives nothing back
    // twice. Amounts rather than fractions are stored, so buffs can end in any order and still
    // restore the start value, apart from rounding.
    const auto changes = std::move(buff.changes);
    buff.changes.clear();
    for (const auto& change : changes) {
        float* field = nullptr;
        if (change.slot < 0) {
            if (auto member = ArmourField(change.stat)) field = &(command_stat.armory_stat.*member);
        } else if (Weapon_Stat* w = GetWeaponStat(change.slot)) {
            if (auto member = WeaponField(change.stat)) field = &(w->*member);
        }
        if (field) *field -= change.delta;
    }
}

void Command::TickBuffs(float battle_time, bool finish) {
    if (IsDead()) return;
    UnitView& view = UnitView::Get();
    // Hits and heals below may add or end buffs: walk what was there when the tick began.
    const auto buffs = list_buff;
    for (const auto& buff : buffs) {
        if (IsDead()) return;
        // An earlier buff's hit or end handler may have removed this one from the live list, and
        // isCalled keeps it to one count per turn.
        if (!Holds(list_buff, buff) || buff->isCalled) continue;
        if (!finish && buff->time > battle_time) continue;
        switch (buff->type01) {
            case BuffType1::Damage0008:
            case BuffType1::Damage0013:
            case BuffType1::Damage0016:
                // Goes through the full Hit, so invincibility, sharing and death apply as for a
                // weapon's damage.
                Hit(Damage_Info(Damage_Info::Type::Hit, buff->attacker, nullptr, buff->value));
                view.Ticker(SideId("no0013", "no0017"), {CharId(), buff->value, SkillName(buff->id)});
                break;
            case BuffType1::Hp_Up:
                RecorveryHP(buff->value);
                view.Ticker(SideId("no0012", "no0016"), {CharId(), buff->value, SkillName(buff->id)});
                break;
            default: break;
        }
        buff->isCalled = true;
        // Tested on the value before the count: a buff with 2 turns drops to 1 and stays, and ends
        // at its next count. The list is checked again because the action above may already have
        // removed it.
        const int left = buff->turn;
        buff->turn -= 1;
        if (left <= 1 && Holds(list_buff, buff)) EndBuff(buff);
    }
}

void Command::AttackEnd(float damage, bool isPlane) {
    // An aircraft clears it itself once it has flown back.
    if (!isPlane) NowAttack = false;
    UnitView::Get().AttackEnded(*this, damage);
    ApplyBuffAttackEndEffect(damage);
}

void Command::ApplyBuffAttackEndEffect(float damage) {
    UnitView& view = UnitView::Get();
    // A recoil hit may end buffs or kill the unit: walk the buffs the attack ended with.
    const auto buffs = list_buff;
    for (const auto& buff : buffs) {
        if (!Holds(list_buff, buff)) continue;
        // The value is a fraction of the damage dealt: 0.2 of 150 gives 30, taken as a hit for JOF
        // or healed for sk1010.
        const float amount = buff->value * damage;
        if (buff->type01 == BuffType1::JOF) {
            Hit(Damage_Info(Damage_Info::Type::Hit, buff->attacker, nullptr, amount));
            view.Ticker(SideId("no0013", "no0017"), {CharId(), amount, SkillName(buff->id)});
        } else if (buff->type01 == BuffType1::sk1010) {
            RecorveryHP(amount);
            view.Ticker(SideId("no0012", "no0016"), {CharId(), amount, SkillName(buff->id)});
        }
    }
}

void Command::BattleEnd() {
    if (IsDead()) return;
    // Counts turns in a row without a hit. It relies on is_hit as Hit left it, so it must run
    // before BattleReady clears the flag for the next turn.
    no_hit_turn = is_hit ? 0 : no_hit_turn + 1;
    // The id check keeps the passive from being run again while its buff is still on.
    if (no_hit_turn >= s1009_param1 && LearntSkill("sk1009") && !HasBuffId("sk1009")) RunPassive("sk1009");
    attack_pileup_turn = std::clamp(attack_pileup_turn - 1, 0, 9999);
    if (attack_pileup_turn == 0) attack_pileup_count = 0;
    // Hit sets this counter to s1005_param1. With 2, the weapon type survives this turn's close
    // and is forgotten at the next.
    hit_wp_type_turn = std::clamp(hit_wp_type_turn - 1, 0, 9999);
    if (hit_wp_type_turn == 0) hit_wp_type_id = kNoWeaponType;
}

void Command::RunPassive(const std::string& skill_id) {
    auto order = std::make_shared<battle::Battle_Info>();
    order->Attacker = this;
    order->skill_info = FindSkill(skill_id);
    // The order carries just the unit and the skill row and is not put in the battle list; the
    // skill runs at once, if there is one for it.
    if (auto skill = BaseSkill::GetSkill(order)) skill->Execute();
}

}  // namespace units
