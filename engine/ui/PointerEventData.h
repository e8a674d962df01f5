#pragma once
// What a pointer event tells its handler.
#include "engine/core/Math.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace engine {

class Graphic;
class Canvas;

// The topmost target under a screen point.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Vec2 screenPosition{};
    int depth = -1;
    int sortingOrder = 0;
    bool isValid() const { return gameObject != nullptr; }
};

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

class PointerEventData {
public:
    // Mouse buttons use these ids; touches use their finger id (0, 1, …).
    static constexpr int kMouseLeft = -1;
    static constexpr int kMouseRight = -2;
    static constexpr int kMouseMiddle = -3;

    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vec2 position{};       // screen pixels, lower-left origin
    Vec2 delta{};          // since the last frame
    Vec2 pressPosition{};  // where the current press began
    Vec2 scrollDelta{};
    float clickTime = 0;   // unscaled time of the last press
    int clickCount = 0;    // presses in quick succession on the same target
    bool eligibleForClick = false;
    bool dragging = false;
    // Off: the drag begins on the first movement (sliders switch it off when a drag may start).
    bool useDragThreshold = true;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    GameObject* pointerEnter() const { return pointerEnter_.Get(); }
    // The object that took the press (its down handler, else its click handler).
    GameObject* pointerPress() const { return pointerPress_.Get(); }
    GameObject* rawPointerPress() const { return rawPointerPress_.Get(); }
    GameObject* pointerClick() const { return pointerClick_.Get(); }
    GameObject* pointerDrag() const { return pointerDrag_.Get(); }
    GameObject* lastPress() const { return lastPress_.Get(); }
    // The objects the pointer is over, from the target up.
    const std::vector<Handle<GameObject>>& hovered() const { return hovered_; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }

private:
    friend class EventSystem;
    Handle<GameObject> pointerEnter_;
    Handle<GameObject> pointerPress_;
    Handle<GameObject> rawPointerPress_;
    Handle<GameObject> pointerClick_;
    Handle<GameObject> pointerDrag_;
    Handle<GameObject> lastPress_;
    std::vector<Handle<GameObject>> hovered_;
    bool active_ = false;  // a pointer of that id is down (touch) or present (mouse)
    bool pressed_ = false;
};

}  // namespace engine
