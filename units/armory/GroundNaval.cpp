/*
 * Plays a battle order for tank and ship armories as turning pictures, shells and missiles.
 * ReadyAttack starts a timed routine that turns the picture before the order is due. StartAttack
 * then picks an attack by weapon type and by size or shooting type, and starts one routine through
 * Run. The routines read shared fields such as div, shot_speed and bullet_name, so these must be
 * set before Run. Damage is split into as many shares as there are shots, and each attack routine
 * finishes by awaiting FinishAttack.
 */
#include "units/armory/GroundNaval.h"

#include "battle/B_BattleManager.h"
#include "battle/HexTile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"
#include "units/Command.h"
#include "units/effects/CameraController.h"
#include "units/effects/EffectPool.h"
#include "units/effects/Projectiles.h"

#include <cmath>
#include <fmt/format.h>

namespace units {

namespace {
constexpr float kBallisticAngle = 50;

bool IsGun(const engine::Ref<Weapon_Info>& w) { return w && w->wp_type_id == "wt0001"; }
bool IsCannon(const engine::Ref<Weapon_Info>& w) { return w && w->wp_type_id == "wt0002"; }
bool IsMissile(const engine::Ref<Weapon_Info>& w) { return w && w->wp_type_id == "wt0003"; }
}  // namespace

// The angle runs from a to b, counted from the positive x axis within -180 to 180 degrees: a
// target straight above gives 90, one straight below -90.
float Tank::AngleInRad(engine::Vec3 a, engine::Vec3 b) { return std::atan2(b.y - a.y, b.x - a.x); }
float Tank::AngleInDeg(engine::Vec3 a, engine::Vec3 b) { return AngleInRad(a, b) * 180.0f / 3.1415927f; }

void Tank::SetImage() {
    BaseArmory::SetImage();
    if (_Image_Shadow) _Image_Shadow->gameObject()->SetActive(false);
}

// A unit with a head turns only that, others turn the whole base picture. The result is null when
// the image is missing, which TweenRotate accepts.
engine::Transform* Tank::Turning() const {
    engine::RawImage* img = armorypos_info.Head ? _Image_Head : _Image_Base;
    return img ? img->transform() : nullptr;
}

// Both angles are headings; kPictureHeading converts between them and the picture's own rotation.
// The start is brought into -180 to 180 to avoid needless full turns: 350 becomes -10, so turning
// to 20 covers 30 degrees instead of 330 backwards.
void Tank::TweenRotate(engine::Transform* tr, float rot) {
    if (!tr || !command || command->IsDead()) return;
    float start = tr->localEulerAngles().z + kPictureHeading;
    while (start > 180) start -= 360;
    while (start < -180) start += 360;
    // An unfinished turn is dropped first, or two tweens would write the same rotation.
    engine::tween::Kill(tr);
    engine::tween::Value(tr, start, rot, turn_time, [tr](float v) { tr->SetLocalEulerAngles({0, 0, v - kPictureHeading}); });
}

engine::Vec3 Tank::AimPos() const { return FramePos(AimTransform()); }

void Tank::ReadyAttack(const std::shared_ptr<battle::Battle_Info>& order) {
    BaseArmory::ReadyAttack(order);
    if (!order || !gameObject()->activeInHierarchy()) return;
    // Only the latest order may turn the picture, so a wait still running for an earlier one is
    // stopped.
    StopRoutine(ready_);
    ready_ = StartRoutine(DelayReady(order), "DelayReady");
}

engine::Routine Tank::DelayReady(std::shared_ptr<battle::Battle_Info> order) {
    // The wait ends one turn_time before the order is due. With a due time of 10, a turn of 1 and
    // a battle time of 4 it lasts 5 seconds, so the turn is complete at 10. When that moment has
    // passed, the routine still yields one frame.
    const double wait = order->time - turn_time - battle::B_BattleManager::battle_time;
    if (wait > 0) {
        engine::WaitForSeconds before(wait);
        co_await before;
    } else {
        engine::NextFrame next;
        co_await next;
    }
    const auto weapon = command ? command->GetWeaponInfo(order->Weapon_Idx) : nullptr;
    // A target unit takes precedence over a target tile. With neither there is nothing to turn
    // toward, and the routine goes on to the markers.
    engine::Transform* aim = order->Target ? order->Target->transform()
                             : order->Target_Tile ? order->Target_Tile->transform()
                                                  : nullptr;
    // Guns are left out, so a gun order does not turn the picture here.
    if ((IsCannon(weapon) || IsMissile(weapon)) && aim && Turning()) {
        const float angle = AngleInDeg(ToFrame(Turning()->position()), FramePos(aim));
        if (Naval()) {
            PlayEffectSound(str_sfx_ship_turn[0], "Bullet");
            // A ship does not point straight at its target but stays 35 degrees off: a target at
            // 120 gives 85, one at 60 gives 95.
            TweenRotate(Turning(), angle > 90 ? angle - 35 : angle + 35);
        } else {
            PlayEffectSound(armorypos_info.Head ? str_sfx_tank_turn[0] : str_sfx_tank_turn[1], "Bullet");
            TweenRotate(Turning(), angle);
        }
    }
    engine::WaitForSeconds turned(1);
    co_await turned;
    // An anti-air marker over every air unit of the area, once per anti-air buff of the attacker.
    AntiAirMarkers(*order);
}

// Callers return right after this, so an order leads to either one started routine or one
// AttackEnd with zero damage.
void Tank::Run(engine::Routine routine, const char* name) {
    if (gameObject()->activeInHierarchy()) {
        StartRoutine(std::move(routine), name);
        return;
    }
    // Nothing can play: the order ends having dealt nothing.
    if (command) command->AttackEnd(0, false);
}

void Tank::StartAttack(const std::shared_ptr<battle::Battle_Info>& order) {
    if (!order) return;
    // An order that was not announced through ReadyAttack is prepared now, without the turning
    // routine.
    if (order != battle_info) BaseArmory::ReadyAttack(order);
    BeginAttack();
    // Cleared so that a missile or an attack without shots does not carry the previous order's
    // record; missiles collect their own records per unit.
    damage_info.reset();
    battle::B_BattleManager* bm = Command::BattleManager();
    shake_intensity = 40;
    if (IsGun(weapon_info)) {
        damage_info = bm ? bm->MakeDamage(*order, order->Target) : std::nullopt;
        div = 15;
        shot_speed = 0.3f;
        bullet_name = {"GunBullet01", "GunBullet02"};
        // Sizes 1 and 2 map to indexes 0 and 1 of the two bullet names. Another size falls through
        // to NoAttack.
        if (weapon_info->size == 1 || weapon_info->size == 2) {
            Run(GunAttack(weapon_info->size - 1), "GunAttack");
            return;
        }
    } else if (IsCannon(weapon_info)) {
        damage_info = bm ? bm->MakeDamage(*order, order->Target) : std::nullopt;
        shot_speed = 0.3f;
        bullet_name = {"CannonBullet01", "CannonBullet02"};
        const int type = GetShootType(weapon_info->detail);
        if (type == 1 || type == 4) {
            div = 1;
            Run(CannonAttack01(), "CannonAttack01");
            return;
        }
        if (type == 2 || type == 5) {
            div = 5;
            Run(CannonAttack02(), "CannonAttack02");
            return;
        }
        if (type == 3) {
            div = 1;
            Run(CannonAttack03(), "CannonAttack03");
            return;
        }
    } else if (IsMissile(weapon_info)) {
        div = 5;
        shot_speed = 2.5f;
        bullet_name = {"MissileBullet02"};
        Run(MissileAttack01(), "MissileAttack01");
        return;
    }
    Run(NoAttack(), "NoAttack");
}

// The ship makes its damage record before looking at the weapon. Its cannon branches leave div
// alone, because the salvo counts muzzles and the volley works out its own number of passes.
void Ship::StartAttack(const std::shared_ptr<battle::Battle_Info>& order) {
    if (!order) return;
    if (order != battle_info) BaseArmory::ReadyAttack(order);
    BeginAttack();
    battle::B_BattleManager* bm = Command::BattleManager();
    damage_info = bm ? bm->MakeDamage(*order, order->Target) : std::nullopt;
    shake_intensity = 40;
    if (IsGun(weapon_info)) {
        div = 15;
        shot_speed = 0.3f;
        bullet_name = {"GunBullet01", "GunBullet02"};
        if (weapon_info->size == 1 || weapon_info->size == 2) {
            Run(GunAttack(weapon_info->size - 1), "GunAttack");
            return;
        }
    } else if (IsCannon(weapon_info)) {
        shot_speed = 0.3f;
        bullet_name = {"CannonBullet01", "CannonBullet02"};
        const int type = GetShootType(weapon_info->detail);
        if (type == 1 || type == 4) {
            Run(ShipSalvo(), "CannonAttack01");
            return;
        }
        if (type == 2 || type == 5) {
            Run(ShipVolley(), "CannonAttack02");
            return;
        }
    }
    Run(NoAttack(), "NoAttack");
}

void Tank::EndAttack() {
    PostSingleLine();
    TweenRotate(Turning(), RestAngle());
}

// The kick is 5 units toward the unit's own side and takes 0.15 seconds in all. The rest position
// is read at the start, so a kick must be over before the next begins; CannonAttack02 spaces its
// shots 0.5 seconds apart.
void Tank::Recoil() {
    engine::Transform* t = transform();
    const float dy = IsAlly() ? -5.0f : 5.0f;
    const engine::Vec3 rest = t->localPosition();
    auto seq = engine::tween::NewSequence(t);
    seq.Append(engine::tween::LocalMove(t, rest + engine::Vec3{0, dy, 0}, 0.05f));
    seq.Append(engine::tween::LocalMove(t, rest, 0.1f));
}

void Tank::FireShell(engine::Transform* from, engine::Vec3 aim, bool autocannon, int shares, bool recoil) {
    CannonShell(bullet_name, from, aim, shot_speed, shake_intensity, shares, autocannon);
    if (recoil) Recoil();
}

engine::Routine Tank::GunAttack(int bullet_idx) {
    engine::Handle<Command> keep(command);
    // Copied because div is a shared field and the loop is suspended between shots; the share
    // count must stay the same for the whole burst.
    const int shares = div;
    for (int i = 0; i < shares; ++i) {
        // The aim is read again for each shot, so a tank's burst follows a moving target while a
        // ship's stays on the tile. Shots alternate one unit above and below it; 15 of them take
        // 1.5 seconds.
        engine::Vec3 aim = Naval() ? TargetTilePos() : AimPos();
        aim.y += i % 2 == 0 ? 1.0f : -1.0f;
        GunShot(bullet_name[static_cast<size_t>(bullet_idx)], FramePos(Muzzle(Naval() ? 0 : 1)), aim, shot_speed,
                shake_intensity, shares);
        engine::WaitForSeconds between(0.1);
        co_await between;
    }
    co_await FinishAttack(1, false, false, keep);
}

engine::Routine Tank::CannonAttack01() {
    engine::Handle<Command> keep(command);
    FireShell(Muzzle(1), AimPos() + Scatter(shake_intensity), false, 1, true);
    co_await FinishAttack(1, false, false, keep);
}

engine::Routine Tank::CannonAttack02() {
    engine::Handle<Command> keep(command);
    for (int i = 0; i < div; ++i) {
        // Each of the five shells carries one of div shares, so loop count and share count must
        // stay equal for the damage to add up.
        FireShell(Muzzle(1), AimPos() + Scatter(shake_intensity), true, div, true);
        engine::WaitForSeconds between(0.5);
        co_await between;
    }
    co_await FinishAttack(1, false, false, keep);
}

engine::Routine Tank::CannonAttack03() {
    engine::Handle<Command> keep(command);
    engine::Handle<Command> target(dynamic_cast<Command*>(battle_info ? battle_info->Target : nullptr));
    // The record and target are copied for the landing, which may come after damage_info has been
    // replaced by another order.
    const auto record = damage_info;
    // The index must be 0 or 1, since StartAttack puts two names in bullet_name for cannons.
    const std::string name = bullet_name[static_cast<size_t>(engine::Random::Range(0, 2))];
    const engine::Vec3 start = FramePos(Muzzle(1));
    const engine::Vec3 aim = TargetTilePos();
    EffectPool* pool = EffectPool::Instance;
    engine::GameObject* shell = pool ? pool->PopFromPool(name, Frame()) : nullptr;
    if (!shell) shell = engine::GameObject::Create(name, Frame());
    shell->transform()->SetLocalPosition(start);
    shell->transform()->SetLocalScale(GetCannonBulletSize(weapon_info ? weapon_info->size : 1));
    const engine::Vec3 d = aim - start;
    // The added 90 fits a picture that points down when unrotated: an aim straight up is 90 + 90 =
    // 180, one to the right 0 + 90 = 90.
    shell->transform()->SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * 57.29578f + 90});
    shell->SetActive(true);
    if (command) UnitView::Get().Shot(*command, name);
    PlayEffectSound(Pick(str_sfx_cannon), "Bullet");
    auto* ballistic = shell->AddComponent<BallisticBullet>();
    // Must precede Fire, because land can run at once and calls Landed.
    Flying();
    engine::Handle<BaseArmory> self(this);
    engine::Handle<engine::GameObject> held(shell);
    // The shell and the armory are held by handles and tested on landing, since either may be gone
    // by then; without the armory no damage is dealt.
    auto land = [self, held, name, target, record, pooled = pool != nullptr]() {
        engine::GameObject* g = held.Get();
        engine::Vec3 at{};
        if (g) {
            // The position is read before the shell is pooled or destroyed, and z is dropped to
            // keep the explosion on the field plane.
            at = g->transform()->localPosition();
            at.z = 0;
            // Each launch adds a new BallisticBullet, so the old one has to come off before the
            // shell is reused.
            if (auto* b = g->GetComponent<BallisticBullet>()) engine::Destroy(b);
            if (!pooled || !EffectPool::Instance || !EffectPool::Instance->PushToPool(name, g)) engine::Destroy(g);
        }
        EffectPool::Show("Ef_Explosion_01", at);
        if (auto* a = static_cast<Tank*>(self.Get())) {
            a->DivisionDamage(record, target.Get(), 1);
            PlayEffectSound(Pick(str_sfx_explosion_small), "Explosion");
            a->Landed();
        }
    };
    // A point no arc at that angle reaches: the shell lands there at once.
    if (!ballistic->Fire(aim, kBallisticAngle, land)) land();
    Recoil();
    co_await FinishAttack(1, false, false, keep);
}

