/*
 * Turns SDL mouse, wheel, finger, key and text events into injected Input calls, with positions
 * flipped to a lower-left origin. Handle is the entry point: it converts the event, looks up a key
 * code or finger slot where one is needed, and injects the result. The only state kept between
 * events is the table of fingers now down, so a finger's down, motion and up events must all pass
 * through the same translator.
 */
#include "engine/sdl/EventTranslator.h"

#include "engine/core/Application.h"

#include <SDL2/SDL_touch.h>

#include <algorithm>

namespace engine::sdl {

KeyCode KeyCodeOf(SDL_Keycode key) {
    // Letters, digits and the control characters share their codes with ASCII on both sides.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<KeyCode>(key);
    // Both sides number the function keys consecutively, so SDLK_F1 + 2 lands on KeyCode::F1 + 2.
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE:
        // The system back button of a phone acts as Escape.
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_LALT: return KeyCode::LeftAlt;
        // Handle injects nothing for None, so keys not listed here are swallowed.
        default: return KeyCode::None;
    }
}

// Finds the slot of a finger, or with `create` gives it one; -1 means unknown. A slot holding -1
// is free. With fingers A and B in slots 0 and 1, lifting A leaves {-1, B}, and the next finger
// down gets slot 0 while B keeps 1.
int EventTranslator::FingerIndex(SDL_FingerID id, bool create) {
    for (size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] == id) return static_cast<int>(i);
    }
    if (!create) return -1;
    // The lowest free slot, as phones number their touches.
    for (size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] == -1) {
            fingers_[i] = id;
            return static_cast<int>(i);
        }
    }
    fingers_.push_back(id);
    return static_cast<int>(fingers_.size() - 1);
}

// Only free slots at the end are dropped. Erasing one in the middle would shift the fingers behind
// it and change their indices during a touch.
void EventTranslator::ReleaseFinger(SDL_FingerID id) {
    for (SDL_FingerID& f : fingers_) {
        if (f == id) f = -1;
    }
    while (!fingers_.empty() && fingers_.back() == -1) fingers_.pop_back();
}

// True also covers events that are recognised but deliberately ignored, such as key repeats or
// extra mouse buttons.
bool EventTranslator::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;  // a finger, seen as such
            Input::InjectMouseMove(MouseToScreen(e.motion.x, e.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL can also report a touch as mouse events; letting those through would count each
            // tap twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            int button = -1;
            if (e.button.button == SDL_BUTTON_LEFT) button = 0;
            if (e.button.button == SDL_BUTTON_RIGHT) button = 1;
            if (e.button.button == SDL_BUTTON_MIDDLE) button = 2;
            if (button < 0) return true;
            // The position goes in first, so that the press or release happens where the pointer
            // is. On a canvas 1280 high, SDL's y = 100 becomes 1180.
            Input::InjectMouseMove(MouseToScreen(e.button.x, e.button.y));
            Input::InjectMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            return true;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            Input::InjectMouseScroll({e.wheel.preciseX, e.wheel.preciseY});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = e.type == SDL_FINGERDOWN;
            // Only a finger going down may take a slot.
            const int finger = FingerIndex(e.tfinger.fingerId, down);
            if (finger < 0) return true;  // motion or release of a finger that went down elsewhere
            const TouchPhase phase = down ? TouchPhase::Began : e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
            Input::InjectTouch(finger, phase, FingerToScreen(e.tfinger.x, e.tfinger.y));
            // Released after the injection, which still needs the finger's index.
            if (e.type == SDL_FINGERUP) ReleaseFinger(e.tfinger.fingerId);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key counts as one press; the characters it repeats still arrive as
            // SDL_TEXTINPUT.
            if (e.key.repeat) return true;
            const KeyCode k = KeyCodeOf(e.key.keysym.sym);
            if (k != KeyCode::None) Input::InjectKey(k, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_TEXTINPUT:
            // Typed text comes from its own event rather than from key codes, so layout and
            // modifiers are already applied.
            Input::InjectText(e.text.text);
            return true;
        default:
            return false;
    }
}

}  // namespace engine::sdl
