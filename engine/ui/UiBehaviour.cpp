#include "engine/ui/UiBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UiBehaviour::rectTransform() const {
    Transform* t = transform();
    // A rect transform is never replaced again, so the cached pointer stays right once it matches.
    if (static_cast<Transform*>(rect_) != t) {
        auto* r = dynamic_cast<RectTransform*>(t);
        rect_ = r ? r : gameObject()->AddComponent<RectTransform>();
    }
    return rect_;
}

}  // namespace engine
