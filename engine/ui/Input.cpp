/*
 * Turns injected mouse, key, text and touch events into state that is updated once per frame. The
 * Inject functions only queue; BeginFrame, hooked into the input phase, clears the last frame's
 * edges and applies the queue in order until an event has to wait. The query functions read the
 * result, so an injected event shows up only after the next BeginFrame. The state belongs to the
 * current App and is created on first use.
 */
#include "engine/ui/Input.h"

#include "engine/core/App.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <memory>
#include <vector>

namespace engine {
namespace {

// Exclusive upper bound of the key codes kept; code 0 is rejected too.
constexpr int kKeys = 512;
constexpr int kButtons = 3;

// One record for all kinds of event: code is a button, key or finger id, and pos is a position or,
// for scrolling, a delta. Text is a range in textBuffer_, so the record owns no string.
struct RawEvent {
    enum Type { MouseMove, MouseButton, MouseScroll, TouchEvent, Key, Text } type;
    int code = 0;
    bool down = false;
    TouchPhase phase = TouchPhase::Began;
    Vec2 pos{};
    uint32_t textBegin = 0, textLength = 0;
};

// startOfFrame is the base for the frame's delta. The two flags make Apply hold back events that
// would start and end a touch within one frame.
struct TouchState {
    int fingerId;
    Vec2 position;
    Vec2 startOfFrame;
    TouchPhase phase;
    bool beganThisFrame;
    bool endedThisFrame;
};

class InputState {
public:
    static InputState& Get();
    static InputState* Find();

    void BeginFrame();
    bool Apply(const RawEvent& e);
    void Queue(RawEvent e) { queue_.push_back(e); }
    void QueueText(std::string_view s) {
        // The event stores offsets, not pointers, so it stays valid when later text makes the
        // buffer reallocate.
        RawEvent e{RawEvent::Text};
        e.textBegin = static_cast<uint32_t>(textBuffer_.size());
        e.textLength = static_cast<uint32_t>(s.size());
        textBuffer_.append(s);
        queue_.push_back(e);
    }
    // Takes effect at once and drops queued events as well. The mouse position, its presence flag
    // and the multi-touch setting survive. A key held at this moment counts as up, so its later
    // release produces no edge.
    void Reset() {
        queue_.clear();
        textBuffer_.clear();
        touches_.clear();
        buttons_ = {};
        buttonsDown_ = {};
        buttonsUp_ = {};
        keys_.reset();
        keysDown_.reset();
        keysUp_.reset();
        inputString_.clear();
        scroll_ = {};
    }

