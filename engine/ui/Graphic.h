#pragma once
// Base of everything a canvas draws: colour, raycast target, material, and dirty tracking.
#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

#include <cstdint>
#include <string>

namespace engine {

class Canvas;

class Graphic : public UiBehaviour {
public:
    Color color() const { return color_; }
    virtual void SetColor(Color c);
    // The colour's alpha alone (what alpha tweens change).
    void SetAlpha(float a);

    // Whether touches can land on this graphic.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // Name of the material the renderer draws with; empty for the default one.
    const std::string& materialName() const { return material_; }
    void SetMaterialName(std::string name);

    // Set by widgets, not by screens: the selectable's state tint, and the fade a toggle gives
    // its checkmark. The renderer multiplies them in.
    Color tint() const { return tint_; }
    void SetTint(Color c);
    float canvasAlpha() const { return canvasAlpha_; }
    void SetCanvasAlpha(float a);

    // colour × tint, with alpha × canvas alpha × the alpha of the canvas groups above.
    Color drawColor() const;
    float groupAlpha() const;

    // The canvas that draws this graphic (null when none is above it).
    Canvas* canvas() const;
    // Place in that canvas's draw order (higher is on top), -1 when not drawn.
    int depth() const;
    // Bumped by every change a renderer has to redraw for.
    uint64_t version() const { return version_; }

    // Whether a touch at the screen point is for this graphic: inside its rectangle and accepted
    // by every filter on the way up (alpha threshold, masks, canvas groups).
    bool Raycast(Vec2 screenPoint) const;
    // The filter part of Raycast alone, for a caller that has tested the rectangle itself.
    bool PassesRaycastFilters(Vec2 screenPoint) const;

    void SetVerticesDirty() { ++version_; }
    void SetLayoutDirty();
    void SetAllDirty();

    void OnRectTransformDimensionsChange() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Canvas;
    Color color_{1, 1, 1, 1};
    Color tint_{1, 1, 1, 1};
    float canvasAlpha_ = 1;
    bool raycastTarget_ = true;
    std::string material_;
    uint64_t version_ = 1;
    int depth_ = -1;
    mutable Canvas* canvas_ = nullptr;
    mutable uint64_t canvasVersion_ = 0;
};

}  // namespace engine
