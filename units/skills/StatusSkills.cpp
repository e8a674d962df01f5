/*
 * Plays five skills that put stat or state buffs on units, each as a timed sequence of camera
 * moves, effects, sounds and texts. Init reads the turn count and strengths from the skill's
 * parameters, and Execute starts the DelayExecute coroutine, which uses those fields, so Init must
 * come first. Between its waits the coroutine calls an Apply method that builds the buff and
 * attaches it to the caster or the targets. The spy skill goes further and rewrites the aim of an
 * attack that is already queued.
 */
#include "units/skills/StatusSkills.h"

#include "engine/core/Random.h"
#include "units/Command.h"
#include "units/UnitView.h"

namespace units {

using engine::WaitForSeconds;

// ---------------------------------------------------------------- sk0010

void Skill0010::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    turn = Param(1);
    atk_per = Fraction(2);
}

void Skill0010::Execute() { Run(DelayExecute(), "Skill0010.DelayExecute"); }

engine::Routine Skill0010::DelayExecute() {
    Command& caster = *Caster();
    ZoomIn(caster);
    // The buff is attached before the first wait, so it is already in force for the two seconds
    // before its text shows.
    ApplyAttackerBuff(caster);
    co_await WaitForSeconds(2);
    BuffText(caster, BuffType1::Add_Damage_AF);
    co_await WaitForSeconds(1);
}

void Skill0010::ApplyAttackerBuff(Command& unit) {
    // The damage model and the attack sequences read it on each attack on an aircraft.
    auto buff = NewBuff(BuffType1::Add_Damage_AF, BuffType2::Good);
    // The bonus travels in the buff's own value, unlike the skills below that pass a StatId.
    buff->value = atk_per;
    unit.AddBuff(buff);
    Effect(unit, "Skill0010_01");
    Sound("sfx_sk0010_01");
}

// ---------------------------------------------------------------- sk0014

void Skill0014::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    turn = Param(1);
    avd_per = Fraction(2);
    hit_per = Fraction(3);
}

void Skill0014::Execute() { Run(DelayExecute(), "Skill0014.DelayExecute"); }

engine::Routine Skill0014::DelayExecute() {
    ZoomIn(TargetTile());
    Effect(TargetTile(), "Skill0014");
    Sound("sfx_sk0014");
    co_await WaitForSeconds(2);
    // The targets are looked up after the wait, so the list is the one that holds when the buffs
    // land.
    for (Command* unit : TargetUnits()) {
        ApplyTargetBuff(*unit);
        BuffTextDouble(*unit, BuffType1::Avd_Down, BuffType1::Hit_Down);
    }
    co_await WaitForSeconds(2);
}

void Skill0014::ApplyTargetBuff(Command& unit) {
    // The strengths are negated here: an avd_per of 0.2 goes in as -0.2. Both buffs are made and
    // both stat lines issued before this method attaches either one.
    auto avd = PrepareStatBuff(unit, BuffType1::Avd_Down, BuffType2::Bad, StatId::Avoid, -avd_per);
    auto hit = PrepareStatBuff(unit, BuffType1::Hit_Down, BuffType2::Bad, StatId::Hit, -hit_per);
    StatLine(unit, StatId::Avoid, 2);
    StatLine(unit, StatId::Hit, 2);
    unit.AddBuff(avd);
    unit.AddBuff(hit);
}

// ---------------------------------------------------------------- sk0015

void Skill0015::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    // The chance comes first here and the turn count second, while the other skills in this group
    // read the turn count from parameter 1.
    rate = Param(1);
    turn = Param(2);
}

void Skill0015::Execute() { Run(DelayExecute(), "Skill0015.DelayExecute"); }

engine::Routine Skill0015::DelayExecute() {
    ZoomIn(TargetTile());
    Effect(TargetTile(), "Skill0015");
    Sound("sfx_sk0015");
    co_await WaitForSeconds(1.8);
    // A draw of `rate` itself still succeeds: a rate of n succeeds for n + 1 draws in 100.
    if (Draw100() <= rate) {
        Command* spied = Target();
        // ApplyTargetBuff accepts a null target and returns false, which keeps the dereference in
        // BuffText from being reached.
        if (ApplyTargetBuff(spied)) BuffText(*spied, BuffType1::Spy);
        co_await WaitForSeconds(1);
    }
    // A failed draw ends after 1.8 + 0.2 = 2 seconds, a successful one after 1.8 + 1 + 0.2 = 3,
    // even if the target was null or dead.
    co_await WaitForSeconds(0.2);
}

