#pragma once
// Base of the UI components: a behaviour that lives on a rect transform.
#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

class UiBehaviour : public Behaviour {
public:
    // The object's rect transform; a plain transform is replaced by one on first use.
    RectTransform* rectTransform() const;
    bool IsActive() const { return isActiveAndEnabled(); }

    // The object's rectangle changed size.
    virtual void OnRectTransformDimensionsChange() {}
    // A canvas group above (or on) the object changed its interactable or blocking state.
    virtual void OnCanvasGroupChanged() {}

private:
    mutable RectTransform* rect_ = nullptr;
};

}  // namespace engine
