// Hits, healing, ammunition, death and revival of a unit.
#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "battle/SideEnemyInfo.h"
#include "battle/HexTile.h"
#include "data/AmiscStats.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "engine/core/Random.h"
#include "units/BaseArmory.h"
#include "units/Command.h"
#include "units/UnitTables.h"

#include <algorithm>
#include <cmath>

namespace units {

std::vector<const ArmorySA_Info*> Command::SpecialAbilities(const char* id) const {
    // A null id selects every row. The pointers are borrowed from command_info, so they must not
    // be kept beyond it.
    std::vector<const ArmorySA_Info*> out;
    if (!command_info) return out;
    for (const auto& sa : command_info->list_sa_info)
        if (sa && (!id || sa->id == id)) out.push_back(sa.get());
    return out;
}

void Command::Hit(Damage_Info hit, bool shared) {
    if (IsDead()) return;
    UnitView& view = UnitView::Get();
    // Comes before the miss test, so even an attack that misses reveals the unit.
    if (view.FogActive()) RevealToAll();
    if (hit.type == Damage_Info::Type::Miss) {
        view.MissText(*this);
        return;
    }
    // Leaves before is_hit is set, so for BattleEnd an invincible unit, like a missed one, was not
    // hit.
    if (HasBuff(BuffType1::Invincible)) {
        hit.damage = 0;
        view.DamageText(*this, hit);
        return;
    }
    // A shared portion is not shared again: two units sharing with each other would pass it back
    // and forth without end.
    if (!shared) {
        const auto buffs = list_buff;
        for (const auto& buff : buffs) {
            if (buff->type01 != BuffType1::Damage_Share) continue;
            // With damage 100, a value of 0.3 and two living allies, the unit keeps 70 and each
            // ally takes 15. A second sharing buff works on the 70 that is left.
            const float share = hit.damage * buff->value;
            hit.damage -= share;
            std::vector<Command*> receivers;
            for (Command* u : SideUnits())
                if (u != this && !u->IsDead()) receivers.push_back(u);
            if (receivers.empty()) continue;
            const float portion = share / static_cast<float>(receivers.size());
            for (Command* r : receivers) {
                r->Hit(Damage_Info(Damage_Info::Type::Hit, buff->attacker, nullptr, portion), true);
                view.Ticker(r->SideId("no0013", "no0017"), {r->CharId(), portion, SkillName(buff->id)});
            }
        }
    }
    is_hit = true;
    if (hit.weapon_info) {
        hit_wp_type_turn = s1005_param1;
        hit_wp_type_id = hit.weapon_info->wp_type_id;
    }
    view.DamageText(*this, hit);
    // The tallies take whole points, so 12.7 counts as 12 while the HP loses 12.7. They count the
    // full damage, even beyond the HP that was left.
    const int whole = static_cast<int>(std::trunc(hit.damage));
    hit_Amount += whole;
    if (hit.attacker) hit.attacker->attack_Amount += whole;
    float& hp = command_stat.armory_stat.hp;
    hp = std::clamp(hp - hit.damage, 0.0f, kMaxHp);
    // The clamp yields exactly 0 for a lethal hit, so comparing a float with 0 is reliable here.
    if (hp != 0) {
        view.Talk(*this, SpeechType::Hit);
        // WillCA limits the unit to one pending answer, and isCA stops two units from answering
        // each other's counterattacks without end. The random draw comes last, so it is made only
        // when an answer is possible.
        if (!WillCA && hit.attacker && !hit.isCA && BattleRandom().value() < counter_attack_rate)
            QueueCounterAttack(*hit.attacker);
        return;
    }
    if (BuffRef last = FindBuff(BuffType1::sk1006)) {
        // The unit stays at 1 HP and its state never becomes Dead. The buff is used up by this, so
        // it cannot stop the next lethal hit.
        hp = 1;
        auto onEnd = last->OnEnd;
        if (onEnd) onEnd(*this);
        RemoveBuff(last);
        return;
    }
    view.Talk(*this, SpeechType::Dead);
    // Set before Dead01, so that whatever runs from there on already finds the unit dead.
    state = State::Dead;
    Dead01();
    // The count stops at s1004_param2: with 3, a fourth kill still leaves 3.
    if (hit.attacker) hit.attacker->kill_count = std::clamp(hit.attacker->kill_count + 1, 0, s1004_param2);
}

void Command::QueueCounterAttack(battle::BattleUnit& attacker) {
    battle::B_BattleManager* bm = BattleManager();
    const int slot = GetSmallWeaponIdx();
    // No weapon, no tile to aim at or no queue: nothing to answer with.
    if (!bm || slot < 0 || !attacker.tile) return;
    bm->list_battle.push_back(bm->MakeBattleCounterAttackInfo(*this, slot, attacker.tile));
    // Set only once the order is queued; a unit that could not answer this hit may still answer a
    // later one.
    WillCA = true;
}

void Command::HitByTurn(float damage) { Hit(Damage_Info(Damage_Info::Type::Hit, nullptr, nullptr, damage)); }

void Command::AmmoText() { UnitView::Get().BuffText(*this, BuffType1::Temp_Ammo, 0); }

void Command::RevealToAll() {
    // Neither side's own number from SetFogOfWar, so RecorveryHP no longer treats an enemy unit as
    // hidden.
    fog_player = 3;
    UnitView::Get().Reveal(*this);
}

// Applies the damage itself instead of calling Hit, so invincibility, sharing, the sk1006 rescue
// and counterattacks play no part, and is_hit is left as it was.
void Command::Hit_Lightning(float thunder_damage) {
    if (IsDead()) return;
    UnitView& view = UnitView::Get();
    if (view.FogActive()) RevealToAll();
    float damage = thunder_damage;
    // Each matching row works on the result of the one before, with a floor of 0; the medals then
    // adjust what is left.
    for (const ArmorySA_Info* sa : SpecialAbilities("sa0024"))
        damage = std::max(0.0f, damage + Define::Amisc::CalcValue(2, sa->is_percent_1, sa->param1, damage));
    if (command_info) {
        for (const auto& slot : MedalEffects(*command_info, "me4001"))
            damage += Define::Amisc::CalcValue(slot.is_add_type, slot.is_percent, slot.param, damage);
    }
    view.DamageText(*this, Damage_Info(Damage_Info::Type::Hit, nullptr, nullptr, damage));
    hit_Amount += static_cast<int>(std::trunc(damage));
    float& hp = command_stat.armory_stat.hp;
    hp = std::clamp(hp - damage, 0.0f, kMaxHp);
    view.Ticker(SideId("no0013", "no0017"),
                {CharId(), damage, Define::Amisc::GetLocalizedString(Define::Localized::WEATHER_EFF, "wt0006", false)});
    if (hp == 0) {
        state = State::Dead;
        Dead01();
    }
}

void Command::RecorveryHP(float val) {
    for (const auto& buff : list_buff) {
        // The changes compound: 100 with a RecEff_Down of 0.5 gives 50, and an sk1003 of 0.2 then
        // makes it 60.
        if (buff->type01 == BuffType1::RecEff_Down) val -= val * buff->value;
        if (buff->type01 == BuffType1::sk1003) val += val * buff->value;
    }
    UnitView& view = UnitView::Get();
    // Only the number is withheld for an enemy in the fog; the healing itself still takes place.
    const bool hidden = view.FogActive() && side == Side::Enemy && fog_player != 3;
    if (!hidden) view.RecText(*this, val);
    float& hp = command_stat.armory_stat.hp;
    // The inner max keeps the upper bound from falling below the lower one, for which std::clamp
    // is undefined.
    hp = std::clamp(hp + val, 0.0f, std::max(max_hp, 0.0f));
}

void Command::RecorveryAmmo(int idx, float val) {
    Weapon_Stat* w = GetWeaponStat(idx);
    if (!w) return;
    // max_ammo is indexed only after GetWeaponStat has accepted the slot.
    w->ammo = std::clamp(w->ammo + val, 0.0f, max_ammo[idx]);
}

void Command::Dead01() {
    if (side == Side::Enemy) {
        battle::B_Controller* c = battle::B_Controller::instance();
        if (battle::SideEnemyInfo* counter = c && c->_UIManager ? c->_UIManager->_SideEnemyInfo : nullptr) {
            // The count goes up before SetInfo is called on the same counter; only enemy deaths
            // are counted.
            counter->InCreaseDeath();
            counter->SetInfo();
        }
    }
    UnitView::Get().Dead(*this);
    UnitView::Get().Ticker(SideId("no0019", "no0020"), {CharId()});
}

void Command::Dead02() {
    // A unit with sk1000 is handed to that buff's handler and is not removed. The buff goes
    // afterwards, so it serves for one death.
    if (BuffRef revival = FindBuff(BuffType1::sk1000)) {
        auto onEnd = revival->OnEnd;
        if (onEnd) onEnd(*this);
        RemoveBuff(revival);
        return;
    }
    Invoke("Remove", 0.6f, [this] { Remove(); });
}

void Command::Revival() {
    // RefreshState does nothing for a dead unit, so Dead must be left first. HP is not restored
    // here.
    state = State::None;
    // A revived unit keeps its buffs, and with them a stun or a spying it still carries.
    RefreshState();
    if (_Armory_Class) _Armory_Class->Reset();
    UnitView::Get().Revived(*this);
}

}  // namespace units