engine::Routine Tank::MissileAttack01() {
    engine::Handle<Command> keep(command);
    std::vector<Command*> units;
    std::vector<std::optional<Damage_Info>> records;
    // The units and records are gathered once, before the first launch, and shared by all five
    // missiles; a unit entering the area later is not among them.
    AreaTargets(units, records);
    std::vector<engine::Handle<Command>> held(units.begin(), units.end());
    const int shares = div;
    for (int i = 0; i < shares; ++i) {
        // Even shots leave from muzzle 1, odd ones from muzzle 0 or 2 at random.
        const int m = i % 2 == 0 ? 1 : (engine::Random::Range(0, 2) == 0 ? 0 : 2);
        const engine::Vec3 aim = TargetTilePos() + Scatter(shake_intensity);
        const float scatter = shake_intensity;
        Launch(bullet_name[0], FramePos(Muzzle(m)), aim, shot_speed, engine::Ease::InQuad,
               [this, held, records, shares, scatter](engine::Vec3 at) {
                   AreaImpact("Ef_Explosion_02", at, scatter, held, records, shares, 12, false);
               });
        PlayEffectSound(str_sfx_missile[0], "Bullet");
        engine::WaitForSeconds between(0.3);
        co_await between;
    }
    co_await FinishAttack(1, false, true, keep);
}

