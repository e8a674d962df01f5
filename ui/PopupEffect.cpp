/*
 * Grows a popup's box from flat to full height whenever the popup is enabled.
 */
#include "ui/PopupEffect.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

void PopupEffect::OpenEffect() {
    if (!_Popup) return;
    _Popup->SetLocalScale({1, 0, 1});
    engine::tween::ScaleY(_Popup, 1, kSeconds).SetUpdate(_IgnoreTimeScale);
}

void PopupEffect::ResetEffect() {
    // Stops a tween still under way when the popup is hidden early.
    if (_Popup) engine::tween::Kill(_Popup);
}
