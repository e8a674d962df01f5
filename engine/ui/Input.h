#pragma once
// Pointer, touch and key state of the current frame. A back end (or a test) feeds raw events with
// the Inject calls; they are applied at the start of the next frame, in order. Two events that
// cannot share a frame (a press and the release of that press) are spread over two frames, so a
// whole tap injected at once is still seen as a press and then a release.
#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace engine {

enum class KeyCode : int {
    None = 0,
    Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    KeypadEnter = 271, UpArrow = 273, DownArrow = 274, RightArrow = 275, LeftArrow = 276,
    Home = 278, End = 279, PageUp = 280, PageDown = 281,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303, LeftShift = 304, RightControl = 305, LeftControl = 306, RightAlt = 307, LeftAlt = 308,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{};       // screen pixels, lower-left origin, y up
    Vec2 deltaPosition{};  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // ---- this frame ----
    static Vec2 mousePosition();
    // A mouse has reported anything yet.
    static bool mousePresent();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mouseScrollDelta();

    // Touches down this frame, in the order they began (with those that ended this frame).
    static int touchCount();
    static Touch GetTouch(int index);
    // Off: only the first finger is reported.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or mouse button held / went down this frame.
    static bool anyKey();
    static bool anyKeyDown();
    // Text typed this frame (UTF-8).
    static const std::string& inputString();
    // The device's back key (Escape on desktops) went down this frame.
    static bool backKeyDown() { return GetKeyDown(KeyCode::Escape); }

    // The primary mouse button or a touch went down / was released this frame, is held now.
    static bool primaryDown();
    static bool primaryUp();
    static bool primaryHeld();
    // The first touch's position, else the mouse's.
    static Vec2 primaryPosition();

    // ---- feeding ----
    static void InjectMouseMove(Vec2 screenPoint);
    static void InjectMouseButton(int button, bool down);
    static void InjectMouseScroll(Vec2 delta);
    static void InjectTouch(int fingerId, TouchPhase phase, Vec2 screenPoint);
    static void InjectKey(KeyCode key, bool down);
    static void InjectText(std::string_view utf8);
    // Drops everything held and queued (the app lost focus).
    static void ResetAll();
    // Hooks the input state into the running App (it is otherwise done on first use). A back end
    // calls it before the first frame: hooks added while the App runs its hooks shift the order.
    static void Attach();
};

}  // namespace engine
