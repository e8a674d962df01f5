/*
 * Holds a graphic's colours and material, finds the canvas and draw-order slot it belongs to, and
 * decides whether a screen point hits it. Visual changes end in a bump of version_, while changes
 * that may alter size also ask LayoutRebuilder for a rebuild. Enabling and disabling mark the draw
 * list at this transform dirty. The canvas pointer is cached against the UI system's hierarchy
 * version, and the filter walk climbs the parents from this transform.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

void Graphic::SetAlpha(float a) {
    Color c = color_;
    c.a = a;
    SetColor(c);
}

// There is no equality check here, so setting the same name again still bumps the version.
void Graphic::SetMaterialName(std::string name) {
    material_ = std::move(name);
    SetVerticesDirty();
}

void Graphic::SetTint(Color c) {
    if (c == tint_) return;
    tint_ = c;
    SetVerticesDirty();
}

void Graphic::SetCanvasAlpha(float a) {
    if (a == canvasAlpha_) return;
    canvasAlpha_ = a;
    SetVerticesDirty();
}

float Graphic::groupAlpha() const { return CanvasGroup::AlphaAt(transform()); }

// The fades multiply: a canvas alpha of 0.5 under groups that come to 0.5 leaves a quarter of the
// alpha of colour times tint.
Color Graphic::drawColor() const {
    Color c = color_ * tint_;
    c.a *= canvasAlpha_ * groupAlpha();
    return c;
}

Canvas* Graphic::canvas() const {
    UiSystem* ui = UiSystem::Find();
    uint64_t v = ui ? ui->hierarchyVersion() : 0;
    // Version 0 stands for no UI system and is never taken as a cache hit, so the canvas is then
    // looked up on every call.
    if (v == 0 || v != canvasVersion_) {
        canvas_ = Canvas::SortingCanvasAbove(transform());
        canvasVersion_ = v;
    }
    return canvas_;
}

int Graphic::depth() const {
    if (!isActiveAndEnabled()) return -1;
    Canvas* c = canvas();
    if (!c) return -1;
    const auto& list = c->drawList();
    // The stored index counts only while that slot still holds this graphic; an index past the end
    // or a slot taken by another graphic gives -1.
    if (depth_ >= 0 && static_cast<size_t>(depth_) < list.size() && list[static_cast<size_t>(depth_)].graphic == this) {
        return depth_;
    }
    return -1;
}

bool Graphic::Raycast(Vec2 screenPoint) const {
    if (!isActiveAndEnabled()) return false;
    if (!RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint)) return false;
    return PassesRaycastFilters(screenPoint);
}

bool Graphic::PassesRaycastFilters(Vec2 screenPoint) const {
    bool ignoreParentGroups = false;
    for (const Transform* t = transform(); t; t = t->parent()) {
        const UiComponentCache& ui = RectTransform::UiOf(t);
        for (const auto& f : ui.filters) {
            if (!f.enabled()) continue;
            if (f.group) {
                // Past a group that ignores its parents, the groups further up have no say.
                if (ignoreParentGroups) continue;
                // The flag is set before this group is asked, so the group itself still has its
                // say. Filters that aren't groups are asked further up too.
                if (f.group->ignoreParentGroups()) ignoreParentGroups = true;
            }
            if (!f.filter->IsRaycastLocationValid(screenPoint)) return false;
        }
        // A canvas that sorts on its own is where its graphics' filters end.
        Canvas* c = ui.EnabledCanvas();
        // The break comes after this transform's filters have run, so those on the canvas's own
        // object still count.
        if (c && c->overrideSorting()) break;
    }
    return true;
}

void Graphic::SetLayoutDirty() {
    if (!isActiveAndEnabled()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::OnEnable() {
    UiSystem& ui = UiSystem::Get();
    ui.MarkDrawListDirtyAt(transform());
    SetAllDirty();
}

void Graphic::OnDisable() {
    depth_ = -1;
    if (UiSystem* ui = UiSystem::Find()) ui->MarkDrawListDirtyAt(transform());
    // SetLayoutDirty returns early for a graphic that isn't active, so the rebuild is requested
    // directly.
    if (App::Current()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    ++version_;
}

}  // namespace engine
