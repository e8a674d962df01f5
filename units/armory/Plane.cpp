/*
 * Flies one attack run per order and decides when the unit is free again. StartAttack clears the
 * last run's state and starts MoveRoutine, which moves the aircraft in fixed steps and calls
 * StartAttackRoutine on the first step within reach. That picks a weapon routine, which ends
 * through Finish and its shotEnd callback. Flight and weapon can end in either order: if the
 * flight is home first, waitingForShot_ makes the callback call Release, otherwise EndAttack does.
 * reported_ stops Release from sending a zero-damage end for an attack that has already been
 * reported.
 */
#include "units/armory/Plane.h"

#include "battle/B_BattleManager.h"
#include "battle/HexTile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RawImage.h"
#include "units/Command.h"
#include "units/effects/BattleStage.h"
#include "units/effects/CameraController.h"
#include "units/effects/EffectPool.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace units {

namespace {
// Degrees per radian (180 / pi): multiply to get degrees for the Euler angles, divide to get
// radians for sin and cos.
constexpr float kDeg = 57.29578f;
}

void Plane::Start() {
    BaseArmory::Start();
    // The resting place, local to the parent the unit has at start. EndAttack flies back to it, so
    // it is taken before any flight moves the object.
    m_InitPos = transform()->localPosition();
}

void Plane::SetImage() {
    BaseArmory::SetImage();
    if (_Image_Shadow && _Image_Base) _Image_Shadow->SetTexture(_Image_Base->texture());
    // The pictures (drawn facing up) are turned nose down on the object, which the flight turns.
    for (engine::RawImage* img : {_Image_Base, _Image_Head, _Image_Shadow})
        if (img) img->transform()->SetLocalEulerAngles({0, 0, 180});
    // With the pictures nose down, an object angle of 0 points down the screen and 180 points up,
    // so allies face up and enemies face down.
    transform()->SetLocalEulerAngles({0, 0, IsAlly() ? 180.0f : 0.0f});
}

// Object angle in degrees that points the nose from `me` to `target`. The 90 is added because the
// nose points down at angle 0: a target straight above gives 90 + 90 = 180, one straight below
// gives -90 + 90 = 0.
float Plane::GetAngle(engine::Vec3 me, engine::Vec3 target) {
    return std::atan2(target.y - me.y, target.x - me.x) * kDeg + 90;
}

// Distance in play-area units at which the weapon may start. A reach of 0 can't be met by the
// strict comparison in MoveRoutine, so such an aircraft flies its whole budget without starting a
// weapon, and Release reports the end with no damage.
float Plane::GetAttackReach() const {
    if (!weapon_info) return 0;
    const std::string& type = weapon_info->wp_type_id;
    if (type == "wt0001" || type == "wt0002" || type == "wt0003") return 500;
    if (type != "wt0004") return 0;
    switch (weapon_info->size) {
        case 1: return 200;
        case 2: return 150;
        case 3: return 100;
        case 4: case 5: return 50;
        default: return 0;
    }
}

void Plane::ReadyAttack(const std::shared_ptr<battle::Battle_Info>& order) { BaseArmory::ReadyAttack(order); }

void Plane::StartAttack(const std::shared_ptr<battle::Battle_Info>& order) {
    if (!order) return;
    // An order that was not readied beforehand is readied here; the same order object is not
    // readied twice.
    if (order != battle_info) BaseArmory::ReadyAttack(order);
    BeginAttack();
    damage_info.reset();
    reported_ = false;
    waitingForShot_ = false;
    // Hover's tweens loop without end, so they are killed before the scales are put back, or they
    // would go on changing them during the flight.
    for (engine::RawImage* img : {_Image_Base, _Image_Shadow})
        if (img) engine::tween::Kill(img->transform());
    if (_Image_Base) _Image_Base->transform()->SetLocalScale({1, 1, 1});
    if (_Image_Shadow) {
        _Image_Shadow->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
        // The shadow's fade is bound to the picture and not to its transform, so it needs a kill
        // of its own. The fade to 1 in zero seconds restores full opacity.
        engine::tween::Kill(_Image_Shadow);
        engine::tween::Fade(_Image_Shadow, 1, 0);
    }
    if (!gameObject()->activeInHierarchy()) {
        // Nothing can fly: the order ends having dealt nothing.
        if (command) {
            command->AttackEnd(0, true);
            command->NowAttack = false;
        }
        return;
    }
    StartRoutine(MoveRoutine(), "MoveRoutine");
    StartRoutine(DelayReady(), "DelayReady");
}