engine::Routine Tank::NoAttack() {
    engine::Handle<Command> keep(command);
    co_await FinishAttack(1, false, false, keep);
}

engine::Routine Tank::ShipSalvo() {
    engine::Handle<Command> keep(command);
    const auto groups = GetmuzzleIdx(weapon_info ? weapon_info->muzzle_ea : 0);
    // The shares are counted over all groups before the first shot: groups of 3, 3 and 2 muzzles
    // make 8 shells of one share each, 0.2 seconds apart. With no groups the attack finishes
    // without a shell.
    int all_div = 0;
    for (const auto& g : groups) all_div += static_cast<int>(g.size());
    for (const auto& g : groups) {
        for (size_t k = 0; k < g.size(); ++k) {
            FireShell(Muzzle(static_cast<int>(k)), TargetTilePos() + Scatter(shake_intensity), false, all_div, false);
            engine::WaitForSeconds between(0.2);
            co_await between;
        }
    }
    co_await FinishAttack(1, false, false, keep);
}

engine::Routine Tank::ShipVolley() {
    engine::Handle<Command> keep(command);
    const auto groups = GetmuzzleIdx(weapon_info ? weapon_info->muzzle_ea : 0);
    // Here div is the number of passes over all groups, replacing whatever an earlier attack left
    // in it.
    div = GetDivByMuzzle(static_cast<int>(groups.size()));
    int total = 0;
    for (const auto& g : groups) total += static_cast<int>(g.size());
    // Each muzzle fires once per pass: groups of 3 and 2 with two passes make 5 * 2 = 10 shares.
    const int all_div = total * div;
    for (int pass = 0; pass < div; ++pass) {
        for (const auto& g : groups) {
            for (size_t j = 0; j < g.size(); ++j)
                FireShell(Muzzle(static_cast<int>(j)), TargetTilePos() + Scatter(shake_intensity), true, all_div, false);
            // The pause follows a whole group, so its muzzles fire together, unlike the salvo,
            // which pauses after each shell.
            engine::WaitForSeconds between(0.3);
            co_await between;
        }
    }
    co_await FinishAttack(1, false, false, keep);
}

}  // namespace units
