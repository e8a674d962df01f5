#pragma once
// The widgets the armory screen's work boards share: the board frame, a material slot, a gauge and
// the gauge drawn over a try button.
#include "ui/widgets/MaterialInfo.h"

#include "engine/core/Math.h"

#include <string>

namespace engine {
class Button;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace worklook {

inline constexpr engine::Color kSameBack{0.55f, 0.45f, 0.15f, 1};
inline constexpr engine::Color kDefaultBack{0.2f, 0.26f, 0.33f, 1};

// A 700 × 270 board, anchored at its parent's top centre.
engine::RectTransform* Board(const std::string& name, engine::Transform* parent);
// A 76 × 76 slot with its top-left corner at `pos` from the parent's top-left.
MaterialArmIcon Slot(const std::string& name, engine::Transform* parent, engine::Vec2 pos);
// A horizontal filled bar on a dark track, empty at first.
engine::Image* Gauge(const std::string& name, engine::Transform* parent, engine::Vec2 pos, engine::Vec2 size);
// A light bar over the button that fills while a presentation charges.
engine::Image* ButtonFill(engine::Button* button);

}  // namespace worklook
