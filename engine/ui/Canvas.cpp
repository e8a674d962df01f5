/*
 * Fits a root canvas to the screen and gathers the graphics below a canvas into a back-to-front
 * list. Enabling, disabling and sorting changes only mark lists and order as dirty through
 * UiSystem; the next drawList() call does the rebuilding. Scaling belongs to the root canvas
 * alone, and nested canvases ask it for the factor.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace engine {
namespace {

Canvas* EnabledCanvasOn(const GameObject* go) { return RectTransform::UiOf(go->transform()).EnabledCanvas(); }

}  // namespace

// The topmost enabled canvas counts as a root and so sorts on its own; null therefore means that
// no enabled canvas sits at or above `t`.
Canvas* Canvas::SortingCanvasAbove(const Transform* t) {
    for (; t; t = t->parent()) {
        Canvas* c = EnabledCanvasOn(t->gameObject());
        if (c && c->isSortingCanvas()) return c;
    }
    return nullptr;
}

void Canvas::Awake() {
    rectTransform();
    UpdateScale();
}

void Canvas::OnEnable() {
    UiSystem& ui = UiSystem::Get();
    ui.AddCanvas(this);
    drawDirty_ = true;
    // The list of the canvas above changes too: Collect leaves out this subtree if this canvas
    // overrides sorting.
    if (Transform* p = transform()->parent()) ui.MarkDrawListDirtyAt(p);
    UpdateScale();
}

void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::Find()) {
        ui->RemoveCanvas(this);
        if (Transform* p = transform()->parent()) ui->MarkDrawListDirtyAt(p);
    }
    // Drops the raw graphic pointers, which must not outlive the objects while the canvas is off.
    drawList_.clear();
    drawDirty_ = true;
}

// Switching overrideSorting moves the subtree's graphics between this canvas's list and that of
// the canvas above, so both need rebuilding.
void Canvas::ChangedSorting() {
    if (UiSystem* ui = UiSystem::Find()) {
        ui->MarkCanvasOrderDirty();
        ui->BumpHierarchyVersion();
        if (Transform* p = transform()->parent()) ui->MarkDrawListDirtyAt(p);
    }
    drawDirty_ = true;
}

void Canvas::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    if (UiSystem* ui = UiSystem::Find()) ui->MarkCanvasOrderDirty();
}

void Canvas::SetOverrideSorting(bool on) {
    if (on == overrideSorting_) return;
    overrideSorting_ = on;
    ChangedSorting();
}

void Canvas::SetScaleMode(ScaleMode mode) {
    scaleMode_ = mode;
    UpdateScale();
}

void Canvas::SetReferenceResolution(Vec2 r) {
    referenceResolution_ = r;
    UpdateScale();
}

void Canvas::SetMatchWidthOrHeight(float m) {
    match_ = Clamp01(m);
    UpdateScale();
}

void Canvas::SetConstantScaleFactor(float s) {
    // The scale must stay positive because UpdateScale divides the screen size by it.
    constantScale_ = s > 0 ? s : 1;
    UpdateScale();
}

bool Canvas::isRootCanvas() const {
    UiSystem* ui = UiSystem::Find();
    uint64_t v = ui ? ui->hierarchyVersion() : 0;
    // The cached answer holds for one hierarchy version. Version 0 is never trusted, so without a
    // UiSystem the parents are walked every time.
    if (v != rootVersion_ || v == 0) {
        isRoot_ = true;
        for (const Transform* t = transform()->parent(); t; t = t->parent()) {
            if (EnabledCanvasOn(t->gameObject())) {
                isRoot_ = false;
                break;
            }
        }
        rootVersion_ = v;
    }
    return isRoot_;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        // No early exit: each enabled canvas further up replaces the last, leaving the topmost.
        if (Canvas* c = EnabledCanvasOn(t->gameObject())) root = c;
    }
    return const_cast<Canvas*>(root);
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root->scale_;
}

void Canvas::UpdateScale() {
    if (!isRootCanvas()) return;
    int w = Screen::width();
    int h = Screen::height();
    float s = constantScale_;
    if (scaleMode_ == ScaleMode::ScaleWithScreenSize && referenceResolution_.x > 0 && referenceResolution_.y > 0) {
        // Blends the ratios as logarithms, so doubling and halving cancel out. A 1440x1280 screen
        // against 720x1280 gives logs 1 and 0; a match of 0.5 yields 2^0.5, about 1.41, and a
        // match of 0 yields 2.
        float logW = std::log2(static_cast<float>(w) / referenceResolution_.x);
        float logH = std::log2(static_cast<float>(h) / referenceResolution_.y);
        s = std::exp2(logW + (logH - logW) * match_);
    }
    // The applied values start at -1, so the first call on a real screen always gets through.
    if (w == appliedWidth_ && h == appliedHeight_ && s == appliedScale_) return;
    appliedWidth_ = w;
    appliedHeight_ = h;
    appliedScale_ = s;
    scale_ = s;
    RectTransform* rt = rectTransform();
    rt->SetLocalScale({s, s, 1});
    rt->SetLocalRotation(Quat::identity());
    // The size is divided by the scale set above, so the two multiply back to the full screen:
    // 1440 pixels at scale 2 make 720 units.
    rt->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {w * 0.5f, h * 0.5f}, {w / s, h / s});
}

void Canvas::ForceUpdateCanvases() {
    if (UiSystem* ui = UiSystem::Find()) ui->UpdateLayoutNow();
}

const std::vector<Canvas::DrawItem>& Canvas::drawList() {
    if (drawDirty_) {
        drawList_.clear();
        if (isActiveAndEnabled()) Collect(transform(), nullptr, nullptr, true);
        // Depth is the index in the list, so a higher depth is drawn later, on top.
        for (size_t i = 0; i < drawList_.size(); ++i) drawList_[i].graphic->depth_ = static_cast<int>(i);
        drawDirty_ = false;
        ++drawBuilds_;
    }
    return drawList_;
}

// Visits an object before its children, in sibling order, which puts children over parents.
// `isRoot` lets the canvas pass its own overrideSorting test.
void Canvas::Collect(Transform* t, const RectMask2D* clip, const Mask* mask, bool isRoot) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    const UiComponentCache& ui = RectTransform::UiOf(t);
    if (!isRoot) {
        for (Canvas* canvas : ui.canvases) {
            if (canvas->isActiveAndEnabled() && canvas->overrideSorting()) return;
        }
    }
    const RectMask2D* childClip = clip;
    const Mask* childMask = mask;
    // Graphics take the inherited clip and mask; those on this same object apply to its children
    // only.
    for (Graphic* g : ui.graphics) {
        if (g->isActiveAndEnabled()) drawList_.push_back({g, clip, mask});
    }
    for (RectMask2D* r : ui.rectMasks) {
        if (r->isActiveAndEnabled()) childClip = r;
    }
    for (Mask* m : ui.masks) {
        if (m->isActiveAndEnabled()) childMask = m;
    }
    for (size_t i = 0; i < t->children().size(); ++i) Collect(t->children()[i], childClip, childMask, false);
}

}  // namespace engine
