/*
 * Stores outline and gradient settings and marks the vertices dirty so that the text is rebuilt
 * with them.
 */
#include "engine/ui/MeshText.h"

namespace engine {

void MeshText::SetOutlineColor(Color c) {
    if (c == outlineColor_) return;
    outlineColor_ = c;
    SetVerticesDirty();
}

void MeshText::SetOutlineWidth(float w) {
    // Clamped before the comparison, so 1.5 on a width already at 1 changes nothing.
    w = Clamp01(w);
    if (w == outlineWidth_) return;
    outlineWidth_ = w;
    SetVerticesDirty();
}

void MeshText::SetColorGradient(const VertexGradient& g) {
    gradient_ = g;
    gradientOn_ = true;
    SetVerticesDirty();
}

void MeshText::SetEnableVertexGradient(bool on) {
    if (on == gradientOn_) return;
    gradientOn_ = on;
    SetVerticesDirty();
}

}  // namespace engine
