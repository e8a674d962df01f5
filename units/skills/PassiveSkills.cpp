/*
 * Creates a passive from its id and, on Execute, puts a marker buff on the caster.
 * MakePassiveSkill picks the class, Init must then read the row before Execute builds the marker
 * from it. For most ids the marker's kind and value are the whole effect. Skill1000 and Skill1006
 * also hang a callback on the marker's end, which starts a routine on the unit that carried it.
 * PassiveNumber links id, parameter pair and marker kind.
 */
#include "units/skills/PassiveSkills.h"

#include "battle/B_BattleManager.h"
#include "engine/core/Routine.h"
#include "units/Command.h"
#include "units/UnitTables.h"

#include <charconv>

namespace units {

namespace {

// 0 to 13 for "sk1000" to "sk1013", -1 otherwise.
int PassiveNumber(const std::string& id) {
    // Six characters starting with "sk10" leave exactly two to parse. The end check turns down a
    // half-read number: "sk101x" stops at the x and gives -1, as does "sk1014" by the range.
    if (id.size() != 6 || id.rfind("sk10", 0) != 0) return -1;
    int n = -1;
    const auto [end, ec] = std::from_chars(id.data() + 4, id.data() + 6, n);
    if (ec != std::errc() || end != id.data() + 6 || n < 0 || n > 13) return -1;
    return n;
}

// Which parameter pair of the row each plain passive keeps.
int ValuePair(int n) {
    // Numbers 5, 7 and 9 keep their value in the second pair; the rest, -1 included, fall back to
    // the first.
    switch (n) {
        case 5:
        case 7:
        case 9: return 2;
        default: return 1;
    }
}

// The skill comes by value as a shared pointer, so the routine's own copy keeps it alive across
// the wait.
engine::Routine DelayRevival(std::shared_ptr<Skill1000> skill, Command* command) {
    UnitView& view = UnitView::Get();
    view.PlaceEffect(*command, "Skill1000", false);
    view.PlaySkillSound("sfx_sk1000");
    command->Revival();
    // With 1000 maximum HP and hp_per 0.3 this is 300. The line below reports this computed
    // amount, not what the heal really added.
    const float healed = command->max_hp * skill->hp_per;
    command->RecorveryHP(healed);
    view.Ticker(command->SideId("no0012", "no0016"), {command->CharId(), healed, SkillName(skill->buff_id)});
    co_await engine::WaitForSeconds(2.0);
    // The raise is recorded on the buff, so its end gives back exactly what it added.
    auto raise = BaseSkill::MakeBuff(skill->buff_id, Define::BuffType1::Atk_Up, Define::BuffType2::Good, skill->buff_turn);
    command->ChangeWeaponStats(*raise, StatId::Atk, skill->atk_per);
    UnitView::Get().Ticker(command->SideId("no0015", "no0018"),
                           {command->CharId(), std::string("st0007"), 1, SkillName(skill->buff_id)});
    command->AddBuff(raise);
    UnitView::Get().BuffText(*command, Define::BuffType1::Atk_Up, 0);
}

engine::Routine DelayLastStand(std::shared_ptr<Skill1006> skill, Command* command) {
    UnitView& view = UnitView::Get();
    view.PlaceEffect(*command, "Skill1006", true);
    view.PlaySkillSound("sfx_sk1006");
    std::vector<Command*> living;
    for (Command* u : command->SideUnits())
        if (!u->IsDead()) living.push_back(u);
    // The shield grows with the number of living units, the carrier counted too if it is among
    // them: 4 living and buff_turn 2 give 8 turns. The companions' loss of defence below lasts
    // only the plain 2.
    const int turns = static_cast<int>(living.size()) * skill->buff_turn;
    view.Ticker(command->SideId("no0023", "no0025"), {command->CharId()});
    auto shield = BaseSkill::MakeBuff(skill->buff_id, Define::BuffType1::Invincible, Define::BuffType2::Good, turns);
    // Works on the unit it is handed and captures nothing. The effect name has to match the one
    // placed above, as it is released by name.
    shield->OnEnd = [](Command& unit) {
        UnitView::Get().ReleaseEffect(unit, "Skill1006");
        UnitView::Get().Ticker(unit.SideId("no0024", "no0026"), {unit.CharId()});
    };
    command->AddBuff(shield);
    co_await engine::WaitForSeconds(1.0);
    UnitView::Get().BuffText(*command, Define::BuffType1::Invincible, 0);
    for (Command* other : living) {
        if (other == command) continue;
        auto weaken = BaseSkill::MakeBuff(skill->buff_id, Define::BuffType1::Def_Down, Define::BuffType2::Bad, skill->buff_turn);
        // Each companion loses a share of its own armour defence: 200 with def_per 0.1 gives -20,
        // recorded on the buff. Slot -1 is used because defence belongs to the unit and not to a
        // weapon.
        other->ChangeStat(*weaken, StatId::Def, -1, -other->command_stat.armory_stat.def * skill->def_per);
        UnitView::Get().Ticker(other->SideId("no0015", "no0018"),
                               {other->CharId(), std::string("st0005"), 2, SkillName(skill->buff_id)});
        other->AddBuff(weaken);
        UnitView::Get().BuffText(*other, Define::BuffType1::Def_Down, 0);
    }
}

}  // namespace

void PassiveSkill::Init(std::shared_ptr<battle::Battle_Info> info) {
    BaseSkill::Init(std::move(info));
    // Without a row, value keeps its default of 0.
    if (!skill_info) return;
    const Skill_Info& row = *skill_info;
    value = ValuePair(PassiveNumber(buff_id)) == 2 ? GetValue(row.is_percent_2, row.param2)
                                                   : GetValue(row.is_percent_1, row.param1);
}

std::shared_ptr<BaseBuff> PassiveSkill::MakeMarker() const {
    auto buff = std::make_shared<BaseBuff>();
    buff->id = buff_id;
    // The kind is an offset from sk1000, so "sk1006" gives the sixth kind after it. The enum must
    // therefore list sk1000 to sk1013 in order without gaps, and buff_id must be an id that
    // PassiveNumber accepts.
    buff->type01 = static_cast<Define::BuffType1>(static_cast<int>(Define::BuffType1::sk1000) + PassiveNumber(buff_id));
    buff->type02 = Define::BuffType2::None;
    buff->value = value;
    buff->turn = turn;
    buff->time = 0;
    return buff;
}

void PassiveSkill::Execute() {
    if (Command* unit = Caster()) unit->AddBuff(MakeMarker());
}

void Skill1000::Init(std::shared_ptr<battle::Battle_Info> info) {
    // Goes straight to BaseSkill::Init, past PassiveSkill::Init, because this row's parameters
    // have their own meaning: two shares, with a plain count of turns between them.
    BaseSkill::Init(std::move(info));
    if (!skill_info) return;
    hp_per = GetValue(skill_info->is_percent_1, skill_info->param1);
    buff_turn = skill_info->param2;
    atk_per = GetValue(skill_info->is_percent_3, skill_info->param3);
}

void Skill1000::Execute() {
    Command* unit = Caster();
    if (!unit) return;
    auto marker = MakeMarker();
    // The marker carries no number; the routine reads the shares from the skill itself.
    marker->value = 0;
    // Needs the skill to be held by a shared pointer, as MakePassiveSkill returns it. The
    // callback's copy keeps the skill alive for as long as the marker holds the callback.
    auto self = std::static_pointer_cast<Skill1000>(shared_from_this());
    marker->OnEnd = [self](Command& command) { self->EndPassiveBuff(command); };
    unit->AddBuff(marker);
}

void Skill1000::EndPassiveBuff(Command& command) {
    // The routine belongs to the unit, so it ends with the unit's object.
    command.StartRoutine(DelayRevival(std::static_pointer_cast<Skill1000>(shared_from_this()), &command),
                         "Skill1000.DelayEndPassiveBuff");
}

void Skill1006::Init(std::shared_ptr<battle::Battle_Info> info) {
    // As in Skill1000, the base step is called directly; here the turns come first and the share
    // second.
    BaseSkill::Init(std::move(info));
    if (!skill_info) return;
    buff_turn = skill_info->param1;
    def_per = GetValue(skill_info->is_percent_2, skill_info->param2);
}

void Skill1006::Execute() {
    Command* unit = Caster();
    if (!unit) return;
    auto marker = MakeMarker();
    marker->value = 0;
    auto self = std::static_pointer_cast<Skill1006>(shared_from_this());
    marker->OnEnd = [self](Command& command) { self->EndPassiveBuff(command); };
    unit->AddBuff(marker);
}

void Skill1006::EndPassiveBuff(Command& command) {
    // Started on the unit for the same reason as the revival, since the routine holds the unit by
    // plain pointer.
    command.StartRoutine(DelayLastStand(std::static_pointer_cast<Skill1006>(shared_from_this()), &command),
                         "Skill1006.DelayEndPassiveBuff");
}

std::shared_ptr<PassiveSkill> MakePassiveSkill(const std::string& id) {
    // Only 0 and 6 need classes of their own, for what follows their marker's end; the others
    // differ just in id and value.
    switch (PassiveNumber(id)) {
        case -1: return nullptr;
        case 0: return std::make_shared<Skill1000>();
        case 6: return std::make_shared<Skill1006>();
        default: return std::make_shared<PassiveSkill>(id);
    }
}

}  // namespace units
