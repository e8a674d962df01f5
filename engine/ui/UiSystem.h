#pragma once
// Per-App state of the UI toolkit: the canvases, the event systems, the layout queue, and the frame
// hooks that drive them (input dispatch, layout, draw lists).
#include "engine/ui/LayoutRebuilder.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Canvas;
class EventSystem;
class RectTransform;
class Transform;

class UiSystem {
public:
    // The running App's system, created on first use (it then hooks into the App's frame).
    static UiSystem& Get();
    // Null when the running App has none yet (teardown paths use this, never Get).
    static UiSystem* Find();
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    LayoutRebuilder& layout() { return layout_; }

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    void MarkCanvasOrderDirty() { orderDirty_ = true; }
    // Enabled canvases that draw on their own (roots and those overriding the sort), back to front:
    // lower sorting order first, then the order in which they were enabled.
    const std::vector<Canvas*>& sortedCanvases();
    const std::vector<Canvas*>& canvases() const { return canvases_; }

    // Something was added, removed, moved or reordered at `t`: the draw order above it is stale.
    void OnHierarchyChanged(Transform* t);
    void MarkDrawListDirtyAt(const Transform* t);
    // Bumped by every reparenting and canvas change; cached canvas lookups compare against it.
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    void BumpHierarchyVersion() { ++hierarchyVersion_; }

    void AddEventSystem(EventSystem* es);
    void RemoveEventSystem(EventSystem* es);
    // The first enabled event system, or null.
    EventSystem* currentEventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.front(); }

    // Runs pending canvas scaling and layout now (what the layout phase does every frame).
    void UpdateLayoutNow();

private:
    UiSystem() = default;
    void OnInput();
    void OnLayout();
    void OnRender();

    LayoutRebuilder layout_;
    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> sorted_;
    std::vector<EventSystem*> eventSystems_;
    bool orderDirty_ = true;
    uint64_t hierarchyVersion_ = 1;
    int nextCanvasSerial_ = 0;
};

}  // namespace engine
