/*
 * Tweens the side's local x to 0 on enable.
 */
#include "ui/SideEffect.h"

#include "engine/tween/Tweens.h"

void SideEffect::OnEnable() {
    if (engine::Transform* side = _Side.Get()) {
        engine::tween::LocalMoveX(side, 0, kSlideSeconds).SetEase(engine::Ease::InQuint);
    }
}

void SideEffect::OnDisable() {
    if (engine::Transform* side = _Side.Get()) {
        // Killed first, or a running slide could pull the panel out again.
        engine::tween::Kill(side);
        side->SetLocalPosition({kOffX, 0, 0});
    }
}
