/*
 * Opens the desktop window with its render target, sorts SDL's events between the window and the
 * input translator, and switches text input with the focus. Opening goes in steps that can each
 * fail, and the destructor undoes just those that were reached. Minimizing pauses the app and
 * coming back resumes it, while a lost render device is only noted in a flag for the caller to
 * collect.
 */
#include "engine/sdl/Window.h"

#include "engine/core/App.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sdl/EventTranslator.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <charconv>

namespace engine::sdl {

// Both numbers must fill their side completely: "540x960" gives 540 and 960, while "540x960px" and
// "540x" fail. The outputs are written only on success, so a caller's defaults survive a bad
// string.
bool ParseResolution(std::string_view text, int* width, int* height) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    const char* end = text.data() + text.size();
    auto a = std::from_chars(text.data(), text.data() + x, w);
    auto b = std::from_chars(text.data() + x + 1, end, h);
    if (a.ec != std::errc() || a.ptr != text.data() + x || b.ec != std::errc() || b.ptr != end) return false;
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
    *width = w;
    *height = h;
    return true;
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, int canvasWidth, int canvasHeight,
                                     std::string* error) {
    // Owned from the start, so every early return below runs the destructor on what has been set
    // up so far.
    std::unique_ptr<Window> w(new Window());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    w->videoUp_ = true;
    // Without a display SDL falls back to windows nobody sees; unless asked for, that is no window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        if (error) *error = "no display to open a window on (is DISPLAY set?)";
        return nullptr;
    }
    int width = options.width, height = options.height;
    // One missing dimension is enough to drop both. On a display with 800 usable rows the default
    // 960 exceeds 720, so the height becomes 720, and a 1080x1920 canvas gives a width of 720 *
    // 1080 / 1920 = 405. The canvas height must not be zero.
    if (width <= 0 || height <= 0) {
        width = kDefaultWidth;
        height = kDefaultHeight;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && height > usable.h * 9 / 10) {
            height = std::max(320, usable.h * 9 / 10);
            width = height * canvasWidth / canvasHeight;
        }
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  flags);
    if (!w->window_) {
        if (error) *error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, canvasWidth / 8, canvasHeight / 8);
    w->target_ = RenderTarget::ForWindow(w->window_, canvasWidth, canvasHeight, error);
    if (!w->target_) return nullptr;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(w->target_->renderer(), &ow, &oh);
    Log::Info("window {}x{} ({}x{} pixels), renderer {}", width, height, ow, oh, w->target_->driverName());
    return w;
}

// The order matters: the render target was made for the window and goes first, then the window,
// then the subsystem both depend on.
Window::~Window() {
    target_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::PumpEvents(App& app, EventTranslator& events) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT) {
            OnWindowEvent(app, e);
        } else if (e.type == SDL_RENDER_DEVICE_RESET || e.type == SDL_RENDER_TARGETS_RESET) {
            // Only noted here; the caches keep their dead textures until the caller takes the flag
            // and clears them.
            deviceReset_ = true;
        } else {
            events.Handle(e);
        }
    }
}

void Window::OnWindowEvent(App& app, const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!minimized_) app.SetPaused(true);
            minimized_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // Shown and maximized also arrive for a window that was never minimized; the check
            // keeps them from resuming an app that was paused for another reason.
            if (minimized_) app.SetPaused(false);
            minimized_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Input::ResetAll();  // keys and buttons held when focus left never see their release
            break;
        default:
            break;
    }
}

// Cheap enough to call every frame, as SDL is told only when the answer changes. `textInput_`
// starts out true, so the first call without a focused field does stop text input, which SDL2 can
// switch on by itself when video starts.
void Window::FollowTextFocus() {
    bool want = false;
    if (EventSystem* es = EventSystem::current()) {
        if (GameObject* selected = es->currentSelectedGameObject()) {
            const InputField* field = selected->GetComponent<InputField>();
            want = field && field->isFocused();
        }
    }
    if (want == textInput_) return;
    textInput_ = want;
    if (want) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace engine::sdl