// The whole flight: a one-second climb, a jump to the entry point, then a straight run until the
// time budget is spent. The heading is fixed at entry while the distance is measured afresh on
// every step, so a target that moves changes when the weapon starts but not the course.
engine::Routine Plane::MoveRoutine() {
    flying = true;
    PlayEffectSound(str_sfx_plane_move[0], "Bullet");
    target_ = AimTransform();
    const bool ally = IsAlly();
    if (BattleStage* stage = BattleStage::Instance) {
        transform()->SetParent(stage->_Accuracy_Layer);
    } else {
        transform()->SetParent(nullptr);
    }
    // Allies leave over the top (y = 640) and enemies over the bottom (y = -640), each in the
    // direction its nose points.
    engine::tween::LocalMoveY(transform(), ally ? 640.0f : -640.0f, 1);
    engine::WaitForSeconds climb(1);
    co_await climb;
    PlayEffectSound(str_sfx_plane_move[1], "Bullet");
    // The entry decides when the weapon fires, so it is drawn from the battle's own random source.
    engine::RandomGenerator& rng = Command::BattleRandom();
    const engine::Vec3 targetPos = FramePos(target_);
    // A draw above 0.3 enters from a side edge. Both branches then take exactly one Range, so a
    // sortie makes the same number of calls on the shared battle source whichever way it enters.
    const bool isSide = rng.value() > 0.3f;
    float x = 0;
    float y = 0;
    if (isSide) {
        // Enters from the side away from the target: a target at x = 100 is approached from x =
        // -360. The height stays in the unit's own half, 200 to 640 from the centre line.
        x = targetPos.x >= 0 ? -360.0f : 360.0f;
        y = ally ? rng.Range(-640.0f, -200.0f) : rng.Range(200.0f, 640.0f);
    } else {
        // Half of -720 to 720 gives -360 to 360, the full width of the edge.
        x = rng.Range(-720.0f, 720.0f) * 0.5f;
        y = ally ? -640.0f : 640.0f;
    }
    // Ends the climb tween before the jump, so that a last update can't overwrite the entry
    // position.
    engine::tween::Kill(transform());
    transform()->SetLocalPosition({x, y, 0});
    const float heading = GetAngle({x, y, 0}, targetPos);
    transform()->SetLocalEulerAngles({0, 0, heading});
    // Takes the 90 degrees of GetAngle off again to get a unit vector: heading 180 becomes 90
    // degrees, which is (0, 1), straight up.
    const engine::Vec3 dir{std::cos((heading - 90) / kDeg), std::sin((heading - 90) / kDeg), 0};
    float time = kBudget;
    const float attackReach = GetAttackReach();
    // EndAttack reads this pair: isAttack without isShot means that a weapon routine is still
    // running.
    isAttack = false;
    isShot = false;
    // The weapon callback can outlive the aircraft, so it goes through a handle and does nothing
    // once the object is gone.
    engine::Handle<Plane> self(this);
    while (true) {
        if (time <= 0) break;
        const float dt = engine::Time::fixedDeltaTime();
        time -= dt;
        const engine::Vec3 here = transform()->localPosition();
        const float dis = engine::Vec3::Distance({here.x, here.y, 0}, FramePos(target_));
        // Fast on the approach, slow within reach while the weapon is firing, and fast again as
        // soon as isShot is set.
        speed = dis > attackReach ? kFast : (isShot ? kFast : kSlow);
        // isAttack latches, so the weapon starts at most once per sortie even though later steps
        // are within reach too.
        if (!isAttack && dis < attackReach) {
            isAttack = true;
            StartAttackRoutine([self] {
                if (Plane* p = self.Get()) {
                    p->isShot = true;
                    // Releases only if the flight is already home; otherwise EndAttack finds
                    // isShot set and releases the unit itself.
                    if (p->waitingForShot_) p->Release();
                }
            });
        }
        transform()->SetLocalPosition(here + dir * (speed * dt));
        engine::NextFixedTick tick;
        co_await tick;
    }
    flying = false;
    EndAttack();
}