// True means the spy buff was added, not that an attack was turned: the exits for no manager, no
// queued attack and no living unit return true as well.
bool Skill0015::ApplyTargetBuff(Command* unit) {
    // A unit fallen earlier in the turn stays down; it does not become an acting spy.
    if (!unit || unit->IsDead()) return false;
    UnitView::Get().Ticker(unit->SideId("no0031", "no0033"), {unit->CharId()});
    auto spy = NewBuff(BuffType1::Spy, BuffType2::Bad);
    // The callback's copy keeps the skill object alive for as long as the buff holds OnEnd.
    // shared_from_this needs an owning shared_ptr, which the factory's make_shared provides.
    auto self = shared_from_this();
    spy->OnEnd = [self](Command& spied) {
        UnitView::Get().Ticker(spied.SideId("no0032", "no0034"), {spied.CharId()});
    };
    // The unit's state follows its buffs: Spy while this one lasts (a stun still comes first).
    unit->AddBuff(spy);

    battle::B_BattleManager* bm = Command::BattleManager();
    if (!bm) return true;
    const auto queued = bm->GetBattleInfo(battle::Battle_Info::Type::Attack, unit);
    if (!queued) return true;
    // The list is chosen by the spied unit's own side, so the new victim is one of its comrades.
    const auto& own = unit->side == battle::Side::Enemy ? bm->list_enemy_cmd : bm->list_aliance_cmd;
    std::vector<battle::BattleUnit*> living;
    for (battle::BattleUnit* u : own)
        if (!u->IsDead()) living.push_back(u);
    // This exit must precede the draw, since an empty list has no valid index. With three living
    // units the index has to be 0, 1 or 2, so the draw relies on Range leaving out its upper
    // bound.
    if (living.empty()) return true;
    battle::BattleUnit* victim = living[static_cast<size_t>(Command::BattleRandom().Range(0, static_cast<int>(living.size())))];
    // The queued order keeps its second and its place in the queue; only its aim changes.
    const auto turned = bm->MakeBattleAttackInfo(*unit, queued->Weapon_Idx, victim->tile, true);
    // The three aim fields are replaced together so that the tile, the unit and the tile list
    // agree with each other.
    queued->Target_Tile = turned->Target_Tile;
    queued->Target = turned->Target;
    queued->List_Target_Tile = turned->List_Target_Tile;
    return true;
}

// ---------------------------------------------------------------- sk0018

void Skill0018::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    turn = Param(1);
    hit_per = Fraction(2);
}

void Skill0018::Execute() { Run(DelayExecute(), "Skill0018.DelayExecute"); }

engine::Routine Skill0018::DelayExecute() {
    Command& caster = *Caster();
    ZoomIn(caster);
    co_await WaitForSeconds(0.5);
    Effect(caster, "Skill0018");
    Sound("sfx_sk0018_01");
    co_await WaitForSeconds(0.5);
    Sound("sfx_sk0018_02");
    UnitView& view = UnitView::Get();
    // The reveal lasts for the rest of the battle.
    if (view.FogActive()) {
        for (Command* unit : TargetUnits()) {
            unit->fog_player = 3;
            view.Reveal(*unit);
        }
    }
    co_await WaitForSeconds(1);
    // This stands outside the fog check, so the caster gains the hit bonus even when there was no
    // fog to lift.
    ApplyAttackerBuff(caster);
    BuffText(caster, BuffType1::Hit_Up);
    co_await WaitForSeconds(1);
}

void Skill0018::ApplyAttackerBuff(Command& unit) { StatBuff(unit, BuffType1::Hit_Up, BuffType2::Good, StatId::Hit, hit_per); }

// ---------------------------------------------------------------- sk0019

void Skill0019::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    turn = Param(1);
    avd_per = Fraction(2);
    // The caster may be null here; that case, like any side other than Alians, takes the "_e"
    // effect.
    const Command* caster = Caster();
    eff_name = caster && caster->side == battle::Side::Alians ? "Skill0019_a" : "Skill0019_e";
}

void Skill0019::Execute() { Run(DelayExecute(), "Skill0019.DelayExecute"); }

engine::Routine Skill0019::DelayExecute() {
    ZoomIn(TargetTile());
    // The list is taken once and kept across the wait, so the texts appear over the same units
    // that got the buff.
    const std::vector<Command*> targets = TargetUnits();
    for (Command* unit : targets) ApplyTargetBuff(*unit);
    Effect(TargetTile(), eff_name);
    Sound("sfx_sk0019");
    co_await WaitForSeconds(2);
    for (Command* unit : targets) BuffText(*unit, BuffType1::Avd_Up);
    co_await WaitForSeconds(1);
}

void Skill0019::ApplyTargetBuff(Command& unit) {
    StatBuff(unit, BuffType1::Avd_Up, BuffType2::Good, StatId::Avoid, avd_per);
}

}  // namespace units
