/*
 * Answers size queries for a rect by scanning its cached layout elements: a getter supplies one
 * figure per element and Property settles which element decides. Nothing is stored here. Axis 0 is
 * horizontal and other values read as vertical.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>

namespace engine {
namespace {

// The highest priority among enabled elements decides, and a tie takes the larger value. A
// negative value gives the element no say, so it must be skipped before `best` is raised: values
// 50, 20, 30 at priorities 0, 1, 1 give 30, but with -1 for both at priority 1 the result is 50.
template <typename Getter>
float Property(const RectTransform* rect, Getter get, float fallback) {
    if (!rect) return 0;
    float value = fallback;
    int best = INT_MIN;
    for (const auto& entry : rect->ui().layoutElements) {
        const ILayoutElement* e = entry.item;
        if (!entry.enabled()) continue;
        int priority = e->layoutPriority();
        if (priority < best) continue;
        float v = get(*e);
        if (v < 0) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                     : Property(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    if (axis == 0) {
        // Minimum and preferred may come from different elements, so a minimum of 40 against a
        // preferred 25 gives 40.
        return std::max(Property(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0),
                        Property(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0));
    }
    return std::max(Property(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0),
                    Property(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : Property(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const GameObject* go) {
    for (const auto& entry : RectTransform::UiOf(go->transform()).ignorers) {
        if (entry.enabled() && entry.item->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace engine
