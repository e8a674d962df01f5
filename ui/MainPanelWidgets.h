#pragma once
// Widget makers for the home screen and its currency bar, in the house look.
#include "engine/core/Math.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace homeui {

// A rectangle anchored at `anchor` of its parent (pivot there too), offset by `pos`.
engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
                           engine::Vec2 size);
// A filled rectangle that takes no touches.
engine::RectTransform* Panel(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                             engine::Vec2 pos, engine::Vec2 size, engine::Color color);
engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
                    engine::Vec2 size, int fontSize);
// A button with a centred label showing the phrase key's text.
engine::Button* Button(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
                       engine::Vec2 size, const std::string& labelKey, bool primary);

}  // namespace homeui
