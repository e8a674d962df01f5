#pragma once
// The armory behaviour of a battle unit: the vehicle drawn under the commander's badge (body,
// turning head, shadow, spawn effect, muzzle points from the sprite layout table) and the playing
// of its attack orders. `Tank` and `Ship` (armory/GroundNaval) turn and fire in place, `Plane`
// (armory/Plane) flies a sortie. The damage of an order is rolled by the battle manager when the
// attack starts, split over its shots and applied as each one lands; the attack reports its end
// (`Command::AttackEnd`) once its last projectile has landed, with the damage that was applied,
// so no hit lands after the turn has closed.
#include "battle/Battle_Info.h"
#include "battle/Side.h"
#include "data/ClientRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class RawImage;
class Texture2D;
class Transform;
}  // namespace engine

namespace Fog::Vision {
class Vision;
class Visible;
}  // namespace Fog::Vision

namespace units {

class Command;

class BaseArmory : public engine::Behaviour {
public:
    enum class Kind { Tank, Ship, Plane };

    // One row of the sprite layout table: a separate turning head and its pivot, and the muzzle
    // points in the local frame of the head (with a head) or of the body.
    struct ArmoryPosition {
        bool Head = false;
        engine::Vec2 pivot{0.5f, 0.5f};
        std::vector<engine::Vec3> muzzle_pos;
    };

    // Built once by SetArmyPosInfo, then shared by every unit of every battle; empty before.
    static const std::map<std::string, ArmoryPosition>& armory_pos_info();
    static void SetArmyPosInfo();
    // The row of an armory id; a plain two-muzzle body for an id without a row.
    static const ArmoryPosition& LayoutOf(const std::string& armory_id);
    static const ArmoryPosition& DefaultLayout();

    static constexpr std::array<const char*, 2> str_sfx_gun{"gun_7mm", "gun_12mm"};
    static constexpr std::array<const char*, 4> str_sfx_cannon{"cannon_01", "cannon_02", "cannon_03", "cannon_04"};
    static constexpr std::array<const char*, 2> str_sfx_autocannon{"autocannon_01", "autocannon_02"};
    static constexpr std::array<const char*, 1> str_sfx_missile{"missile_01"};
    static constexpr std::array<const char*, 1> str_sfx_bomb{"bomb_drop_01"};
    static constexpr std::array<const char*, 2> str_sfx_explosion_big{"explosion_big_01", "explosion_big_02"};
    static constexpr std::array<const char*, 4> str_sfx_explosion_small{"explosion_small_01", "explosion_small_02",
                                                                        "explosion_small_03", "explosion_small_04"};
    static constexpr std::array<const char*, 2> str_sfx_plane_move{"plane_move_start", "plane_fan"};
    static constexpr std::array<const char*, 2> str_sfx_tank_turn{"tank_head_turn", "tank_body_turn"};
    static constexpr std::array<const char*, 1> str_sfx_ship_turn{"ship_body_turn"};

    Kind kind = Kind::Tank;
    engine::Ref<Armory_Info> armory_info;
    Command* command = nullptr;
    std::vector<engine::Transform*> muzzle;
    Fog::Vision::Vision* _Vision = nullptr;
    Fog::Vision::Visible* _Visible = nullptr;
    engine::GameObject* _Child = nullptr;
    engine::RawImage* _Image_Base = nullptr;
    engine::RawImage* _Image_Head = nullptr;
    engine::RawImage* _Image_Shadow = nullptr;
    engine::GameObject* _SpawnEffect = nullptr;
    engine::RawImage* _Image_Spawn = nullptr;
    ArmoryPosition armorypos_info;
    // The order prepared last, its weapon, and the single-target damage of this order's gun or
    // cannon attack (none for any other order).
    std::shared_ptr<battle::Battle_Info> battle_info;
    engine::Ref<Weapon_Info> weapon_info;
    std::optional<Damage_Info> damage_info;
    engine::Transform* parent = nullptr;
    engine::Quat rot{};
    engine::Vec3 pos{};

    // The behaviour for the unit's armory on its armory object; null (with the reason logged)
    // when the unit has no armory or the armory's branch is none of army, navy and air.
    static BaseArmory* AddArmory(Command& command, engine::GameObject* armoryObj);
    void SetInfo(Command& command);
    void SetMuzzle();
    // Back to the armory layer of its branch.
    void MoveArmoryLayer();
    void DelayChildActive();
    // Back where the start hook found it (after a revival).
    void Reset();

    virtual void ReadyAttack(const std::shared_ptr<battle::Battle_Info>& order);
    // Fires the order given (the one prepared last, unless a counterattack came in between).
    virtual void StartAttack(const std::shared_ptr<battle::Battle_Info>& order) = 0;
    virtual void EndAttack() = 0;
    virtual void SetImage();

    // The whole, body and head battle pictures of an armory, with the event-map skin of an enemy.
    static std::shared_ptr<engine::Texture2D> GetTextureArmory(battle::Side side, const std::string& armoryID, int mapNumber);
    static std::shared_ptr<engine::Texture2D> GetTextureArmoryBody(battle::Side side, const std::string& armoryID,
                                                                   int mapNumber);
    static std::shared_ptr<engine::Texture2D> GetTextureArmoryHead(battle::Side side, const std::string& armoryID,
                                                                   int mapNumber);
    // The skin suffix of an event map, empty elsewhere.
    static std::string_view SkinSuffix(int mapNumber);