// Shows the anti-air markers half a second into the climb. battle_info is checked after the wait,
// since it may have changed by then.
engine::Routine Plane::DelayReady() {
    engine::WaitForSeconds wait(0.5);
    co_await wait;
    if (battle_info) AntiAirMarkers(*battle_info);
}

// Endless two-second swings from the resting look: the picture between scale 1 and 1.1, the shadow
// between 0.5 and 0.4 and between full and half opacity. StartAttack must kill them before the
// next flight.
void Plane::Hover() {
    if (!_Image_Base || !_Image_Shadow) return;
    engine::tween::Scale(_Image_Base->transform(), 1.1f, 2).SetLoops(-1, engine::LoopType::Yoyo);
    engine::tween::Scale(_Image_Shadow->transform(), 0.4f, 2).SetLoops(-1, engine::LoopType::Yoyo);
    engine::tween::Fade(_Image_Shadow, 0.5f, 2).SetLoops(-1, engine::LoopType::Yoyo);
}

// Brings a living unit home, then frees it or leaves that to the weapon callback. A dead unit is
// not flown back but still goes through the release below.
void Plane::EndAttack() {
    if (command && !command->IsDead()) {
        MoveArmoryLayer();
        const bool ally = IsAlly();
        // Back in over its own edge, nose towards the enemy, into its place.
        engine::Transform* f = Frame();
        // m_InitPos is local to the parent, so it goes to world space and then into the frame,
        // where y can be swapped for the screen edge while x stays. The aircraft thus comes in
        // straight below or above its place.
        const engine::Vec3 home = transform()->parent() ? transform()->parent()->TransformPoint(m_InitPos) : m_InitPos;
        engine::Vec3 edge = ToFrame(home);
        edge.y = ally ? -640.0f : 640.0f;
        transform()->SetPosition(f ? f->TransformPoint(edge) : edge);
        transform()->SetLocalEulerAngles({0, 0, ally ? 180.0f : 0.0f});
        engine::tween::LocalMove(transform(), m_InitPos, 0.5f);
        Hover();
    }
    // A weapon routine still firing keeps the unit busy until its last impact.
    if (isAttack && !isShot) {
        waitingForShot_ = true;
        return;
    }
    Release();
}

// Ends the sortie. The end is reported and the line posted before NowAttack is cleared, so the
// unit still counts as busy until both are done.
void Plane::Release() {
    waitingForShot_ = false;
    if (!command) return;
    // A sortie whose weapon never fired still ends its attack.
    if (!reported_) command->AttackEnd(0, true);
    reported_ = true;
    // The line of a gun or cannon attack, with what its shots dealt.
    PostSingleLine();
    command->NowAttack = false;
}

