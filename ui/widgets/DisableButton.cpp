/*
 * Forwards each click to Button, then raises onDisableClick when not interactable.
 */
#include "ui/widgets/DisableButton.h"

void DisableButton::OnPointerClick(engine::PointerEventData& e) {
    engine::Button::OnPointerClick(e);
    if (!IsInteractable()) onDisableClick.Invoke();
}
