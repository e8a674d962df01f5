#pragma once
// What the campaign's stage map and the daily/event stage map share: a small scene of their own
// (a perspective camera on a rig, ten markers on their holders joined by a path line), shown
// through a camera image in the map's area of the screen. The player pans the camera by dragging
// and picks a marker by a ray from the camera through the touch; a selected marker bobs and
// glows and the camera glides to it. The two maps differ only in how they fill the markers and
// judge a release (the hooks below).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {
class Camera;
class CameraImage;
class GameObject;
class LineRenderer;
class Transform;
}  // namespace engine

class StageItem;

class StageMapView : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
public:
    static constexpr int kStages = 10;

    // Raised with the marker's index when a marker is selected.
    engine::Event<int> OnSelectItem;

    engine::Camera* _StageMapCam = nullptr;
    engine::LineRenderer* _LineRenderer = nullptr;
    std::vector<engine::Transform*> _StageItemHolder;  // one per stage position, in stage order
    std::vector<StageItem*> m_StageItems;              // marker i is the stage at index i
    float _Speed = 0.03f;                              // camera travel per screen pixel of drag
    engine::Vec2 _DeltaMax{115, 0}, _DeltaMin{84, 0};  // pan bounds of the camera (x only)
    bool m_IsDrag = false;
    StageItem* m_SelectItem = nullptr;
    engine::Color unAbleColor{0.5f, 0.5f, 0.5f, 1};
    engine::RectTransform* m_Rect = nullptr;
    engine::CameraImage* _CameraImage = nullptr;

    // Selects an open marker, as a tap does (nothing for a locked one, none, or during a drag).
    void OnClickFunc(int idx);
    // Selection: the marker's look and animation, then OnSelectItem and the camera glide when
    // anybody listens. Nothing for a negative index.
    void ItemClick(int index);
    // Tints marker index's body and label; nothing for a negative index.
    void SetItemColor(int index, engine::Color color);
    // Every billboard turns about its own up axis towards camPos.
    void FixedLookCamera(engine::Vec3 camPos);
    // Every billboard looks straight at the camera.
    void LookCamera();
    // The camera's angle of view narrows to half of what it is over 0.5 s.
    void ZoomRoutine();
    // The path line through the base points of the markers in use.
    void SetLine();
    // How many markers stand for stages, from the first: a daily or event map may have fewer stages
    // than holders, and the markers past its last stage are hidden and take no press.
    void SetStageCount(int count);
    int StageCount() const { return m_StageCount; }
    // The camera glides to marker index's position.
    void SetMapPos(int index);
    // Pans by a pointer movement in screen units (vertical movement does nothing).
    void MoveMap(engine::Vec2 delta);

    // The marker hit by the ray through a screen point, or -1.
    int GetPointerItem(engine::Vec2 screenPoint) const;
    // The map camera's viewport point of a screen point.
    engine::Vec3 ViewPortClickPos(engine::Vec2 screenPoint) const;

    // The camera's target x for a marker (86 for an index outside the table).
    static float MapPosX(int index);
    // Glide time from one camera x to another: a tenth of a second per three units, 14 at most.
    static float MapPosDuration(float fromX, float toX);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    // Builds the area, the scene and the markers; T is the map's own class.
    template <class T>
    static T* Build(engine::Transform* parent, engine::Vec2 anchoredPos, engine::Vec2 size, const char* name) {
        engine::RectTransform* area = MakeArea(parent, anchoredPos, size, name);
        T* map = area->gameObject()->AddComponent<T>();
        map->MakeScene(area, size);
        return map;
    }
    static engine::RectTransform* MakeArea(engine::Transform* parent, engine::Vec2 anchoredPos, engine::Vec2 size,
                                           const char* name);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // The event maps always show the normal-difficulty marker looks.
    virtual bool EventLook() const = 0;
    // Marks the first c markers cleared (white, active), the rest locked, and opens the next one.
    void MarkCleared(int cleared);

    int downIndex = -1, upIndex = -1;
    int m_StageCount = kStages;

private:
    void MakeScene(engine::RectTransform* area, engine::Vec2 size);
    void SelectDirection(int index);

    // The scene's root, active while the map is shown. Not below the map's own object, so held by
    // a handle: a scene unload may take it first.
    engine::Handle<engine::GameObject> m_World;
    engine::Transform* m_CamRig = nullptr;
};
