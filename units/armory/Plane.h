#pragma once
// Air armory: each order is a sortie. The aircraft climbs off its own screen edge, re-enters from
// that edge or a side edge with its nose on the target, flies straight at it at 1200 units a
// second, slows to 400 while its weapon routine (gun, cannon, missiles, bomb loads) fires from the
// first step within reach, and after a 3-second budget comes home. The unit is released only
// once both the flight and its weapon routine are over, and every sortie reports its end.
#include "units/BaseArmory.h"

#include <functional>
#include <string>
#include <vector>

namespace units {

class Plane : public BaseArmory {
public:
    static constexpr float kHeight = 1280;
    static constexpr float kWidth = 720;
    static constexpr float kBudget = 3;
    static constexpr float kFast = 1200;
    static constexpr float kSlow = 400;

    int div = 0;
    float shot_speed = 0;
    float shake_intensity = 0;
    std::vector<std::string> bullet_name;
    engine::Vec3 m_InitPos{};
    engine::Vec3 down_scale{0.2f, 0.2f, 0.2f};

    // The state of the sortie in flight (read by tests and the flight itself).
    bool isAttack = false;
    bool isShot = false;
    bool flying = false;
    float speed = 0;

    Plane() { kind = Kind::Plane; }

    void Start() override;
    void ReadyAttack(const std::shared_ptr<battle::Battle_Info>& order) override;
    void StartAttack(const std::shared_ptr<battle::Battle_Info>& order) override;
    void EndAttack() override;
    void SetImage() override;

    static float GetAngle(engine::Vec3 mePos, engine::Vec3 targetPos);
    float GetAttackReach() const;

    // The weapon set-up and its routine; `shotEnd` is called once the routine is over (at once
    // when the weapon has none).
    void StartAttackRoutine(std::function<void()> shotEnd);

private:
    engine::Routine MoveRoutine();
    engine::Routine DelayReady();
    engine::Routine GunAttack(int bullet_idx, std::function<void()> shotEnd);
    engine::Routine CannonAttack01(std::function<void()> shotEnd);
    engine::Routine CannonAttack02(std::function<void()> shotEnd);
    engine::Routine MissileAttack01(std::function<void()> shotEnd);
    engine::Routine BombAttack(int bombs, std::function<void()> shotEnd);
    engine::Routine Finish(bool perUnit, std::function<void()> shotEnd);
    void Shell(engine::Transform* from, engine::Vec3 aim, bool autocannon, int shares);
    void Hover();
    void Release();

    engine::Transform* target_ = nullptr;
    bool waitingForShot_ = false;
    bool reported_ = false;
};

}  // namespace units
