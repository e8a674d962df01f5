#pragma once
// Serves the start screen's services from the start scene: the sign-in box, made on its first
// show over the start screen.
#include "boot/LoginBox.h"
#include "boot/StartServices.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace app {

class StartServiceHost : public engine::Behaviour, public boot::IStartLoginBox {
public:
    void Awake() override;
    void OnDestroy() override;

    void Show(std::function<void()> onSignedIn) override;

    LoginBox* loginBox() const { return box_.Get(); }

private:
    engine::Handle<LoginBox> box_;
};

}  // namespace app
