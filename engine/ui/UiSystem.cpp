#include "engine/ui/UiSystem.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"

#include <algorithm>

namespace engine {
namespace {

// The system is owned by its frame hooks, so it dies with the App that runs them; the weak pointer
// tells a later App (even one at the same address) that it has to make its own.
App* g_owner = nullptr;
std::weak_ptr<UiSystem> g_system;
UiSystem* g_raw = nullptr;

}  // namespace

UiSystem* UiSystem::Find() {
    App* app = App::Current();
    if (!app || app != g_owner || g_system.expired()) return nullptr;
    return g_raw;
}

UiSystem& UiSystem::Get() {
    if (UiSystem* s = Find()) return *s;
    App& app = App::Get();
    Input::Attach();  // its state must settle before the dispatch reads it
    std::shared_ptr<UiSystem> sys(new UiSystem());
    g_owner = &app;
    g_system = sys;
    g_raw = sys.get();
    app.AddFrameHook(FramePhase::Input, [sys] { sys->OnInput(); }, 0);
    app.AddFrameHook(FramePhase::Layout, [sys] { sys->OnLayout(); }, 0);
    app.AddFrameHook(FramePhase::Render, [sys] { sys->OnRender(); }, -100);
    return *sys;
}

UiSystem::~UiSystem() {
    if (g_raw == this) g_raw = nullptr;
}

void UiSystem::AddCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) != canvases_.end()) return;
    canvas->serial_ = nextCanvasSerial_++;
    canvases_.push_back(canvas);
    orderDirty_ = true;
    ++hierarchyVersion_;
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
    std::erase(canvases_, canvas);
    std::erase(sorted_, canvas);
    orderDirty_ = true;
    ++hierarchyVersion_;
}

const std::vector<Canvas*>& UiSystem::sortedCanvases() {
    if (orderDirty_) {
        sorted_.clear();
        for (Canvas* c : canvases_) {
            if (c->isSortingCanvas()) sorted_.push_back(c);
        }
        std::stable_sort(sorted_.begin(), sorted_.end(), [](const Canvas* a, const Canvas* b) {
            if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
            return a->serial_ < b->serial_;
        });
        orderDirty_ = false;
    }
    return sorted_;
}

void UiSystem::OnHierarchyChanged(Transform* t) {
    ++hierarchyVersion_;
    orderDirty_ = true;  // a canvas may have become (or stopped being) a root
    MarkDrawListDirtyAt(t);
}

void UiSystem::MarkDrawListDirtyAt(const Transform* t) {
    if (Canvas* c = Canvas::SortingCanvasAbove(t)) c->SetDrawListDirty();
}

void UiSystem::AddEventSystem(EventSystem* es) {
    if (std::find(eventSystems_.begin(), eventSystems_.end(), es) == eventSystems_.end()) eventSystems_.push_back(es);
}

void UiSystem::RemoveEventSystem(EventSystem* es) { std::erase(eventSystems_, es); }

void UiSystem::OnInput() {
    if (EventSystem* es = currentEventSystem()) es->Process();
}

void UiSystem::UpdateLayoutNow() {
    for (size_t i = 0; i < canvases_.size(); ++i) {
        if (canvases_[i]->isRootCanvas()) canvases_[i]->UpdateScale();
    }
    layout_.RebuildDirty();
}

void UiSystem::OnLayout() { UpdateLayoutNow(); }

void UiSystem::OnRender() {
    const auto& list = sortedCanvases();
    for (size_t i = 0; i < list.size(); ++i) list[i]->drawList();
}

}  // namespace engine
