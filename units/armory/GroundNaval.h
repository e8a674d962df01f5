#pragma once
// Ground (`Tank`) and naval (`Ship`) armory: before its order's second the unit turns its head
// (or its whole body, or a ship its hull) towards the target, then fires its gun burst, cannon
// shells (direct, autocannon bursts, a ballistic arc; a ship's salvoes and volleys) or missiles,
// splits the rolled damage over the shots, turns back and reports the end once every shot landed.
#include "units/BaseArmory.h"

#include <string>
#include <vector>

namespace units {

class Tank : public BaseArmory {
public:
    float turn_time = 1;
    int div = 0;
    float shot_speed = 0.3f;
    float shake_intensity = 40;
    std::vector<std::string> bullet_name;

    Tank() { kind = Kind::Tank; }

    void ReadyAttack(const std::shared_ptr<battle::Battle_Info>& order) override;
    void StartAttack(const std::shared_ptr<battle::Battle_Info>& order) override;
    void EndAttack() override;
    void SetImage() override;

    // Turns a picture about its z axis to an angle in degrees over the turn time; a dead unit
    // keeps its pose.
    void TweenRotate(engine::Transform* tr, float rot);
    static float AngleInRad(engine::Vec3 vec1, engine::Vec3 vec2);
    static float AngleInDeg(engine::Vec3 vec1, engine::Vec3 vec2);

protected:
    virtual bool Naval() const { return false; }
    engine::Transform* Turning() const;
    engine::Routine DelayReady(std::shared_ptr<battle::Battle_Info> order);
    engine::Routine GunAttack(int bullet_idx);
    engine::Routine CannonAttack01();
    engine::Routine CannonAttack02();
    engine::Routine CannonAttack03();
    engine::Routine MissileAttack01();
    // An order the weapon has no routine for still ends, having fired and dealt nothing.
    engine::Routine NoAttack();
    // The ship's salvo (each shell on its own) and volley (a whole group at once).
    engine::Routine ShipSalvo();
    engine::Routine ShipVolley();

    // Starts an attack routine; an armory that cannot run one (its object hidden) ends at once.
    void Run(engine::Routine routine, const char* name);
    // One shell of the cannons: launched with its flash and sound, on arrival an explosion and a
    // share of the order's damage (`shares` parts).
    void FireShell(engine::Transform* from, engine::Vec3 aim, bool autocannon, int shares, bool recoil);
    void Recoil();
    engine::Vec3 AimPos() const;

private:
    engine::RoutineHandle ready_;
};

class Ship : public Tank {
public:
    Ship() {
        kind = Kind::Ship;
        turn_time = 3;
    }
    void StartAttack(const std::shared_ptr<battle::Battle_Info>& order) override;

protected:
    bool Naval() const override { return true; }
};

}  // namespace units
