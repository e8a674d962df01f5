/*
 * Runs the teardown of a restart in order and holds the hook it uses, which is registered
 * beforehand. The camera and bundle steps are skipped when their object is absent, and a missing
 * hook has a fallback.
 */
#include "data/AmiscReboot.h"

#include "data/AssetSource.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace Define::Amisc {

namespace {
// Built on first use, so a hook can be registered even during static initialisation.
std::function<void()>& Destroyer() {
    static std::function<void()> destroy;
    return destroy;
}
}  // namespace

// A later call replaces the earlier hook.
void SetServerObjectDestroyer(std::function<void()> destroy) { Destroyer() = std::move(destroy); }

void Reboot() {
    if (engine::Camera* camera = engine::Camera::main()) camera->gameObject()->SetActive(false);

    if (IAssetSource* assets = AssetSource::Require("the restart")) assets->UnLoadAll();

    // A copy: the server object may withdraw its hook while it goes.
    if (const auto destroy = Destroyer()) {
        destroy();
    } else {
        engine::Log::Error("no server object destroyer is registered; the restart destroys the store's object");
        if (ServerData* store = ServerData::Instance; store && store->gameObject())
            engine::Destroy(store->gameObject());
    }

    engine::SceneManager::LoadScene(0);
}

}  // namespace Define::Amisc
