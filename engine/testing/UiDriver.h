#pragma once
// Presses widgets the way a player does: touches injected at screen points and dispatched by the
// event system over stepped frames, so blockers, disabled buttons and a switched-off event system
// behave as they would on a phone.
#include "engine/core/Math.h"
#include "engine/testing/Harness.h"

#include <string_view>

namespace engine {
class Component;
class GameObject;
class InputField;
}  // namespace engine

namespace engine::testing {

class UiDriver {
public:
    explicit UiDriver(Harness& harness) : h_(harness) {}

    // Screen point at the centre of a widget's rectangle (after pending layout is applied).
    static Vec2 CenterOf(const GameObject* widget);
    // The object a touch at the point lands on now; null when nothing takes it or no event system
    // is enabled.
    static GameObject* TargetAt(Vec2 screenPoint);

    // Down, a frame, up, a frame, at the widget's centre. Returns whether the touch landed on the
    // widget or something inside it (false: something else was on top, or nothing takes touches).
    bool Tap(const GameObject* widget);
    bool Tap(const Component* widget);
    void TapAt(Vec2 screenPoint);
    // From and to are offsets in screen pixels from the widget's centre; the finger moves in
    // equal steps, one per frame, over `seconds`.
    void Drag(const GameObject* widget, Vec2 from, Vec2 to, double seconds);
    void DragAt(Vec2 from, Vec2 to, double seconds);
    // Holds the widget's centre for `seconds` of frames, then lifts.
    void LongPress(const GameObject* widget, double seconds);
    // The back key (Escape) down for a frame, then up for a frame.
    void PressBack();
    // Taps the field to focus it, types the text in one frame, then ends the edit with Return
    // (a multi-line field that takes new lines loses its selection instead), so onEndEdit fires.
    void EnterText(InputField* field, std::string_view text);

    // Finger used for the touches (another one for a second finger).
    int finger = 0;

private:
    Harness& h_;
};

}  // namespace engine::testing