// Sets the shot values for the weapon type and starts its routine. Guns and cannons roll one
// damage result here and split it over their shots; missiles and bombs collect a record per target
// in their own routines. A size or shoot type that matches no branch falls through to the
// zero-damage end.
void Plane::StartAttackRoutine(std::function<void()> shotEnd) {
    battle::B_BattleManager* bm = Command::BattleManager();
    const std::string type = weapon_info ? weapon_info->wp_type_id.str() : std::string();
    const int size = weapon_info ? weapon_info->size : 0;
    if (type == "wt0001") {
        div = 5;
        shot_speed = 0.1f;
        shake_intensity = 40;
        bullet_name = {"GunBullet01", "GunBullet02"};
        damage_info = bm && battle_info ? bm->MakeDamage(*battle_info, battle_info->Target) : std::nullopt;
        if (size == 1 || size == 2) {
            // Sizes 1 and 2 map to entries 0 and 1 of bullet_name.
            StartRoutine(GunAttack(size - 1, std::move(shotEnd)), "GunAttack");
            return;
        }
    } else if (type == "wt0002") {
        shot_speed = 0.1f;
        shake_intensity = 40;
        bullet_name = {"CannonBullet01", "CannonBullet02"};
        damage_info = bm && battle_info ? bm->MakeDamage(*battle_info, battle_info->Target) : std::nullopt;
        const int shoot = GetShootType(weapon_info->detail);
        if (shoot == 1 || shoot == 4) {
            StartRoutine(CannonAttack01(std::move(shotEnd)), "CannonAttack01");
            return;
        }
        if (shoot == 2 || shoot == 5) {
            StartRoutine(CannonAttack02(std::move(shotEnd)), "CannonAttack02");
            return;
        }
    } else if (type == "wt0003") {
        div = 2;
        shot_speed = 1;
        shake_intensity = 40;
        bullet_name = {"MissileBullet01", "MissileBullet02"};
        StartRoutine(MissileAttack01(std::move(shotEnd)), "MissileAttack01");
        return;
    } else if (type == "wt0004" && size >= 1 && size <= 5) {
        shot_speed = 1;
        // Indexed by size - 1, so size 1 drops seven bombs and sizes 4 and 5 drop one; the range
        // check above keeps the index valid.
        static constexpr int kBombs[] = {7, 5, 3, 1, 1};
        bullet_name = {fmt::format("BombBullet0{}", size)};
        StartRoutine(BombAttack(kBombs[size - 1], std::move(shotEnd)), "BombAttack");
        return;
    }
    // A weapon without a routine fires nothing: its attack ends at once with no damage.
    if (command) command->AttackEnd(0, true);
    // Set before shotEnd, which may call Release; otherwise the end would be sent twice.
    reported_ = true;
    if (shotEnd) shotEnd();
}

engine::Routine Plane::Finish(bool perUnit, std::function<void()> shotEnd) {
    engine::Handle<Command> keep(command);
    // Set before the wait, so that a Release in the meantime does not add a zero-damage end.
    reported_ = true;
    co_await FinishAttack(1, true, perUnit, keep);
    if (shotEnd) shotEnd();
}

engine::Routine Plane::GunAttack(int bullet_idx, std::function<void()> shotEnd) {
    const int shares = div;
    for (int i = 0; i < shares; ++i) {
        engine::Vec3 aim = FramePos(AimTransform());
        // Shots land by turns one unit above and one below the target, whose position is read
        // again for each shot.
        aim.y += i % 2 == 0 ? 1.0f : -1.0f;
        GunShot(bullet_name[static_cast<size_t>(bullet_idx)], FramePos(Muzzle(0)), aim, shot_speed, shake_intensity,
                shares);
        engine::WaitForSeconds between(0.1);
        co_await between;
    }
    co_await Finish(false, std::move(shotEnd));
}

void Plane::Shell(engine::Transform* from, engine::Vec3 aim, bool autocannon, int shares) {
    CannonShell(bullet_name, from, aim, shot_speed, shake_intensity, shares, autocannon);
}

engine::Routine Plane::CannonAttack01(std::function<void()> shotEnd) {
    const auto groups = GetmuzzleIdx(weapon_info ? weapon_info->muzzle_ea : 0);
    // Counts the shells before the first one is fired, because each carries an equal part of the
    // damage: groups of 3 and 3 make 6 shares.
    int shares = 0;
    for (const auto& g : groups) shares += static_cast<int>(g.size());
    for (const auto& g : groups) {
        for (size_t n = 0; n < g.size(); ++n) {
            Shell(Muzzle(static_cast<int>(n)), TargetTilePos() + Scatter(shake_intensity), false, shares);
            engine::WaitForSeconds between(0.1);
            co_await between;
        }
    }
    co_await Finish(false, std::move(shotEnd));
}

