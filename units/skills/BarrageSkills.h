#pragma once
// The skills that deal one power-based amount in equal parts, each part a hit of its own as a
// shell or particle lands: a particle barrage on the unit of an enemy tile (sk0011), an air raid
// whose five bombs each hit every unit around the target tile (sk0012), and a twenty-shell missile
// barrage on the target tile and the tiles behind it (sk0028).
#include "units/Damage_Info.h"
#include "units/skills/ActiveSkill.h"

#include <array>

namespace units {

class Skill0011 : public ActiveSkill {
public:
    // The parts of the barrage: each particle that strikes deals one.
    static constexpr int kParts = 9;
    // When the particles strike, after the barrage is placed, and how far apart.
    static constexpr float kFirstStrike = 0.5f;
    static constexpr float kStrikeGap = 0.1f;
    float power_per = 0;
    int div = kParts;
    Damage_Info damage_info;

    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;

private:
    engine::Routine Attack();
};

class Skill0012 : public ActiveSkill {
public:
    // The x of the plane's start and end in the field's world frame, and how long it flies.
    static constexpr std::array<float, 2> a_pos_x{150, 1900};
    static constexpr float kFlightTime = 3;
    float power_per = 0;
    int div = 5;
    // How close the plane comes to the target tile before the bombs fall.
    float start_distance = 120;
    // The radius of the scatter of the bombs' aim points.
    float shake_intensity = 40;
    Damage_Info damage_info;

    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;
    // The plane's place in the play area `seconds` into its flight across the row of `goal`; it
    // stays at the end of its path once the flight is over.
    static engine::Vec3 PlaneAt(engine::Vec3 goal, float seconds);

private:
    engine::Routine DelayExecute();
};

class Skill0028 : public ActiveSkill {
public:
    static constexpr int kShells = 20;
    float power01_per = 0;
    float damage01_per = 0;
    float power02_per = 0;
    int div = kShells;
    float shot_speed = 0.25f;

    // The tiles the shells hit, the target tile first (even when empty), then the occupied tiles
    // behind it; the whole damage of the first and of each further tile.
    struct HitList {
        std::vector<battle::HexTile*> tiles;
        float damage01 = 0;
        float damage02 = 0;
    };
    HitList PlanHits() const;

    void Init(std::shared_ptr<battle::Battle_Info> info) override;
    void Execute() override;

private:
    engine::Routine DelayExecute();
    void Impact(const std::shared_ptr<const HitList>& hits);
};

}  // namespace units
