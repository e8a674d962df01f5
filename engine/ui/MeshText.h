#pragma once
// Text with a fractional size, an outline and a four-corner colour gradient.
#include "engine/ui/TextBase.h"

namespace engine {

struct VertexGradient {
    Color topLeft{1, 1, 1, 1};
    Color topRight{1, 1, 1, 1};
    Color bottomLeft{1, 1, 1, 1};
    Color bottomRight{1, 1, 1, 1};
    bool operator==(const VertexGradient&) const = default;
};

class MeshText : public TextBase {
public:
    MeshText() { SetSizeValue(36); }

    float fontSize() const { return sizeValue(); }
    void SetFontSize(float size) { SetSizeValue(size < 0 ? 0 : size); }

    Color outlineColor() const { return outlineColor_; }
    void SetOutlineColor(Color c);
    // 0..1 of the glyph's thickness.
    float outlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(float w);

    // Corner colours, multiplied with the text colour when enabled.
    const VertexGradient& colorGradient() const { return gradient_; }
    void SetColorGradient(const VertexGradient& g);  // also enables it
    bool enableVertexGradient() const { return gradientOn_; }
    void SetEnableVertexGradient(bool on);

private:
    Color outlineColor_{0, 0, 0, 1};
    float outlineWidth_ = 0;
    VertexGradient gradient_;
    bool gradientOn_ = false;
};

}  // namespace engine
