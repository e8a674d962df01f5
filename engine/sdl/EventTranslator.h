#pragma once
// SDL events into engine::Input, in screen coordinates of the logical canvas (lower-left origin,
// y up). With a logical size set, SDL has already mapped mouse positions into the canvas and
// finger positions to 0..1 across it; what is left is flipping y and scaling fingers.
#include "engine/core/Math.h"
#include "engine/ui/Input.h"

#include <SDL2/SDL_events.h>

#include <vector>

namespace engine::sdl {

KeyCode KeyCodeOf(SDL_Keycode key);

class EventTranslator {
public:
    EventTranslator(int canvasWidth, int canvasHeight) : width_(canvasWidth), height_(canvasHeight) {}

    // Feeds one event to Input (or quits on a close request). False when it is not one of
    // the events handled here (window events, for instance).
    bool Handle(const SDL_Event& e);

    Vec2 MouseToScreen(int x, int y) const { return {static_cast<float>(x), static_cast<float>(height_ - y)}; }
    Vec2 FingerToScreen(float x, float y) const { return {x * width_, (1.0f - y) * height_}; }

private:
    int FingerIndex(SDL_FingerID id, bool create);
    void ReleaseFinger(SDL_FingerID id);

    int width_, height_;
    // SDL's finger ids are large and arbitrary; the game sees small ones, reused once lifted.
    std::vector<SDL_FingerID> fingers_;
};

}  // namespace engine::sdl