    Vec2 mouse_{};
    bool mousePresent_ = false;
    std::array<bool, kButtons> buttons_{}, buttonsDown_{}, buttonsUp_{};
    Vec2 scroll_{};
    std::bitset<kKeys> keys_, keysDown_, keysUp_;
    std::string inputString_;
    std::vector<TouchState> touches_;
    bool multiTouch_ = true;

private:
    std::vector<RawEvent> queue_;
    std::string textBuffer_;
};

// The frame hook holds the only lasting shared_ptr. g_raw may be used only after Find has matched
// the owner and seen that g_state hasn't expired.
App* g_owner = nullptr;
std::weak_ptr<InputState> g_state;
InputState* g_raw = nullptr;

InputState* InputState::Find() {
    App* app = App::Current();
    if (!app || app != g_owner || g_state.expired()) return nullptr;
    return g_raw;
}

InputState& InputState::Get() {
    if (InputState* s = Find()) return *s;
    App& app = App::Get();
    auto state = std::make_shared<InputState>();
    g_owner = &app;
    g_state = state;
    g_raw = state.get();
    // Before everything else in the input phase: the frame's state is settled before anyone reads it.
    app.AddFrameHook(FramePhase::Input, [state] { state->BeginFrame(); }, -1000);
    return *state;
}

void InputState::BeginFrame() {
    // Edges are cleared before the queue is applied, since Apply reads them to decide whether an
    // event must wait.
    buttonsDown_ = {};
    buttonsUp_ = {};
    keysDown_.reset();
    keysUp_.reset();
    scroll_ = {};
    inputString_.clear();
    // An ended touch stays listed for the one frame in which it ended, so readers can see its last
    // phase.
    std::erase_if(touches_, [](const TouchState& t) { return t.endedThisFrame; });
    for (TouchState& t : touches_) {
        t.startOfFrame = t.position;
        t.phase = TouchPhase::Stationary;
        t.beganThisFrame = false;
    }
    // Stops at the first event refused, so later ones can't overtake it. A press and release
    // injected together give a press this frame and a release the next.
    size_t applied = 0;
    while (applied < queue_.size() && Apply(queue_[applied])) ++applied;
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
    // Waiting text events still point into the buffer, so it is emptied only once nothing is
    // queued.
    if (queue_.empty()) textBuffer_.clear();
    // Judged after all events are in: a finger that moved and came back to its starting point
    // stays Stationary.
    for (TouchState& t : touches_) {
        if (!t.beganThisFrame && !t.endedThisFrame && t.position != t.startOfFrame) t.phase = TouchPhase::Moved;
    }
}

// False when the event has to wait for the next frame (it would undo something of this frame).
bool InputState::Apply(const RawEvent& e) {
    switch (e.type) {
        case RawEvent::MouseMove:
            mouse_ = e.pos;
            mousePresent_ = true;
            return true;
        case RawEvent::MouseButton: {
            // Returning true consumes an unknown button; false would leave it at the head of the
            // queue and block everything behind it.
            if (e.code < 0 || e.code >= kButtons) return true;
            auto b = static_cast<size_t>(e.code);
            // One edge per button and frame. This comes before the repeat check, so even a
            // repeated press waits if the button has already changed.
            if (buttonsDown_[b] || buttonsUp_[b]) return false;
            mousePresent_ = true;
            if (e.down == buttons_[b]) return true;
            buttons_[b] = e.down;
            (e.down ? buttonsDown_ : buttonsUp_)[b] = true;
            return true;
        }
        case RawEvent::MouseScroll:
            scroll_ += e.pos;
            return true;
        case RawEvent::Key: {
            if (e.code <= 0 || e.code >= kKeys) return true;
            auto k = static_cast<size_t>(e.code);
            if (keysDown_[k] || keysUp_[k]) return false;
            // A repeated key press while the key is held is consumed without a new down edge.
            if (e.down == keys_[k]) return true;
            keys_[k] = e.down;
            (e.down ? keysDown_ : keysUp_)[k] = true;
            return true;
        }
        case RawEvent::Text:
            inputString_.append(textBuffer_, e.textBegin, e.textLength);
            return true;
        case RawEvent::TouchEvent: {
            auto it = std::find_if(touches_.begin(), touches_.end(), [&](const TouchState& t) { return t.fingerId == e.code; });
            bool ending = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
            if (it == touches_.end()) {
                if (ending) return true;  // a release of a finger we never saw down
                // Any phase that isn't an ending starts a touch for an unknown finger, even Moved.
                touches_.push_back({e.code, e.pos, e.pos, TouchPhase::Began, true, false});
                return true;
            }
            // A finger id used again right after its release waits until BeginFrame has removed
            // the old touch.
            if (it->endedThisFrame) return false;
            if (ending) {
                // A tap that begins and ends in one batch is spread over two frames, so Began is
                // seen before Ended.
                if (it->beganThisFrame) return false;
                it->position = e.pos;
                it->phase = e.phase;
                it->endedThisFrame = true;
                return true;
            }
            // The incoming phase is ignored here; BeginFrame derives Moved from the positions.
            it->position = e.pos;
            return true;
        }
    }
    return true;
}

// Null only without a current App; otherwise the state is created if needed.
InputState* Peek() { return App::Current() ? &InputState::Get() : nullptr; }

bool ValidButton(int b) { return b >= 0 && b < kButtons; }
bool ValidKey(KeyCode k) { return static_cast<int>(k) > 0 && static_cast<int>(k) < kKeys; }

}  // namespace

Vec2 Input::mousePosition() { return InputState::Get().mouse_; }
bool Input::mousePresent() { return InputState::Get().mousePresent_; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && InputState::Get().buttons_[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && InputState::Get().buttonsDown_[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && InputState::Get().buttonsUp_[static_cast<size_t>(b)]; }
Vec2 Input::mouseScrollDelta() { return InputState::Get().scroll_; }

int Input::touchCount() {
    InputState& s = InputState::Get();
    int n = static_cast<int>(s.touches_.size());
    // With multi-touch off, further fingers are still tracked but hidden from callers.
    return s.multiTouch_ ? n : std::min(n, 1);
}

Touch Input::GetTouch(int index) {
    InputState& s = InputState::Get();
    // The bound is touchCount, so with multi-touch off index 1 gives a default Touch even if a
    // second finger is down.
    if (index < 0 || index >= touchCount()) return {};
    const TouchState& t = s.touches_[static_cast<size_t>(index)];
    // The delta is the net movement over the frame, and can be non-zero for a touch that has just
    // begun.
    return {t.fingerId, t.position, t.position - t.startOfFrame, t.phase};
}

bool Input::multiTouchEnabled() { return InputState::Get().multiTouch_; }
void Input::SetMultiTouchEnabled(bool on) { InputState::Get().multiTouch_ = on; }

bool Input::GetKey(KeyCode k) { return ValidKey(k) && InputState::Get().keys_[static_cast<size_t>(k)]; }
bool Input::GetKeyDown(KeyCode k) { return ValidKey(k) && InputState::Get().keysDown_[static_cast<size_t>(k)]; }
bool Input::GetKeyUp(KeyCode k) { return ValidKey(k) && InputState::Get().keysUp_[static_cast<size_t>(k)]; }

bool Input::anyKey() {
    InputState& s = InputState::Get();
    return s.keys_.any() || std::find(s.buttons_.begin(), s.buttons_.end(), true) != s.buttons_.end();
}

bool Input::anyKeyDown() {
    InputState& s = InputState::Get();
    return s.keysDown_.any() || std::find(s.buttonsDown_.begin(), s.buttonsDown_.end(), true) != s.buttonsDown_.end();
}

const std::string& Input::inputString() { return InputState::Get().inputString_; }

bool Input::primaryDown() {
    if (GetMouseButtonDown(0)) return true;
    for (int i = 0; i < touchCount(); ++i) {
        if (GetTouch(i).phase == TouchPhase::Began) return true;
    }
    return false;
}

bool Input::primaryUp() {
    if (GetMouseButtonUp(0)) return true;
    for (int i = 0; i < touchCount(); ++i) {
        TouchPhase p = GetTouch(i).phase;
        if (p == TouchPhase::Ended || p == TouchPhase::Canceled) return true;
    }
    return false;
}

// A touch in its final frame is still listed, so its phase has to be checked; the count alone
// would report it as held.
bool Input::primaryHeld() {
    if (GetMouseButton(0)) return true;
    for (int i = 0; i < touchCount(); ++i) {
        TouchPhase p = GetTouch(i).phase;
        if (p != TouchPhase::Ended && p != TouchPhase::Canceled) return true;
    }
    return false;
}

// Still the touch's position in the frame it lifts; the mouse takes over a frame later if no touch
// is left.
Vec2 Input::primaryPosition() { return touchCount() > 0 ? GetTouch(0).position : mousePosition(); }

void Input::InjectMouseMove(Vec2 p) {
    RawEvent e{RawEvent::MouseMove};
    e.pos = p;
    InputState::Get().Queue(e);
}

void Input::InjectMouseButton(int button, bool down) {
    RawEvent e{RawEvent::MouseButton};
    e.code = button;
    e.down = down;
    InputState::Get().Queue(e);
}

void Input::InjectMouseScroll(Vec2 delta) {
    RawEvent e{RawEvent::MouseScroll};
    e.pos = delta;
    InputState::Get().Queue(e);
}

void Input::InjectTouch(int fingerId, TouchPhase phase, Vec2 p) {
    RawEvent e{RawEvent::TouchEvent};
    e.code = fingerId;
    e.phase = phase;
    e.pos = p;
    InputState::Get().Queue(e);
}

void Input::InjectKey(KeyCode key, bool down) {
    RawEvent e{RawEvent::Key};
    e.code = static_cast<int>(key);
    e.down = down;
    InputState::Get().Queue(e);
}

void Input::InjectText(std::string_view utf8) { InputState::Get().QueueText(utf8); }

// Creating the state registers its frame hook, so updates begin before the first query or
// injection.
void Input::Attach() {
    if (App::Current()) InputState::Get();
}

void Input::ResetAll() {
    if (InputState* s = Peek()) s->Reset();
}

}  // namespace engine
