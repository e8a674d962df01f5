#pragma once
// The UI-relevant components of one object, sorted by role, so that layout, raycasts and draw
// lists need no dynamic_cast per lookup. It is checked against the object's component list (by
// instance id, which is never reused) on every use and rebuilt when that list changed.
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;
class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class ICanvasRaycastFilter;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class Mask;
class RectMask2D;
class UiBehaviour;

class UiComponentCache {
public:
    template <typename T>
    struct Entry {
        T* item;
        const Behaviour* behaviour;  // null for a component that is not a behaviour
        bool enabled() const;
    };
    struct Filter {
        const ICanvasRaycastFilter* filter;
        const Behaviour* behaviour;
        const CanvasGroup* group;  // set when the filter is a canvas group
        bool enabled() const;
    };
    struct Controller {
        ILayoutController* controller;
        const Behaviour* behaviour;
        bool self;  // controls its own rectangle
        bool enabled() const;
    };

    // Valid until the object's components change (the next lookup through the owner rebuilds).
    void Refresh(const GameObject* go) {
        if (trustEpoch_ != 0 && validated_ == trustEpoch_) return;
        if (!Matches(go)) Rebuild(go);
        validated_ = trustEpoch_;
    }

    // While one is alive, each cache is checked once and then trusted: for passes that run no
    // code able to add or remove components (layout, raycasts).
    class TrustScope {
    public:
        TrustScope() : previous_(trustEpoch_) { trustEpoch_ = ++lastEpoch_; }
        ~TrustScope() { trustEpoch_ = previous_; }
        TrustScope(const TrustScope&) = delete;
        TrustScope& operator=(const TrustScope&) = delete;

    private:
        uint64_t previous_;
    };

    std::vector<Entry<ILayoutElement>> layoutElements;
    std::vector<Controller> controllers;
    std::vector<Entry<const ILayoutIgnorer>> ignorers;
    std::vector<Filter> filters;
    std::vector<UiBehaviour*> uiBehaviours;
    std::vector<Graphic*> graphics;
    std::vector<Canvas*> canvases;
    std::vector<RectMask2D*> rectMasks;
    std::vector<Mask*> masks;
    bool hasLayoutGroupType = false;

    bool HasEnabledLayoutGroup() const;
    bool HasEnabledController() const;
    Canvas* EnabledCanvas() const;

private:
    bool Matches(const GameObject* go) const;
    void Rebuild(const GameObject* go);
    std::vector<int> ids_;
    uint64_t validated_ = 0;
    static inline uint64_t trustEpoch_ = 0;
    static inline uint64_t lastEpoch_ = 0;
    std::vector<const Behaviour*> groupBehaviours_;
};

}  // namespace engine
