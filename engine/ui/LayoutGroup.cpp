/*
 * Places children in a row or a column in four steps that must run in order: horizontal input,
 * horizontal placement, vertical input, vertical placement. The input steps add the children's
 * sizes up into totals, and the placement steps use those totals to share out the group's actual
 * size. The horizontal input step also gathers children_, which the later steps reuse. Apart from
 * this, LateUpdate compares the children's active flags with the last recorded ones and marks the
 * layout when they differ.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void LayoutGroup::SetPadding(RectOffset p) { SetProperty(padding_, p); }
void LayoutGroup::SetChildAlignment(TextAnchor a) { SetProperty(alignment_, a); }

void LayoutGroup::SetDirty() {
    if (!App::Current() || !IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Keeps each child's own switch, not its state in the hierarchy, so turning a parent off does not
// look like a change in the children.
void LayoutGroup::RecordChildren() {
    const auto& kids = transform()->children();
    seenActive_.resize(kids.size());
    for (size_t i = 0; i < kids.size(); ++i) seenActive_[i] = kids[i]->gameObject()->activeSelf() ? 1 : 0;
}

void LayoutGroup::LateUpdate() {
    const auto& kids = transform()->children();
    bool changed = kids.size() != seenActive_.size();
    for (size_t i = 0; !changed && i < kids.size(); ++i) {
        changed = (kids[i]->gameObject()->activeSelf() ? 1 : 0) != seenActive_[i];
    }
    if (!changed) return;
    // Recorded before marking, so one change is noticed once and not again every frame.
    RecordChildren();
    SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    RecordChildren();
    children_.clear();
    Transform* t = rectTransform();
    for (size_t i = 0; i < t->children().size(); ++i) {
        RectTransform* r = RectTransform::Cast(t->children()[i]);
        if (!r || !r->gameObject()->activeInHierarchy()) continue;
        if (LayoutUtility::IgnoresLayout(r->gameObject())) continue;
        children_.push_back(r);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

// Reads the anchor's number as row * 3 + column. An anchor of 5 gives 2 * 0.5 = 1 horizontally and
// 1 * 0.5 = 0.5 vertically.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(alignment_);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// With a width of 200, paddings of 10 and content of 100, the surplus is 80, so centred content
// starts at 10 + 40 = 50. A negative surplus is spread the same way and pulls the start back.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = axis == 0 ? rectTransform()->size().x : rectTransform()->size().y;
    float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) const {
    float size = axis == 0 ? rect->sizeDelta().x : rect->sizeDelta().y;
    SetChildAlongAxis(rect, axis, pos, size);
}

// Positions count from the left or the top edge, so a larger vertical position lies further down.
void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const {
    rect->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

// ---- one row or column ----

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool control, bool expand,
                                                    float* min, float* preferred, float* flexible) const {
    // A child whose size is not controlled reports its own size as both minimum and preferred, so
    // its slot is never squeezed below it.
    if (!control) {
        *min = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        *preferred = *min;
        *flexible = 0;
    } else {
        *min = LayoutUtility::GetMinSize(child, axis);
        *preferred = LayoutUtility::GetPreferredSize(child, axis);
        *flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Gives every child at least one share of the spare space, also when it reported a negative
    // value for no opinion.
    if (expand) *flexible = std::max(*flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    bool control = axis == 0 ? controlWidth_ : controlHeight_;
    bool expand = axis == 0 ? expandWidth_ : expandHeight_;
    float tMin = pad, tPreferred = pad, tFlexible = 0;
    // True for a row's height or a column's width. There the largest child decides; along the
    // other axis sizes and gaps add up.
    bool across = isVertical != (axis == 1);
    for (RectTransform* child : children_) {
        float mn, pr, fl;
        GetChildSizes(child, axis, control, expand, &mn, &pr, &fl);
        if (across) {
            tMin = std::max(mn + pad, tMin);
            tPreferred = std::max(pr + pad, tPreferred);
            tFlexible = std::max(fl, tFlexible);
        } else {
            tMin += mn + spacing_;
            tPreferred += pr + spacing_;
            tFlexible += fl;
        }
    }
    // The loop added a gap after each child, one too many. Children of 50 and 30 with spacing 10
    // and padding 20 give 120 - 10 = 110.
    if (!across && !children_.empty()) {
        tMin -= spacing_;
        tPreferred -= spacing_;
    }
    tPreferred = std::max(tMin, tPreferred);
    SetLayoutInputForAxis(tMin, tPreferred, tFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = axis == 0 ? rectTransform()->size().x : rectTransform()->size().y;
    bool control = axis == 0 ? controlWidth_ : controlHeight_;
    bool expand = axis == 0 ? expandWidth_ : expandHeight_;
    float alignment = GetAlignmentOnAxis(axis);
    bool across = isVertical != (axis == 1);
    const size_t n = children_.size();
    // Reversal happens only on reading; children_ stays in sibling order.
    auto child = [&](size_t i) { return children_[reverse_ ? n - 1 - i : i]; };
    if (across) {
        float inner = size - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
        for (size_t i = 0; i < n; ++i) {
            RectTransform* c = child(i);
            float mn, pr, fl;
            GetChildSizes(c, axis, control, expand, &mn, &pr, &fl);
            float hi = fl > 0 ? size : pr;
            // The minimum wins over the space there is. With 80 inside the padding, a child of
            // minimum 20 and preferred 50 gets 50, or 80 if flexible; one of minimum 100 gets 100
            // and overflows.
            float required = inner < mn ? mn : (inner > hi ? hi : inner);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(c, axis, start, required);
            } else {
                // The child keeps its size and is aligned inside its slot: 50 in a slot of 80,
                // centred, moves by 15.
                float own = axis == 0 ? c->sizeDelta().x : c->sizeDelta().y;
                SetChildAlongAxis(c, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleMultiplier = 0;
    float surplus = size - totalPreferred(axis);
    if (surplus > 0) {
        if (totalFlexible(axis) == 0) {
            // The padding is taken off because GetStartOffset adds it again.
            pos = GetStartOffset(axis, totalPreferred(axis) -
                                           static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical()));
        } else if (totalFlexible(axis) > 0) {
            // Spare space per flexible unit: 60 over a total of 3 is 20, so a child with 2 units
            // grows by 40.
            flexibleMultiplier = surplus / totalFlexible(axis);
        }
    }
    float minMaxLerp = 0;
    // Equal totals would divide by zero. Otherwise a size of 150 between 100 and 200 gives 0.5,
    // and a child of minimum 40 and preferred 80 gets 60. Below the total minimum the factor stays
    // 0, so children overflow instead of shrinking further.
    if (totalMin(axis) != totalPreferred(axis)) {
        minMaxLerp = Clamp01((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)));
    }
    for (size_t i = 0; i < n; ++i) {
        RectTransform* c = child(i);
        float mn, pr, fl;
        GetChildSizes(c, axis, control, expand, &mn, &pr, &fl);
        float childSize = Lerp(mn, pr, minMaxLerp) + fl * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(c, axis, pos, childSize);
        } else {
            float own = axis == 0 ? c->sizeDelta().x : c->sizeDelta().y;
            SetChildAlongAxis(c, axis, pos + (childSize - own) * alignment);
        }
        // Moves on by the slot, not by the child's own size, so uncontrolled children do not shift
        // the ones after them.
        pos += childSize + spacing_;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base call must come first: it fills the child list that CalcAlongAxis walks.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

}  // namespace engine
