/*
 * Finds the drawing layer for hidden objects and assembles the fog's object tree from the
 * settings. The root is switched off before any component is added, so the system, manager, camera
 * and texture are wired together while it is inactive. The settings travel two ways: grid size and
 * centre go straight into the system's fields, while the area's size becomes the fog sprite's
 * scale, from which the system later works out the size of a cell.
 */
#include "battle/fog/FogOfWar.h"

#include "battle/fog/VisionManager.h"
#include "battle/fog/VisionSystem.h"
#include "battle/fog/VisionTexture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Layers.h"
#include "engine/render/SpriteRenderer.h"

namespace Fog::Vision {

namespace {
// Layers below 8 are the engine's own.
constexpr int kFirstGameLayer = 8;
}  // namespace

// A layer already named Hidden wins; otherwise the first unnamed layer from 8 up takes the name,
// so later calls find it by name. With no free layer the result is -1, and VisionSystem::Init
// falls back to the default layer.
int HiddenLayer() {
    int layer = engine::LayerMask::NameToLayer("Hidden");
    if (layer >= 0) return layer;
    for (int l = kFirstGameLayer; l < engine::LayerMask::kCount; ++l) {
        if (engine::LayerMask::LayerToName(l).empty()) {
            engine::LayerMask::SetLayerName(l, "Hidden");
            return l;
        }
    }
    engine::Log::Error("no drawing layer is free for the fog's hidden objects");
    return -1;
}

VisionSystem* BuildFogOfWar(engine::Transform* parent, const FogOfWarSettings& settings) {
    // Called for its side effect: VisionSystem::Init only looks the name up and does not create
    // the layer.
    HiddenLayer();
    engine::GameObject* root = engine::GameObject::Create("VisionSystem", parent);
    root->SetActive(false);
    auto* system = root->AddComponent<VisionSystem>();
    system->width = settings.width;
    system->height = settings.height;
    system->m_Povot = settings.centre;
    auto* manager = root->AddComponent<VisionManager>();
    // Set here, so the manager's Awake has no need to search for the system.
    manager->_visionSystem = system;

    engine::GameObject* camera = engine::GameObject::Create("VisionCamera", root->transform());
    system->_visionCamera = camera->AddComponent<VisionCamera>();
    engine::GameObject* fogSprite = engine::GameObject::Create("FogSprite", camera->transform());
    // With the defaults, 720 units over 128 cells make a cell 5.625 units wide.
    fogSprite->transform()->SetLocalScale({settings.size.x, settings.size.y, 1});
    system->_visionCamera->_fogSprite = fogSprite->transform();

    engine::GameObject* texture = engine::GameObject::Create("VisionTexture", root->transform());
    texture->transform()->SetLocalPosition({settings.centre.x, settings.centre.y, 0});
    system->_visionTexture = texture->AddComponent<VisionTexture>();
    system->_visionTexture->_spriteRenderer = texture->AddComponent<engine::SpriteRenderer>();
    // The grid's picture is the fog plane's mask, not a picture of the battle screen: drawn as it
    // is, it would black out the field.
    system->_visionTexture->_spriteRenderer->SetEnabled(false);

    // The plane stays off until SetFog. FogMaterial must sit on the renderer's own object, because
    // SetFog looks it up there.
    engine::GameObject* fog = engine::GameObject::Create("FogPlane", root->transform());
    fog->SetActive(false);
    system->m_FogRenderer = fog->AddComponent<engine::SpriteRenderer>();
    fog->AddComponent<FogMaterial>();

    engine::GameObject* night = engine::GameObject::Create("NightOverlay", root->transform());
    night->SetActive(false);
    system->m_NightRenderer = night->AddComponent<engine::SpriteRenderer>();
    return system;
}

}  // namespace Fog::Vision