    static int GetShootType(const std::string& dt_id);
    static engine::Vec3 GetCannonBulletSize(int size);
    static std::vector<std::vector<int>> GetmuzzleIdx(int muzzle_ea);
    static int GetDivByMuzzle(int muzzle_cnt);

    // The ticker lines of a multi-target attack, one per unit present, each with that unit's
    // damage, the own unit first ("no0011" when it attacked, "no0010" when it was attacked).
    void MultiBroadCast(const std::vector<Command*>& list_target, const std::vector<float>& list_damage) const;

    // An attack is playing on this armory (from StartAttack until it reported its end).
    bool attacking() const { return attacking_; }
    // Projectiles of this armory still flying.
    int inFlight() const { return inFlight_; }

    void Start() override;

protected:
    // The map number of the battle: 0 in the arena, the stage map's number otherwise.
    static int MapNumber();
    bool IsAlly() const;
    // A muzzle point by index, clamped to those the layout has; the armory object without any.
    engine::Transform* Muzzle(int index) const;
    // The frame the battle's moving pieces share (effects, projectiles, the flying aircraft): the
    // 720 x 1280 play area centred on its origin, y up. None headless without a battle stage.
    static engine::Transform* Frame();
    static engine::Vec3 ToFrame(engine::Vec3 world);
    static engine::Vec3 FramePos(const engine::Transform* t);
    static engine::Vec3 Scatter(float radius);
    // The aim of the order: its target unit, else its target tile.
    engine::Transform* AimTransform() const;
    engine::Vec3 TargetTilePos() const;

    // Sounds of shots, turns and explosions: skipped while the battle music is muffled.
    static void PlayEffectSound(std::string_view clip, std::string_view group);
    template <std::size_t N>
    static const char* Pick(const std::array<const char*, N>& names);

    // Takes a projectile from its pool at a frame position facing its aim, moves it there over
    // `seconds` (or leaves it falling in place when `from == to`), and on arrival runs `arrive` with
    // the projectile's frame position and gives the projectile back. Counted in flight until then.
    engine::GameObject* Launch(const std::string& name, engine::Vec3 from, engine::Vec3 to, float seconds,
                               engine::Ease ease, std::function<void(engine::Vec3)> arrive,
                               std::optional<engine::Vec3> scale = std::nullopt);
    // Counts a projectile flown by someone else (a ballistic shell) until `Landed`.
    void Flying() { ++inFlight_; }
    void Landed() {
        if (inFlight_ > 0) --inFlight_;
    }

    // One gun bullet with its smoke and sound; its impact an "expl_0N" effect and a share of the
    // order's single-target damage.
    void GunShot(const std::string& name, engine::Vec3 from, engine::Vec3 aim, float seconds, float scatter, int shares);
    // One cannon shell (a random one of `names`, sized by calibre) with its flash and sound; its
    // impact an explosion and a share of the order's single-target damage. Returns the shell.
    engine::GameObject* CannonShell(const std::vector<std::string>& names, engine::Transform* from, engine::Vec3 aim,
                                    float seconds, float scatter, int shares, bool autocannon);
    // A missile or bomb landing: its effect with scatter, a share of each unit's own record for
    // every unit of the area, the camera's shake and the explosion sound.
    using AreaRecords = std::vector<std::optional<Damage_Info>>;
    void AreaImpact(const char* effect, engine::Vec3 at, float scatter, const std::vector<engine::Handle<Command>>& units,
                    const AreaRecords& records, int shares, float shake, bool big);
    // The anti-air marker over every air unit of the order's area, once per anti-air buff.
    void AntiAirMarkers(const battle::Battle_Info& order) const;

    // Applies one share of a damage record (a share keeps the record's kind) and counts it.
    void DivisionDamage(const std::optional<Damage_Info>& damInfo, Command* target, int div);
    // The units standing on the order's tiles (none where a tile is empty) and their records.
    // Kept as the attack's area for its ticker lines.
    void AreaTargets(std::vector<Command*>& units, std::vector<std::optional<Damage_Info>>& records);
    std::vector<Command*> area_;
    // Armory pictures are drawn facing up the screen, a heading of 90 degrees (0 is to the right):
    // a picture facing a heading is turned by the heading less this.
    static constexpr float kPictureHeading = 90;
    // The head's or body's heading at rest: 90 (up the screen) for an own unit, -90 for an enemy.
    float RestAngle() const { return IsAlly() ? 90.0f : -90.0f; }

    // The bookkeeping of one attack: started, the damage applied per unit, and the end report
    // `settle` seconds after the last shot, once every projectile has landed.
    void BeginAttack();
    engine::Routine FinishAttack(float settle, bool isPlane, bool broadcastAll, engine::Handle<Command> keep);
    float applied_ = 0;
    std::map<const Command*, float> appliedTo_;

    // The single-target ticker line of this order's gun or cannon attack, with the damage applied.
    void PostSingleLine() const;

private:
    bool attacking_ = false;
    int inFlight_ = 0;
};

template <std::size_t N>
const char* BaseArmory::Pick(const std::array<const char*, N>& names) {
    return names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(N)))];
}

}  // namespace units
