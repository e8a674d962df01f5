/*
 * Holds a texture and its uv part, and derives the preferred size from both.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture2D> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    SetAllDirty();
}

void RawImage::SetUvRect(Rect r) {
    if (r == uvRect_) return;
    uvRect_ = r;
    SetAllDirty();
}

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectTransform* rt = rectTransform();
    // With both anchors at one point the parent's size adds nothing, so sizeDelta is the whole
    // size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({preferredWidth(), preferredHeight()});
}

// A 256-wide texture with a uv width of 0.5 prefers 128.
float RawImage::preferredWidth() const { return texture_ ? texture_->width() * uvRect_.width : 0; }

float RawImage::preferredHeight() const { return texture_ ? texture_->height() * uvRect_.height : 0; }

}  // namespace engine
