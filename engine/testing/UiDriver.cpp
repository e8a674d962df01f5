/*
 * Turns widget-level actions into injected touches, keys and text, and steps the harness after
 * each one so that the App handles it in a frame of its own. Widgets are resolved to screen points
 * through CenterOf, which settles pending layout first. The touches then go wherever the event
 * system sends them, not straight to the widget.
 */
#include "engine/testing/UiDriver.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace engine::testing {

Vec2 UiDriver::CenterOf(const GameObject* widget) {
    Canvas::ForceUpdateCanvases();
    const RectTransform* rt = RectTransform::Of(widget);
    // A plain object without a RectTransform gives its transform position as it is; null gives the
    // origin.
    if (!rt) return widget ? Vec2(widget->transform()->position()) : Vec2{};
    return RectTransformUtility::WorldToScreenPoint(rt->worldCenter());
}

GameObject* UiDriver::TargetAt(Vec2 screenPoint) {
    Canvas::ForceUpdateCanvases();
    EventSystem* es = EventSystem::current();
    return es ? es->RaycastTop(screenPoint).gameObject : nullptr;
}

bool UiDriver::Tap(const GameObject* widget) {
    Vec2 p = CenterOf(widget);
    // Looked up before the touch, because the tap itself may close or move the widget. The touch
    // is sent even when something else is on top.
    GameObject* target = TargetAt(p);
    bool hit = target && widget && target->transform()->IsChildOf(widget->transform());
    TapAt(p);
    return hit;
}

bool UiDriver::Tap(const Component* widget) { return Tap(widget ? widget->gameObject() : nullptr); }

void UiDriver::TapAt(Vec2 p) {
    Input::InjectTouch(finger, TouchPhase::Began, p);
    h_.Step();
    Input::InjectTouch(finger, TouchPhase::Ended, p);
    h_.Step();
}

void UiDriver::Drag(const GameObject* widget, Vec2 from, Vec2 to, double seconds) {
    // The centre is read once, so a widget that follows the finger does not bend the path.
    Vec2 c = CenterOf(widget);
    DragAt(c + from, c + to, seconds);
}

void UiDriver::DragAt(Vec2 from, Vec2 to, double seconds) {
    // At least two moves, however short the drag; 0.5 s at 1/40 s per frame makes 20. The last one
    // lands on `to`, where the finger then lifts.
    int steps = std::max(2, static_cast<int>(std::lround(seconds / h_.frameSeconds())));
    Input::InjectTouch(finger, TouchPhase::Began, from);
    h_.Step();
    for (int i = 1; i <= steps; ++i) {
        Input::InjectTouch(finger, TouchPhase::Moved, Vec2::Lerp(from, to, static_cast<float>(i) / steps));
        h_.Step();
    }
    Input::InjectTouch(finger, TouchPhase::Ended, to);
    h_.Step();
}

void UiDriver::LongPress(const GameObject* widget, double seconds) {
    Vec2 p = CenterOf(widget);
    Input::InjectTouch(finger, TouchPhase::Began, p);
    h_.Step();
    // This time comes on top of the frame that delivered the touch, so the hold is one frame
    // longer than `seconds`.
    h_.StepSeconds(seconds);
    Input::InjectTouch(finger, TouchPhase::Ended, p);
    h_.Step();
}

void UiDriver::PressBack() {
    Input::InjectKey(KeyCode::Escape, true);
    h_.Step();
    Input::InjectKey(KeyCode::Escape, false);
    h_.Step();
}

void UiDriver::EnterText(InputField* field, std::string_view text) {
    Tap(field);
    Input::InjectText(text);
    h_.Step();
    // Return would type a new line in such a field, so the edit is ended by taking the selection
    // away.
    if (field->lineType() == InputField::LineType::MultiLineNewline) {
        if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(nullptr);
        h_.Step();
        return;
    }
    Input::InjectKey(KeyCode::Return, true);
    h_.Step();
    Input::InjectKey(KeyCode::Return, false);
    h_.Step();
}

}  // namespace engine::testing
