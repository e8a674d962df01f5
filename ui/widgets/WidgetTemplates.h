#pragma once
// The templates of the shared popups (reward list, price check, slot purchase, level-up notice)
// and the small builders their layouts share.
#include "engine/core/Math.h"

#include <string>

namespace engine {
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace ui {

// Registers every shared popup's template under its class name; templates already registered
// (a test's probe, say) are left alone.
void RegisterWidgetPopupTemplates();

namespace look {
// A text of the popup look at `pos` from the parent's centre.
engine::Text* Label(engine::Transform* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                    int fontSize);
// A picture of `size` at `pos` from the parent's centre; takes no touches.
engine::RawImage* Picture(engine::Transform* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size);
engine::RectTransform* Group(engine::Transform* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size);
}  // namespace look

}  // namespace ui
