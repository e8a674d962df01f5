#pragma once
// Dispatches pointer input to widgets. The first enabled event system is the current one; while
// none is enabled (its object switched off) no touch reaches any widget.
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiBehaviour.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class Graphic;
class Transform;

// Each frame (in the input phase) it raycasts every active pointer to the topmost raycast target:
// canvases by sorting order, then hierarchy order (later siblings on top), honouring alpha
// thresholds, masks and canvas groups. Presses, releases, clicks, enters and exits and drags go
// to the nearest handler up the hierarchy from that target. A drag begins once the pointer has
// moved the drag threshold from where it went down; after that the press no longer clicks.
// Touches drive everything when present; otherwise the mouse's primary button does.
class EventSystem final : public UiBehaviour {
public:
    static EventSystem* current();

    // Pixels a press has to travel before it becomes a drag.
    int pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old object and selects the new one (input fields take focus this way).
    void SetSelectedGameObject(GameObject* go);

    // The topmost raycast target under the point (an invalid result when none).
    RaycastResult RaycastTop(Vec2 screenPoint) const;
    // Every target under the point, topmost first.
    void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out) const;
    bool IsPointerOverGameObject(int pointerId = PointerEventData::kMouseLeft) const;
    // The state of a pointer (null before it was first seen).
    const PointerEventData* GetPointerData(int pointerId) const;

    // One frame of dispatch; the UI system calls it in the input phase.
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <typename Visit>
    void Raycast(Vec2 screenPoint, Visit visit) const;
    // World matrix of `t`, sharing the products of the ancestors it has in common with the last
    // transform asked for (neighbours in draw order share most of their path to the root).
    const Mat4& WorldMatrix(const Transform* t) const;
    bool RectContains(const Graphic* g, Vec2 screenPoint) const;
    PointerEventData& Pointer(int id);
    bool ProcessTouches();
    void ProcessMouse();
    void ProcessPress(PointerEventData& d, bool pressed, bool released, bool touch);
    void ProcessDrag(PointerEventData& d);
    void HandleEnterExit(PointerEventData& d, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* pressed);
    void CancelAll();

    std::vector<std::unique_ptr<PointerEventData>> pointers_;
    int dragThreshold_ = 10;
    Handle<GameObject> selected_;
    bool selecting_ = false;
    uint64_t lastUiVersion_ = 0;
    mutable std::vector<std::pair<const Transform*, Mat4>> matrixPath_;
};

}  // namespace engine
