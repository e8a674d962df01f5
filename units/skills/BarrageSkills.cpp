#include "units/skills/BarrageSkills.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "units/Command.h"
#include "units/UnitView.h"
#include "units/effects/BattleStage.h"
#include "units/effects/CameraController.h"

namespace units {

using engine::WaitForSeconds;

namespace {

// Where a transform stands in the play area (the battle stage's frame; the world headless).
engine::Vec3 PlayAreaPos(const engine::Transform& t) {
    const BattleStage* stage = BattleStage::Instance;
    engine::Vec3 p = stage && stage->frame ? stage->frame->InverseTransformPoint(t.position()) : t.position();
    p.z = 0;
    return p;
}

// A point of the play area as a point of the field's world frame (the map in x and z around the
// camera's rest, the field's plane at height -640).
engine::Vec3 FieldPoint(engine::Vec3 frame) { return {frame.x + CameraController::kRest.x, -640, frame.y}; }

// Scatter is presentation: the battle's own source stays untouched.
engine::Vec3 FlatScatter(float radius) {
    engine::Vec3 r = engine::Random::insideUnitSphere() * radius;
    r.z = 0;
    return r;
}

void ImpactSound(const BaseSkill& skill) { UnitView::Get().Sound(skill.RandomExplosionSound(), "Explosion", true); }

}  // namespace

// ---------------------------------------------------------------- sk0011

void Skill0011::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    power_per = Fraction(1);
}

void Skill0011::Execute() {
    damage_info = Damage_Info(Damage_Info::Type::Hit, Caster(), nullptr, CasterPower() * power_per);
    // No camera move: the barrage is seen across the field.
    Run(Attack(), "Skill0011.Attack", false);
}

engine::Routine Skill0011::Attack() {
    Effect(TargetTile(), "Skill0011");
    engine::Handle<Command> target(Target());
    // Our barrage strikes with exactly one particle per part, so the target takes the whole damage.
    if (target) {
        auto self = Self<Skill0011>();
        for (int part = 0; part < div; ++part) {
            After(kFirstStrike + kStrikeGap * static_cast<float>(part), [self, target] {
                Command* hit = target.Get();
                if (!hit) return;
                DivisionDamage(self->div, self->damage_info, hit);
                self->ImpactShake();
                ImpactSound(*self);
            });
        }
    }
    for (int sound = 0; sound < 5; ++sound) {
        UnitView::Get().Sound("sfx_sk0002", "Bullet", true);
        co_await WaitForSeconds(0.1);
    }
    // The line reports the whole damage, whatever has struck so far.
    if (Command* hit = target.Get()) DamageLine(*hit, damage_info.damage);
    co_await WaitForSeconds(2.5);
}

// ---------------------------------------------------------------- sk0012

void Skill0012::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    power_per = Fraction(1);
}

void Skill0012::Execute() { Run(DelayExecute(), "Skill0012.DelayExecute", false); }

engine::Vec3 Skill0012::PlaneAt(engine::Vec3 goal, float seconds) {
    const float from = a_pos_x[0] - CameraController::kRest.x;
    const float to = a_pos_x[1] - CameraController::kRest.x;
    const float flown = std::clamp(seconds / kFlightTime, 0.0f, 1.0f);
    return {from + (to - from) * flown, goal.y, 0};
}

engine::Routine Skill0012::DelayExecute() {
    damage_info = Damage_Info(Damage_Info::Type::Hit, Caster(), nullptr, CasterPower() * power_per);
    // The units standing in the area now take every bomb, whatever their side or distance.
    std::vector<engine::Handle<Command>> noted;
    for (Command* unit : TargetUnits()) noted.emplace_back(unit);
    battle::HexTile* tile = TargetTile();
    const engine::Vec3 goal = tile ? PlayAreaPos(*tile->transform()) : engine::Vec3{};
    engine::Vec3 plane = PlaneAt(goal, 0);
    const float started = engine::Time::time();
    if (tile) {
        UnitView& view = UnitView::Get();
        view.SkillShell("Skill0012", FieldPoint(plane), *tile->transform(), PlaneAt(goal, kFlightTime) - goal,
                        kFlightTime, "");
        view.Sound("plane_move_start", "Bullet", true);
        // The bombs fall once the plane is near the target; a plane whose flight is over without
        // coming near drops them where its flight ended, so the raid always ends.
        for (;;) {
            const float flown = engine::Time::time() - started;
            plane = PlaneAt(goal, flown);
            if ((plane - goal).magnitude() < start_distance || flown >= kFlightTime) break;
            co_await engine::NextFixedTick();
        }
    }
    auto self = Self<Skill0012>();
    for (int bomb = 0; bomb < div; ++bomb) {
        const engine::Vec3 aim = plane + FlatScatter(shake_intensity);
        if (tile) UnitView::Get().SkillShell("BombBullet03", FieldPoint(plane), *tile->transform(), aim - goal, 1, "Ef_Explosion_02");
        UnitView::Get().Sound("bomb_drop_01", "Bullet", true);
        After(1, [self, noted] {
            UnitView::Get().Shake(12, 0.4f);
            ImpactSound(*self);
            for (const auto& unit : noted) DivisionDamage(self->div, self->damage_info, unit.Get());
        });
        co_await WaitForSeconds(0.1);
        if (tile) plane = PlaneAt(goal, engine::Time::time() - started);
    }
    // Posted before the first bomb lands, with the whole damage each unit is to take.
    for (const auto& unit : noted)
        if (Command* hit = unit.Get()) DamageLine(*hit, damage_info.damage);
    co_await WaitForSeconds(3);
}

