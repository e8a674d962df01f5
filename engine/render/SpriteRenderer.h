#pragma once
// Draws a sprite at its transform, tinted by a colour.
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <memory>

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    // Mirror the picture about the pivot; bounds and picking are unchanged.
    bool flipX = false;
    bool flipY = false;

    // Size in local units (pixels over pixels per unit); zero without a sprite.
    Vec2 size() const;
    // The rectangle the sprite covers in local space, placed by its pivot.
    Rect localBounds() const;
    // The axis-aligned world rectangle around the transformed local bounds.
    Rect worldBounds() const;

protected:
    bool HasContent() const override { return sprite != nullptr && color.a > 0; }
};

}  // namespace engine
