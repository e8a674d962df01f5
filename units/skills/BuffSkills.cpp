/*
 * Plays the skills that change stats or stun. Init turns the order's row into turns, fractions and
 * a chance; Execute then starts a coroutine that places the effects, adds the buffs and shows
 * their labels, with waits in between. The buffs count from the moment they are added, not from
 * their label. A stat change is passed with its sign, and speed runs the other way round: a gain
 * is a negative change.
 */
#include "units/skills/BuffSkills.h"

#include "ui/B_SoundManager.h"
#include "units/Command.h"
#include "units/UnitView.h"

namespace units {

using engine::WaitForSeconds;

// ---------------------------------------------------------------- sk0001

void Skill0001::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    turn = Param(1);
    // The numbers are positions in the skill's row and differ between skills, so a reordered row
    // needs its Init changed too.
    cri_per = Fraction(2);
    spd_per = Fraction(3);
}

void Skill0001::Execute() { Run(DelayExecute(), "Skill0001.DelayExecute"); }

engine::Routine Skill0001::DelayExecute() {
    Command& caster = *Caster();
    ZoomIn(caster);
    ApplyTargetBuff(caster);
    co_await WaitForSeconds(2);
    BuffTextDouble(caster, BuffType1::Cri_Up, BuffType1::Spd_Up);
    co_await WaitForSeconds(2);
}

// Both buffs are prepared before either is added, so neither is prepared on a unit already
// carrying the other.
void Skill0001::ApplyTargetBuff(Command& unit) {
    auto cri = PrepareStatBuff(unit, BuffType1::Cri_Up, BuffType2::Good, StatId::Cri, cri_per);
    // Negated although the buff is a good one: a spd_per of 0.2 goes in as -0.2, while the
    // critical fraction goes in as it is.
    auto spd = PrepareStatBuff(unit, BuffType1::Spd_Up, BuffType2::Good, StatId::Speed, -spd_per);
    StatLine(unit, StatId::Cri, 1);
    StatLine(unit, StatId::Speed, 1);
    unit.AddBuff(cri);
    unit.AddBuff(spd);
    Effect(unit, "Skill0001");
    Sound("sfx_sk0001");
}

// ---------------------------------------------------------------- sk0003

void Skill0003::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    turn = Param(1);
    spd_per = Fraction(2);
    hit_per = Fraction(3);
}

void Skill0003::Execute() { Run(DelayExecute(), "Skill0003.DelayExecute"); }

engine::Routine Skill0003::DelayExecute() {
    Command* caster = Caster();
    ZoomIn(TargetTile());
    ApplyAttackerBuff(caster);
    Effect(TargetTile(), "Skill0003");
    co_await WaitForSeconds(1);
    Sound("sfx_sk0003");
    // Taken after the first wait and kept: the units found now get the debuff, and the same ones
    // get the label a second later, whoever has moved in or out since.
    const std::vector<Command*> targets = TargetUnits();
    for (Command* unit : targets) ApplyTargetBuff(*unit);
    co_await WaitForSeconds(1);
    BuffText(*caster, BuffType1::Spd_Up);
    for (Command* unit : targets) BuffText(*unit, BuffType1::Hit_Down);
    co_await WaitForSeconds(1);
}

void Skill0003::ApplyAttackerBuff(Command* unit) {
    if (unit) StatBuff(*unit, BuffType1::Spd_Up, BuffType2::Good, StatId::Speed, -spd_per);
}

void Skill0003::ApplyTargetBuff(Command& unit) {
    // The row holds the size of the loss, so the sign is added here: 0.3 goes in as -0.3.
    StatBuff(unit, BuffType1::Hit_Down, BuffType2::Bad, StatId::Hit, -hit_per);
}

// ---------------------------------------------------------------- sk0005

void Skill0005::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    // Read as a whole number, not a fraction, because it is compared with a draw from 0 to 99. The
    // turns come second in this row.
    rate = Param(1);
    turn = Param(2);
}

void Skill0005::Execute() {
    if (B_SoundManager* sound = B_SoundManager::Instance) sound->StopSE();
    Run(DelayExecute(), "Skill0005.DelayExecute");
}

engine::Routine Skill0005::DelayExecute() {
    ZoomIn(TargetTile());
    Effect(TargetTile(), "Skill0005");
    Sound("sfx_sk0005_02");
    co_await WaitForSeconds(0.3);
    Sound("sfx_sk0005_01");
    co_await WaitForSeconds(1);
    // Reached 1.3 seconds after the effect starts. Each unit makes its own draw, so one area can
    // end up partly stunned.
    for (Command* unit : TargetUnits()) ApplyTargetBuff(*unit);
    co_await WaitForSeconds(1);
}

// Even a rate of 0 stuns on a draw of 0, and a rate of 99 or more stuns every living unit.
void Skill0005::ApplyTargetBuff(Command& unit) {
    // A unit fallen earlier in the turn stays down: it is not stunned, and no chance is spent on it.
    if (unit.IsDead()) return;
    // A draw of `rate` itself still stuns: a rate of 30 stuns for 31 draws in 100.
    if (Draw100() > rate) return;
    UnitView::Get().Ticker(unit.SideId("no0027", "no0029"), {unit.CharId()});
    auto stun = NewBuff(BuffType1::Stun, BuffType2::Bad);
    // Held by the callback, this keeps the skill alive for as long as the buff keeps OnEnd, which
    // can outlast the routine. The unit arrives as an argument instead of being captured.
    auto self = shared_from_this();
    stun->OnEnd = [self](Command& stunned) {
        UnitView::Get().Ticker(stunned.SideId("no0028", "no0030"), {stunned.CharId()});
    };
    // The unit's state follows its buffs: the stun holds it until this buff ends.
    unit.AddBuff(stun);
    BuffText(unit, BuffType1::Stun);
}

// ---------------------------------------------------------------- sk0006

void Skill0006::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    turn = Param(1);
    cri_per = Fraction(2);
    def_per = Fraction(3);
}

void Skill0006::Execute() { Run(DelayExecute(), "Skill0006.DelayExecute"); }

engine::Routine Skill0006::DelayExecute() {
    Command& caster = *Caster();
    ZoomIn(caster);
    ApplyTargetBuff(caster);
    co_await WaitForSeconds(0.6);
    Sound("sfx_sk0006");
    // Brings the wait to 2 seconds in all (0.6 and 1.4), with the sound placed inside it.
    co_await WaitForSeconds(1.4);
    BuffTextDouble(caster, BuffType1::Def_Down, BuffType1::Cri_Up);
    co_await WaitForSeconds(2);
}

void Skill0006::ApplyTargetBuff(Command& unit) {
    // The price of the skill: defence goes in negated and marked bad, next to a good critical buff
    // on the same unit.
    auto def = PrepareStatBuff(unit, BuffType1::Def_Down, BuffType2::Bad, StatId::Def, -def_per);
    auto cri = PrepareStatBuff(unit, BuffType1::Cri_Up, BuffType2::Good, StatId::Cri, cri_per);
    StatLine(unit, StatId::Def, 2);
    StatLine(unit, StatId::Cri, 1);
    unit.AddBuff(cri);
    unit.AddBuff(def);
    Effect(unit, "Skill0006");
}

// ---------------------------------------------------------------- sk0007

void Skill0007::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    turn = Param(1);
    spd_per = Fraction(2);
    avd_per = Fraction(3);
    hit_per = Fraction(4);
}

void Skill0007::Execute() { Run(DelayExecute(), "Skill0007.DelayExecute"); }

engine::Routine Skill0007::DelayExecute() {
    Command& caster = *Caster();
    ZoomIn(caster);
    ApplyAttackerBuff(caster);
    // Taken before any wait, so the units that get the buffs at once are also the ones labelled 2
    // seconds later.
    const std::vector<Command*> targets = TargetUnits();
    for (Command* unit : targets) ApplyTargetBuff(*unit);
    Sound("sfx_sk0007");
    co_await WaitForSeconds(1);
    BuffText(caster, BuffType1::Spd_Up);
    co_await WaitForSeconds(1);
    for (Command* unit : targets) BuffTextDouble(*unit, BuffType1::Avd_Up, BuffType1::Hit_Up);
    co_await WaitForSeconds(2);
}

void Skill0007::ApplyAttackerBuff(Command& unit) {
    StatBuff(unit, BuffType1::Spd_Up, BuffType2::Good, StatId::Speed, -spd_per);
    Effect(unit, "Skill0007", unit.side == battle::Side::Enemy);
}

void Skill0007::ApplyTargetBuff(Command& unit) {
    // Avoid and hit rise with a positive change, unlike the caster's speed above.
    auto avd = PrepareStatBuff(unit, BuffType1::Avd_Up, BuffType2::Good, StatId::Avoid, avd_per);
    auto hit = PrepareStatBuff(unit, BuffType1::Hit_Up, BuffType2::Good, StatId::Hit, hit_per);
    StatLine(unit, StatId::Avoid, 1);
    StatLine(unit, StatId::Hit, 1);
    unit.AddBuff(avd);
    unit.AddBuff(hit);
    // The flag follows the side of the unit the effect is placed on.
    Effect(unit, "Skill0007", unit.side == battle::Side::Enemy);
}

}  // namespace units
