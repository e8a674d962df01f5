/*
 * Connects a running App to SDL through two frame hooks, one that pumps window events and one that
 * draws. Start picks the target: a window, an off-screen surface when headless with a screenshot
 * to take, or none at all. The FrameRenderer refers to that target, so the target is made first
 * and, by member order, destroyed last.
 */
#include "engine/sdl/Backend.h"

#include "engine/core/App.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/RenderTarget.h"
#include "engine/ui/Input.h"

namespace engine::sdl {

Backend::Backend(App& app) : app_(app) {}

std::unique_ptr<Backend> Backend::Start(App& app, const BackendOptions& options, std::string* error) {
    std::unique_ptr<Backend> b(new Backend(app));
    b->options_ = options;
    if (options.headless) {
        if (!options.screenshot.empty()) {
            b->offscreen_ = RenderTarget::Offscreen(kCanvasWidth, kCanvasHeight, error);
            if (!b->offscreen_) return nullptr;
            b->frame_ = std::make_unique<FrameRenderer>(*b->offscreen_);
        }
    } else {
        b->window_ = Window::Open(options.window, kCanvasWidth, kCanvasHeight, error);
        if (!b->window_) return nullptr;
        b->frame_ = std::make_unique<FrameRenderer>(b->window_->target());
    }
    Screen::SetSize(kCanvasWidth, kCanvasHeight);
    Input::Attach();
    // The hooks keep this raw pointer. It stays valid when the unique_ptr is handed to the caller,
    // and the destructor unhooks it.
    Backend* self = b.get();
    if (b->window_) b->inputHook_ = app.AddFrameHook(FramePhase::Input, [self] { self->OnInput(); }, kEventHookOrder);
    b->renderHook_ = app.AddFrameHook(FramePhase::Render, [self] { self->OnRender(); }, kDrawHookOrder);
    return b;
}

Backend::~Backend() {
    // The hooks are removed only while this App is still the current one; an id of 0 means no hook
    // was added.
    if (App::Current() == &app_) {
        if (inputHook_) app_.RemoveFrameHook(inputHook_);
        if (renderHook_) app_.RemoveFrameHook(renderHook_);
    }
}

// Runs only with a window, since Start adds this hook in no other case.
void Backend::OnInput() {
    window_->PumpEvents(app_, events_);
    window_->FollowTextFocus();
    if (window_->TakeDeviceReset() && frame_) frame_->DropTextures();
}

void Backend::OnRender() {
    if (!frame_) return;
    // True until a save succeeds, and only while quitting.
    const bool capture = !options_.screenshot.empty() && !screenshotTaken_ && Application::isQuitting();
    // Off screen, only the frame that is kept is worth drawing.
    if (offscreen_ && !capture) return;
    if (window_ && window_->minimized() && !capture) return;
    frame_->Draw();
    // Saved before Present, after which SDL no longer guarantees the back buffer's contents.
    if (capture) {
        screenshotTaken_ = frame_->target().SavePng(options_.screenshot);
        if (screenshotTaken_) Log::Info("screenshot written to {}", options_.screenshot.string());
    }
    if (window_) window_->target().Present();
}

bool Backend::SaveScreenshot(const std::filesystem::path& file) {
    // Headless without a configured screenshot, the target is made on first use and kept.
    if (!frame_) {
        offscreen_ = RenderTarget::Offscreen(kCanvasWidth, kCanvasHeight, nullptr);
        if (!offscreen_) return false;
        frame_ = std::make_unique<FrameRenderer>(*offscreen_);
    }
    frame_->Draw();
    const bool ok = frame_->target().SavePng(file);
    // Marks the configured file as done, so the quitting frame does not write it again.
    if (ok && file == options_.screenshot) screenshotTaken_ = true;
    return ok;
}

}  // namespace engine::sdl
