/*
 * Sorts a game object's components by the UI roles they play, so that the type tests need not be
 * repeated at each query. Matches tells whether the stored lists still fit the object, and Rebuild
 * fills them again. The lists hold plain pointers that the cache does not own, so check Matches
 * before using them. Whether a component is enabled is not stored but asked for at each call.
 */
#include "engine/ui/UiComponentCache.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {
// An entry without a behaviour counts as enabled.
bool On(const Behaviour* b) { return !b || b->isActiveAndEnabled(); }
}  // namespace

template <typename T>
bool UiComponentCache::Entry<T>::enabled() const {
    return On(behaviour);
}
bool UiComponentCache::Filter::enabled() const { return On(behaviour); }
bool UiComponentCache::Controller::enabled() const { return On(behaviour); }

// The body of enabled() is visible only in this source file, so each type used elsewhere has to be
// instantiated here or linking fails.
template struct UiComponentCache::Entry<ILayoutElement>;
template struct UiComponentCache::Entry<const ILayoutIgnorer>;

bool UiComponentCache::Matches(const GameObject* go) const {
    const auto& comps = go->components();
    // Compares instance ids in order and never touches the cached pointers, which may be stale by
    // now. Adding, removing or reordering components makes it fail.
    if (comps.size() != ids_.size()) return false;
    for (size_t i = 0; i < comps.size(); ++i) {
        if (comps[i]->GetInstanceID() != ids_[i]) return false;
    }
    return true;
}

void UiComponentCache::Rebuild(const GameObject* go) {
    ids_.clear();
    layoutElements.clear();
    controllers.clear();
    ignorers.clear();
    filters.clear();
    uiBehaviours.clear();
    graphics.clear();
    canvases.clear();
    rectMasks.clear();
    masks.clear();
    groupBehaviours_.clear();
    hasLayoutGroupType = false;
    for (const auto& up : go->components()) {
        Component* c = up.get();
        // Recorded before the behaviour test, because Matches compares against the full component
        // list; skipping the others here would make it fail for good.
        ids_.push_back(c->GetInstanceID());
        auto* b = dynamic_cast<const Behaviour*>(c);
        if (!b) continue;  // the UI's roles are all behaviours
        // The tests are independent, so one component can enter several lists: a TextBase is both
        // a layout element and a graphic.
        if (auto* e = dynamic_cast<ILayoutElement*>(c)) layoutElements.push_back({e, b});
        if (auto* ctl = dynamic_cast<ILayoutController*>(c)) {
            controllers.push_back({ctl, b, dynamic_cast<ILayoutSelfController*>(c) != nullptr});
            if (dynamic_cast<ILayoutGroup*>(c)) {
                // Set even for a disabled group; HasEnabledLayoutGroup looks at the current state
                // instead.
                hasLayoutGroupType = true;
                groupBehaviours_.push_back(b);
            }
        }
        if (auto* ig = dynamic_cast<const ILayoutIgnorer*>(c)) ignorers.push_back({ig, b});
        // The last field is null unless the filter is a CanvasGroup.
        if (auto* f = dynamic_cast<const ICanvasRaycastFilter*>(c)) filters.push_back({f, b, dynamic_cast<const CanvasGroup*>(c)});
        if (auto* u = dynamic_cast<UiBehaviour*>(c)) uiBehaviours.push_back(u);
        if (auto* g = dynamic_cast<Graphic*>(c)) graphics.push_back(g);
        if (auto* cv = dynamic_cast<Canvas*>(c)) canvases.push_back(cv);
        if (auto* r = dynamic_cast<RectMask2D*>(c)) rectMasks.push_back(r);
        if (auto* m = dynamic_cast<Mask*>(c)) masks.push_back(m);
    }
}

bool UiComponentCache::HasEnabledLayoutGroup() const {
    for (const Behaviour* b : groupBehaviours_) {
        if (b->isActiveAndEnabled()) return true;
    }
    return false;
}

bool UiComponentCache::HasEnabledController() const {
    for (const Controller& c : controllers) {
        if (c.enabled()) return true;
    }
    return false;
}

Canvas* UiComponentCache::EnabledCanvas() const {
    // With several enabled canvases the first in component order wins.
    for (Canvas* c : canvases) {
        if (c->isActiveAndEnabled()) return c;
    }
    return nullptr;
}

}  // namespace engine