// ---------------------------------------------------------------- sk0028

void Skill0028::Init(std::shared_ptr<battle::Battle_Info> info) {
    ActiveSkill::Init(std::move(info));
    power01_per = Fraction(1);
    damage01_per = Fraction(2);
    power02_per = Fraction(3);
}

void Skill0028::Execute() { Run(DelayExecute(), "Skill0028.DelayExecute", false); }

Skill0028::HitList Skill0028::PlanHits() const {
    HitList hits;
    const float power = CasterPower();
    hits.tiles.push_back(TargetTile());
    const auto& behind = battle_info->List_Target_Tile;
    if (behind.empty()) {
        hits.damage01 = power * power02_per;
        return hits;
    }
    hits.damage01 = power * power01_per;
    // Shared by every tile behind, empty ones included: an empty tile's share is not passed on.
    hits.damage02 = hits.damage01 * damage01_per / static_cast<float>(behind.size());
    for (battle::HexTile* tile : behind)
        if (tile && tile->_command) hits.tiles.push_back(tile);
    return hits;
}

engine::Routine Skill0028::DelayExecute() {
    ZoomIn(TargetTile());
    Effect(TargetTile(), "Skill0028");
    co_await WaitForSeconds(0.5);
    Sound("sfx_sk0028");
    co_await WaitForSeconds(1.5);
    UnitView::Get().ZoomOut();
    auto hits = std::make_shared<const HitList>(PlanHits());
    const float z = Caster()->side == battle::Side::Alians ? -700.0f : 700.0f;
    std::vector<engine::Vec3> launch;
    for (int i = 0; i < div; ++i) launch.push_back({engine::Random::Range(500.0f, 1500.0f), -640, z});
    auto self = Self<Skill0028>();
    for (int shell = 0; shell < div; ++shell) {
        const engine::Vec3 from = launch[static_cast<size_t>(engine::Random::Range(0, div))];
        // Aimed at any tile of the list: each impact hits every unit of it anyway.
        battle::HexTile* aim = hits->tiles[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(hits->tiles.size())))];
        if (aim) Shell("Skill0002", from, *aim->transform(), FlatScatter(40), shot_speed, "Ef_Explosion_02");
        UnitView::Get().Sound("sfx_sk0002", "Bullet", true);
        After(shot_speed, [self, hits] { self->Impact(hits); });
        co_await WaitForSeconds(0.1);
    }
    for (size_t k = 0; k < hits->tiles.size(); ++k) {
        battle::HexTile* tile = hits->tiles[k];
        if (auto* unit = tile ? dynamic_cast<Command*>(tile->_command) : nullptr)
            DamageLine(*unit, k == 0 ? hits->damage01 : hits->damage02);
    }
    co_await WaitForSeconds(1);
}

void Skill0028::Impact(const std::shared_ptr<const HitList>& hits) {
    // Whoever stands on a tile of the list now takes a part, wherever this shell landed.
    for (size_t k = 0; k < hits->tiles.size(); ++k) {
        battle::HexTile* tile = hits->tiles[k];
        auto* unit = tile ? dynamic_cast<Command*>(tile->_command) : nullptr;
        if (!unit) continue;
        const float whole = k == 0 ? hits->damage01 : hits->damage02;
        unit->Hit(Damage_Info(Damage_Info::Type::Hit, Caster(), nullptr, whole / static_cast<float>(div)));
    }
    ImpactShake();
    ImpactSound(*this);
}

}  // namespace units
