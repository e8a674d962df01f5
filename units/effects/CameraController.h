#pragma once
// The battle's camera rig: a shake for impacts, a zoom towards a point or one side's half of the
// map while a skill plays, and the way back to the overview. The rig lives in the battle's world
// frame (the map in x and z, height in y); the drawn field follows the camera's offset from its
// rest, so the moves show on the battle canvas.
#include "battle/Side.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class ObjectLocalShake;

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace units {

class CameraController : public engine::Behaviour {
public:
    static inline CameraController* Instance = nullptr;
    static constexpr engine::Vec3 kRest{1000, 0, 0};
    static constexpr float kZoomHeight = -100;

    engine::Camera* cam = nullptr;
    ObjectLocalShake* shake = nullptr;
    // The drawn field that follows the camera, and where it rests; none headless.
    engine::Transform* view = nullptr;
    engine::Vec3 viewRest{};

    // The rig with its camera "Game Camera".
    static CameraController* Create(engine::Transform* parent, engine::Transform* view);

    static engine::Vec3 ZoomPosition(engine::Vec3 point);
    static engine::Vec3 ZoomPosition(battle::Side side);

    void Shake(float intensity, float decay);
    void ZoomIn(engine::Transform* target, float time);
    void ZoomIn(battle::Side side, float time);
    void ZoomOut(float time);

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void MoveTo(engine::Vec3 to, float time);
};

}  // namespace units
