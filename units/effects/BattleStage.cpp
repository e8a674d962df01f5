/*
 * Builds the layer tree that battle units' effects draw on, and publishes it through the static
 * Instance. Ensure hands back the running stage or finds the canvas and the field through the
 * battle controller and calls Create, which lays out the layers, then the effect pool and the
 * camera rig on top of them. Awake sets Instance and OnDestroy clears it, so a later battle builds
 * its own stage.
 */
#include "units/effects/BattleStage.h"

#include "battle/B_Controller.h"
#include "battle/B_UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "units/effects/CameraController.h"
#include "units/effects/EffectPool.h"

namespace units {

namespace {
constexpr engine::Vec2 kPlayArea{720, 1280};

engine::Transform* Layer(const char* name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetSizeDelta(kPlayArea);
    return rect;
}
}  // namespace

BattleStage* BattleStage::Ensure() {
    if (Instance) return Instance;
    battle::B_Controller* c = battle::B_Controller::instance();
    battle::B_UIManager* ui = c ? c->_UIManager : nullptr;
    if (!ui || !ui->_UnitLayer || !ui->_UnitLayer->parent()) return nullptr;
    return Create(ui->transform(), ui->_UnitLayer->parent());
}

BattleStage* BattleStage::Create(engine::Transform* canvas, engine::Transform* field) {
    engine::GameObject* go = engine::GameObject::Create("BattleStage", canvas);
    // Kept inactive until every layer, the pool and the camera are set, so Awake does not publish
    // a half-built stage.
    go->SetActive(false);
    auto* stage = go->AddComponent<BattleStage>();
    // The armory layers sit over the units (whose badges stay on the unit objects) in the order
    // ground, sea, air.
    stage->_A_Layer = Layer("_A_Layer", field);
    stage->_N_Layer = Layer("_N_Layer", field);
    stage->_AF_Layer = Layer("_AF_Layer", field);
    stage->_Badge_Layer = Layer("_Badge_Layer", field);
    stage->frame = Layer("_Play_Frame", canvas);
    stage->_Effect_Layer = Layer("_Effect_Layer", stage->frame);
    stage->_Accuracy_Layer = Layer("_Accuracy_Layer", stage->frame);
    stage->_BuffText_Layer = Layer("_BuffText_Layer", stage->frame);
    stage->pool = EffectPool::Create(stage->_Effect_Layer);
    stage->camera = CameraController::Create(go->transform(), field);
    go->SetActive(true);
    return stage;
}

void BattleStage::Awake() { Instance = this; }

void BattleStage::OnDestroy() {
    // A newer stage may already have replaced this one, and its pointer must survive.
    if (Instance == this) Instance = nullptr;
}

}  // namespace units
