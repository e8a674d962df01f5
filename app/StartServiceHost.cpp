/*
 * Registers itself as the sign-in box service in Awake and withdraws in OnDestroy. The first Show
 * makes the box and later ones reuse it, each replacing the callback of the one before.
 */
#include "app/StartServiceHost.h"

#include "boot/LoginBox.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Transform.h"

namespace app {

void StartServiceHost::Awake() { engine::Service<boot::IStartLoginBox>::Register(this); }

void StartServiceHost::OnDestroy() { engine::Service<boot::IStartLoginBox>::Unregister(this); }

void StartServiceHost::Show(std::function<void()> onSignedIn) {
    if (!box_) {
        // Over the start screen, on its canvas, so it draws and takes touches there.
        engine::GameObject* panel = engine::GameObject::Find("Canvas/StartPanel");
        // The panel's parent is used, so the box becomes a sibling of StartPanel, not its child.
        engine::Transform* parent = panel ? panel->transform()->parent() : nullptr;
        if (!parent) engine::Log::Error("no start screen to show the sign-in box on");
        box_ = LoginBox::Create(parent);
    }
    box_->onSignedIn = std::move(onSignedIn);
    box_->Show();
}

}  // namespace app
