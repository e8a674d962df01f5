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

engine::Routine Delayed(float seconds, std::function<void()> then) {
    co_await engine::WaitForSeconds(seconds);
    then();
}

engine::Routine Sequence(std::shared_ptr<ActiveSkill> self, engine::Routine body, bool zoomOut) {
    co_await body;
    self->Close(zoomOut);
}

// The stat id of the ticker's stat lines.
std::string StatLineId(StatId stat) {
    const int n = static_cast<int>(stat);
    return std::string("st00") + static_cast<char>('0' + n / 10) + static_cast<char>('0' + n % 10);
}

bool IsArmoryStat(StatId stat) { return stat == StatId::Def || stat == StatId::Avoid || stat == StatId::Hp; }

}  // namespace

Command* ActiveSkill::Target() const { return battle_info ? dynamic_cast<Command*>(battle_info->Target) : nullptr; }

battle::HexTile* ActiveSkill::TargetTile() const { return battle_info ? battle_info->Target_Tile : nullptr; }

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

std::optional<float> ActiveSkill::OverTimePortion(float whole, int turns) {
    if (turns < 1) return std::nullopt;
    return whole / static_cast<float>(turns);
}

void ActiveSkill::Close(bool zoomOut) {
    if (Command* caster = Caster()) caster->NowSkill = false;
    if (zoomOut) UnitView::Get().ZoomOut();
    if (battle::B_BattleManager* bm = Command::BattleManager()) bm->cur_step = battle::B_BattleManager::Step::Play;
}

void ActiveSkill::Run(engine::Routine body, const char* name, bool zoomOut) {
    Command* caster = Caster();
    if (!caster) {
        // Nobody to act: the body never starts and the playback is handed back at once.
        engine::Log::Warning("skill {} has no caster and is not played", SkillId());
        Close(false);
        return;
    }
    engine::Routine sequence = Sequence(Self<ActiveSkill>(), std::move(body), zoomOut);
    // The routine belongs to the battle, so it ends with the battle scene, not with a unit that dies.
    if (battle::B_Controller* c = battle::B_Controller::instance()) {
        c->StartRoutine(std::move(sequence), name);
    } else {
        caster->StartRoutine(std::move(sequence), name);
    }
}

void ActiveSkill::After(float seconds, std::function<void()> then) {
    engine::Routine delayed = Delayed(seconds, std::move(then));
    if (battle::B_Controller* c = battle::B_Controller::instance()) {
        c->StartRoutine(std::move(delayed), "ActiveSkill.After");
    } else if (Command* caster = Caster()) {
        caster->StartRoutine(std::move(delayed), "ActiveSkill.After");
    }
}

std::shared_ptr<BaseBuff> ActiveSkill::NewBuff(BuffType1 kind, BuffType2 good) const {
    auto buff = std::make_shared<BaseBuff>();
    buff->id = buff_id;
    buff->type01 = kind;
    buff->type02 = good;
    buff->turn = turn;
    buff->time = battle::B_BattleManager::battle_time;
    return buff;
}

std::shared_ptr<BaseBuff> ActiveSkill::PrepareStatBuff(Command& unit, BuffType1 kind, BuffType2 good, StatId stat,
                                                       float fraction) {
    auto buff = NewBuff(kind, good);
    if (IsArmoryStat(stat)) {
        if (auto member = ArmourField(stat)) unit.ChangeStat(*buff, stat, -1, unit.command_stat.armory_stat.*member * fraction);
    } else {
        unit.ChangeWeaponStats(*buff, stat, fraction);
    }
    // The buff's end gives the recorded change back; the skill lives as long as its buffs do.
    auto self = shared_from_this();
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

void ActiveSkill::OverTimeBuff(Command& unit, BuffType1 kind, BuffType2 good, float portion, bool fromCaster) {
    auto buff = NewBuff(kind, good);
    buff->value = portion;
    buff->attacker = fromCaster ? Caster() : nullptr;
    // Its first portion is dealt when it is placed; the count-down deals the others from the next turn.
    buff->isCalled = true;
    unit.AddBuff(buff);
}

void ActiveSkill::SkillHit(Command* unit, float amount) {
    if (!unit) return;
    unit->Hit(Damage_Info(Damage_Info::Type::Hit, Caster(), nullptr, amount));
    DamageLine(*unit, amount);
}

void ActiveSkill::DamageLine(Command& unit, float amount) const {
    UnitView::Get().Ticker(unit.SideId("no0013", "no0017"), {unit.CharId(), amount, SkillName(SkillId())});
}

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

void ActiveSkill::BuffTextDouble(Command& unit, BuffType1 first, BuffType1 second) const {
    UnitView::Get().BuffText(unit, first, 0);
    UnitView::Get().BuffText(unit, second, 1);
}

int ActiveSkill::Draw100() { return Command::BattleRandom().Range(0, 100); }

}  // namespace units