engine::Routine Plane::CannonAttack02(std::function<void()> shotEnd) {
    const auto groups = GetmuzzleIdx(weapon_info ? weapon_info->muzzle_ea : 0);
    div = GetDivByMuzzle(static_cast<int>(groups.size()));
    int total = 0;
    for (const auto& g : groups) total += static_cast<int>(g.size());
    // Every pass fires all groups, so the parts are passes times shells: 3 passes over groups of 2
    // and 2 make 12 shares. A whole group fires together, with a tenth of a second before the
    // next.
    const int shares = div * total;
    for (int pass = 0; pass < div; ++pass) {
        for (const auto& g : groups) {
            for (size_t n = 0; n < g.size(); ++n)
                Shell(Muzzle(static_cast<int>(n)), FramePos(AimTransform()) + Scatter(shake_intensity), true, shares);
            engine::WaitForSeconds between(0.1);
            co_await between;
        }
    }
    co_await Finish(false, std::move(shotEnd));
}

engine::Routine Plane::MissileAttack01(std::function<void()> shotEnd) {
    std::vector<Command*> units;
    std::vector<std::optional<Damage_Info>> records;
    AreaTargets(units, records);
    // Targets may be destroyed while a missile is in the air, so the impact callback holds handles
    // and not the raw pointers.
    std::vector<engine::Handle<Command>> held(units.begin(), units.end());
    const int shares = div;
    const int size = weapon_info ? weapon_info->size : 1;
    // The clamp keeps the index within the two names: size 1 takes the first, any larger size the
    // second.
    const std::string& name = bullet_name[static_cast<size_t>(std::clamp(size - 1, 0, 1))];
    for (int i = 1; i <= shares; ++i) {
        const float scatter = shake_intensity;
        Launch(name, FramePos(Muzzle(i)), TargetTilePos() + Scatter(scatter), shot_speed, engine::Ease::InCubic,
               [this, held, records, shares, scatter](engine::Vec3 at) {
                   AreaImpact("Ef_Explosion_02", at, scatter, held, records, shares, 20, false);
               });
        PlayEffectSound(str_sfx_missile[0], "Bullet");
    }
    co_await Finish(true, std::move(shotEnd));
}

engine::Routine Plane::BombAttack(int bombs, std::function<void()> shotEnd) {
    std::vector<Command*> units;
    std::vector<std::optional<Damage_Info>> records;
    AreaTargets(units, records);
    std::vector<engine::Handle<Command>> held(units.begin(), units.end());
    div = bombs;
    const int shares = div;
    const char* effect = bombs == 7 ? "Ef_Explosion_01" : bombs == 1 ? "Ef_Explosion_03" : "Ef_Explosion_02";
    const float shake = bombs == 5 || bombs == 7 ? 12.0f : bombs == 3 ? 20.0f : 30.0f;
    const bool big = bombs == 1;
    for (int i = 0; i < bombs; ++i) {
        // A single bomb falls from the aircraft itself; loads of several alternate between muzzles
        // 0 and 1. The same point serves as start and end, so the bomb stays where it was dropped
        // while the aircraft flies on.
        const engine::Vec3 at = bombs == 1 ? FramePos(transform()) : FramePos(Muzzle(i % 2));
        const float scatter = shake_intensity;
        engine::GameObject* bomb = Launch(bullet_name[0], at, at, shot_speed, engine::Ease::Linear,
                                          [this, held, records, shares, scatter, effect, shake, big](engine::Vec3 where) {
                                              AreaImpact(effect, where, scatter, held, records, shares, shake, big);
                                          },
                                          engine::Vec3{1, 1, 1});
        if (bombs == 3) bomb->transform()->SetLocalEulerAngles({0, 0, 180});
        // Shrinking over the same time as the launch is what makes the bomb look as if it falls.
        engine::tween::Scale(bomb->transform(), down_scale, shot_speed).SetEase(engine::Ease::InCirc);
        PlayEffectSound(str_sfx_bomb[0], "Bullet");
        if (bombs > 1) {
            engine::WaitForSeconds between(0.1);
            co_await between;
        }
    }
    co_await Finish(true, std::move(shotEnd));
}

}  // namespace units
