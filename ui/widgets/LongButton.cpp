/*
 * Runs one press through its stages: pointer down arms a timer, FixedUpdate advances it, and
 * isLong then decides between onUp and onClick until the state is reset.
 */
#include "ui/widgets/LongButton.h"

#include "engine/core/Time.h"

void LongButton::OnPointerDown(engine::PointerEventData&) { pointerDown = true; }

void LongButton::FixedUpdate() {
    if (!pointerDown || isLong) return;
    pointerDownTimer += engine::Time::fixedDeltaTime();
    if (pointerDownTimer >= holdTime) {
        isLong = true;
        onLongPress.Invoke();
    }
}

void LongButton::OnPointerUp(engine::PointerEventData&) {
    if (isLong) onUp.Invoke();
    // The delayed reset needs an active object; when the object has been switched off, OnDisable
    // does the reset.
    if (gameObject()->activeInHierarchy()) StartRoutine(ResetAtEndOfFrame());
}

void LongButton::OnPointerClick(engine::PointerEventData&) {
    if (!isLong) onClick.Invoke();
}

void LongButton::OnDisable() { ResetData(); }

void LongButton::ResetData() {
    isLong = false;
    pointerDown = false;
    pointerDownTimer = 0;
}

engine::Routine LongButton::ResetAtEndOfFrame() {
    co_await engine::EndOfFrame();
    ResetData();
}
