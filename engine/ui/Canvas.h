#pragma once
// The root of a UI tree: scaling to the reference resolution, sort order, and the draw order list.
#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

#include <cstdint>
#include <vector>

namespace engine {

class Graphic;
class Mask;
class RectMask2D;
class Transform;

// Screen-space overlay: one canvas unit is scaleFactor() screen pixels, world space is screen
// pixels (origin at the lower-left corner, y up), and the root rectangle covers the screen.
class Canvas final : public UiBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    // One graphic in drawing order, with what clips it.
    struct DrawItem {
        Graphic* graphic = nullptr;
        const RectMask2D* clip = nullptr;  // nearest rectangular clip above, if any
        const Mask* mask = nullptr;        // nearest stencil mask above, if any
    };

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    // A nested canvas that sorts on its own instead of drawing in its parent's order.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on);

    ScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode mode);
    Vec2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vec2 r);
    // 0 matches the width, 1 the height, between blends them (on a log scale).
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m);
    float constantScaleFactor() const { return constantScale_; }
    void SetConstantScaleFactor(float s);
    static constexpr float referencePixelsPerUnit() { return 100.0f; }

    // Screen pixels per canvas unit (a nested canvas reports its root's).
    float scaleFactor() const;
    bool isRootCanvas() const;
    bool isSortingCanvas() const { return isRootCanvas() || overrideSorting_; }
    Canvas* rootCanvas() const;

    // Graphics drawn by this canvas, back to front (hierarchy order, later siblings on top),
    // without those of nested canvases that sort on their own. Rebuilt only after a change.
    const std::vector<DrawItem>& drawList();
    void SetDrawListDirty() { drawDirty_ = true; }
    bool drawListDirty() const { return drawDirty_; }
    long drawListBuildCount() const { return drawBuilds_; }

    // Fits a root canvas to the screen; cheap when nothing changed. Run by the layout phase.
    void UpdateScale();
    // Runs pending scaling and layout at once (code that reads sizes right after changing them).
    static void ForceUpdateCanvases();

    // The canvas that draws what sits at `t`: the nearest enabled canvas above (or on) it that
    // sorts on its own.
    static Canvas* SortingCanvasAbove(const Transform* t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    void Collect(Transform* t, const RectMask2D* clip, const Mask* mask, bool isRoot);
    void ChangedSorting();

    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution_{720, 1280};
    float match_ = 0;
    float constantScale_ = 1;
    float scale_ = 1;
    int appliedWidth_ = -1, appliedHeight_ = -1;
    float appliedScale_ = -1;

    std::vector<DrawItem> drawList_;
    bool drawDirty_ = true;
    long drawBuilds_ = 0;
    int serial_ = 0;
    mutable uint64_t rootVersion_ = 0;
    mutable bool isRoot_ = true;
};

}  // namespace engine
