/*
 * Supplies the steps that commander skills are built from. Run wraps a skill's body in a sequence
 * that waits for it and then calls Close, which returns the playback to its Play step. In between,
 * the body uses the helpers here: rule changes go through Command and buffs, while ticker lines,
 * camera, effects and sounds go through UnitView. The sequence and the stat buffs hold shared
 * pointers to the skill, so it must itself be owned by a shared_ptr.
 */
#include "units/skills/ActiveSkill.h"

#include "battle/B_Controller.h"
#include "data/AmiscStats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "units/Command.h"
#include "units/UnitTables.h"
#include "units/UnitView.h"

namespace units {

namespace {

// The routine owns `then` and its captures until the call, but it does not keep the skill alive; a
// callback using the skill should capture a shared pointer. `then` must not be empty, as calling
// an empty function throws.
engine::Routine Delayed(float seconds, std::function<void()> then) {
    co_await engine::WaitForSeconds(seconds);
    then();
}

// `self` is taken by value so the skill outlives the whole body, even if its other owners let go
// of it meanwhile.
engine::Routine Sequence(std::shared_ptr<ActiveSkill> self, engine::Routine body, bool zoomOut) {
    co_await body;
    self->Close(zoomOut);
}

// The stat id of the ticker's stat lines.
std::string StatLineId(StatId stat) {
    // Builds exactly two digits, so stat 7 becomes "st0007" and 12 becomes "st0012"; values above
    // 99 would not fit.
    const int n = static_cast<int>(stat);
    return std::string("st00") + static_cast<char>('0' + n / 10) + static_cast<char>('0' + n % 10);
}

bool IsArmoryStat(StatId stat) { return stat == StatId::Def || stat == StatId::Avoid || stat == StatId::Hp; }

}  // namespace

int ActiveSkill::Param(int n) const {
    if (!skill_info) return 0;
    switch (n) {
        case 1: return skill_info->param1;
        case 2: return skill_info->param2;
        case 3: return skill_info->param3;
        case 4: return skill_info->param4;
        default: return 0;
    }
}

// Each parameter is paired with its own percent flag; use Param instead for plain numbers such as
// turn counts.
float ActiveSkill::Fraction(int n) const {
    if (!skill_info) return 0;
    switch (n) {
        case 1: return GetValue(skill_info->is_percent_1, skill_info->param1);
        case 2: return GetValue(skill_info->is_percent_2, skill_info->param2);
        case 3: return GetValue(skill_info->is_percent_3, skill_info->param3);
        case 4: return GetValue(skill_info->is_percent_4, skill_info->param4);
        default: return 0;
    }
}

// Also null when the recorded target is not a Command, so check it or pass it to a helper that
// accepts null.
Command* ActiveSkill::Target() const { return battle_info ? dynamic_cast<Command*>(battle_info->Target) : nullptr; }

battle::HexTile* ActiveSkill::TargetTile() const { return battle_info ? battle_info->Target_Tile : nullptr; }

// Looks at the tiles on every call, so two calls in one body can differ if units moved or died in
// between.
std::vector<Command*> ActiveSkill::TargetUnits() const {
    std::vector<Command*> units;
    if (!battle_info) return units;
    for (battle::HexTile* tile : battle_info->List_Target_Tile)
        if (auto* unit = tile ? dynamic_cast<Command*>(tile->_command) : nullptr) units.push_back(unit);
    return units;
}

std::string ActiveSkill::SkillId() const { return skill_info ? skill_info->id.str() : buff_id; }

float ActiveSkill::CasterPower() const {
    const Command* caster = Caster();
    return caster ? Define::Amisc::CalcPower(caster->command_info.get()) : 0.0f;
}

// A whole of 90 over 3 turns gives 30 per turn. The check also keeps a turn count of 0 from
// dividing.
std::optional<float> ActiveSkill::OverTimePortion(float whole, int turns) {
    if (turns < 1) return std::nullopt;
    return whole / static_cast<float>(turns);
}

// Each part has its own check, so the step still does what it can without a caster or a battle
// manager.
void ActiveSkill::Close(bool zoomOut) {
    if (Command* caster = Caster()) caster->NowSkill = false;
    if (zoomOut) UnitView::Get().ZoomOut();
    if (battle::B_BattleManager* bm = Command::BattleManager()) bm->cur_step = battle::B_BattleManager::Step::Play;
}

// What runs a skill's routines: the battle controller, so they end with the battle scene and not
// with a unit that dies; outside a battle (or with the controller switched off) the caster.
engine::Behaviour* ActiveSkill::Runner() const {
    auto usable = [](engine::Behaviour* b) { return b && b->gameObject() && b->gameObject()->activeInHierarchy(); };
    if (battle::B_Controller* c = battle::B_Controller::instance(); usable(c)) return c;
    Command* caster = Caster();
    return usable(caster) ? caster : nullptr;
}

void ActiveSkill::Run(engine::Routine body, const char* name, bool zoomOut) {
    // Without a caster the controller is not used either, because the body would have nobody to
    // act for.
    engine::Behaviour* runner = Caster() ? Runner() : nullptr;
    if (!runner) {
        // Nothing to act or to run it: the body never starts and the playback is handed back at once.
        engine::Log::Warning("skill {} has no caster to play it and is not played", SkillId());
        // No zoom out, since a body that never started never moved the camera.
        Close(false);
        return;
    }
    runner->StartRoutine(Sequence(Self<ActiveSkill>(), std::move(body), zoomOut), name);
}

// Without a usable runner the callback is dropped and never called, so nothing may wait on its
// effect.
void ActiveSkill::After(float seconds, std::function<void()> then) {
    if (engine::Behaviour* runner = Runner()) runner->StartRoutine(Delayed(seconds, std::move(then)), "ActiveSkill.After");
}

// Uses the skill's `turn` as it stands at the call, so set it before making buffs.
std::shared_ptr<BaseBuff> ActiveSkill::NewBuff(BuffType1 kind, BuffType2 good) const {
    return MakeBuff(buff_id, kind, good, turn);
}

std::shared_ptr<BaseBuff> ActiveSkill::PrepareStatBuff(Command& unit, BuffType1 kind, BuffType2 good, StatId stat,
                                                       float fraction) {
    auto buff = NewBuff(kind, good);
    if (IsArmoryStat(stat)) {
        // The change is a share of the unit's armory value: 40 at a fraction of 0.25 adds 10, at
        // -0.25 it takes 10. A stat without an armour field changes nothing.
        if (auto member = ArmourField(stat)) unit.ChangeStat(*buff, stat, -1, unit.command_stat.armory_stat.*member * fraction);
    } else {
        unit.ChangeWeaponStats(*buff, stat, fraction);
    }
    // The buff's end gives the recorded change back; the skill lives as long as its buffs do.
    auto self = shared_from_this();
    // The empty body is intended: the captured pointer is what keeps the skill alive. Replacing
    // OnEnd on the returned buff drops that hold.
    buff->OnEnd = [self](Command&) {};
    return buff;
}

std::shared_ptr<BaseBuff> ActiveSkill::StatBuff(Command& unit, BuffType1 kind, BuffType2 good, StatId stat,
                                                float fraction) {
    auto buff = PrepareStatBuff(unit, kind, good, stat, fraction);
    // A faster weapon has a smaller speed: its line reads as a raise.
    const bool raised = stat == StatId::Speed ? fraction < 0 : fraction > 0;
    StatLine(unit, stat, raised ? 1 : 2);
    unit.AddBuff(buff);
    return buff;
}

void ActiveSkill::StatLine(Command& unit, StatId stat, int direction) const {
    UnitView::Get().Ticker(unit.SideId("no0015", "no0018"),
                           {unit.CharId(), StatLineId(stat), direction, SkillName(SkillId())});
}

// Only places the buff. The first portion is left to the caller, for example through SkillHit or
// SkillHeal.
void ActiveSkill::OverTimeBuff(Command& unit, BuffType1 kind, BuffType2 good, float portion, bool fromCaster) {
    auto buff = NewBuff(kind, good);
    buff->value = portion;
    buff->attacker = fromCaster ? Caster() : nullptr;
    // Its first portion is dealt when it is placed; the count-down deals the others from the next turn.
    buff->isCalled = true;
    unit.AddBuff(buff);
}

// Null is accepted, so Target() can be passed directly. The line shows the amount asked for; what
// Hit really took off is not read back.
void ActiveSkill::SkillHit(Command* unit, float amount) {
    if (!unit) return;
    unit->Hit(Damage_Info(Damage_Info::Type::Hit, Caster(), nullptr, amount));
    DamageLine(*unit, amount);
}

void ActiveSkill::DamageLine(Command& unit, float amount) const {
    UnitView::Get().Ticker(unit.SideId("no0013", "no0017"), {unit.CharId(), amount, SkillName(SkillId())});
}

// Like SkillHit, it ignores null and reports the requested amount, not the health actually gained.
void ActiveSkill::SkillHeal(Command* unit, float amount) {
    if (!unit) return;
    unit->RecorveryHP(amount);
    UnitView::Get().Ticker(unit->SideId("no0012", "no0016"), {unit->CharId(), amount, SkillName(SkillId())});
}

void ActiveSkill::ZoomIn(Command& unit) const { UnitView::Get().ZoomIn(*unit.transform()); }

void ActiveSkill::ZoomIn(battle::HexTile* tile) const {
    if (tile) UnitView::Get().ZoomIn(*tile->transform());
}

void ActiveSkill::ZoomIn(battle::Side side) const { UnitView::Get().ZoomIn(side); }

void ActiveSkill::Effect(Command& unit, std::string_view name, bool flipped) const {
    UnitView::Get().PlaceEffectAt(*unit.transform(), name, flipped);
}

void ActiveSkill::Effect(battle::HexTile* tile, std::string_view name) const {
    if (tile) UnitView::Get().PlaceEffectAt(*tile->transform(), name, false);
}

void ActiveSkill::Sound(std::string_view clip) const { UnitView::Get().PlaySkillSound(clip); }

void ActiveSkill::ImpactShake() const { UnitView::Get().Shake(20, 0.4f); }

void ActiveSkill::Shell(std::string_view pool, engine::Vec3 launch, engine::Transform& aim, engine::Vec3 offset,
                        float seconds, std::string_view impact) const {
    UnitView::Get().SkillShell(pool, launch, aim, offset, seconds, impact);
}

void ActiveSkill::BuffText(Command& unit, BuffType1 kind) const { UnitView::Get().BuffText(unit, kind, 0); }

// The last argument tells the two texts apart: 0 for the first, as in BuffText, and 1 for the
// second.
void ActiveSkill::BuffTextDouble(Command& unit, BuffType1 first, BuffType1 second) const {
    UnitView::Get().BuffText(unit, first, 0);
    UnitView::Get().BuffText(unit, second, 1);
}

// The upper bound is excluded, so a 30 percent chance is `Draw100() < 30`, true for 0 to 29.
int ActiveSkill::Draw100() { return Command::BattleRandom().Range(0, 100); }

}  // namespace units
