/*
 * Stores the hand-set values and marks the layout only when one really changes.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::Set(float& field, float v) {
    if (field == v) return;
    field = v;
    SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool on) {
    if (on == ignoreLayout_) return;
    ignoreLayout_ = on;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int p) {
    if (p == priority_) return;
    priority_ = p;
    SetDirty();
}

// Does nothing without a running App or on an inactive object; OnEnable marks the layout again
// when the object comes back.
void LayoutElement::SetDirty() {
    if (!App::Current() || !gameObject()->activeInHierarchy()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine
