#pragma once
// A texture drawn as is (or a part of it through the uv rectangle).
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

#include <memory>

namespace engine {

class RawImage : public Graphic, public ILayoutElement {
public:
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture);
    // Normalised part of the texture shown (moving it scrolls a texture across the image).
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r);
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
