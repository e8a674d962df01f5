#pragma once
// What the armory, its effects and the skills draw on, beside the battle screen's own tile and
// unit layers: the armory layers of the three branches (inside the field, so they share the
// units' frame), and over the field the play-area frame (720 x 1280, centred, y up) holding the
// effect pools, the flying aircraft (accuracy layer) and the buff labels, and the camera rig.
// Made once per battle scene, on the first unit's set-up.
#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

namespace units {

class EffectPool;
class CameraController;

class BattleStage : public engine::Behaviour {
public:
    static inline BattleStage* Instance = nullptr;

    engine::Transform* _A_Layer = nullptr;
    engine::Transform* _N_Layer = nullptr;
    engine::Transform* _AF_Layer = nullptr;
    engine::Transform* frame = nullptr;
    engine::Transform* _Effect_Layer = nullptr;
    engine::Transform* _Accuracy_Layer = nullptr;
    engine::Transform* _BuffText_Layer = nullptr;
    engine::Transform* _Badge_Layer = nullptr;
    EffectPool* pool = nullptr;
    CameraController* camera = nullptr;

    // The stage of the running battle; made on the battle screen when it has none yet. None
    // outside a battle with a screen.
    static BattleStage* Ensure();
    // A stage over a field (the units' parent) inside a canvas; tests build one on their own root.
    static BattleStage* Create(engine::Transform* canvas, engine::Transform* field);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace units
