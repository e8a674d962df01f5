#pragma once
// Base of the groups that place their children.
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextBase.h"
#include "engine/ui/UiBehaviour.h"

#include <vector>

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Children that are active and not ignoring layout take part, in sibling order. A group is laid
// out again only when it, a child, or a child's size changes.
class LayoutGroup : public UiBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(RectOffset p);
    TextAnchor childAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor a);

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    void OnRectTransformDimensionsChange() override { SetDirty(); }
    // The children taking part, as of the last layout.
    const std::vector<RectTransform*>& rectChildren() const { return children_; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    // A child switched on or off tells no one, so the group looks (no layout unless one did).
    void LateUpdate() override;
    void SetDirty();
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const;
    float totalMin(int axis) const { return totalMin_[axis]; }
    float totalPreferred(int axis) const { return totalPreferred_[axis]; }
    float totalFlexible(int axis) const { return totalFlexible_[axis]; }
    template <typename T>
    void SetProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    std::vector<RectTransform*> children_;

private:
    void RecordChildren();
    std::vector<char> seenActive_;
    RectOffset padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

// One row or one column.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { SetProperty(spacing_, s); }
    bool childForceExpandWidth() const { return expandWidth_; }
    void SetChildForceExpandWidth(bool on) { SetProperty(expandWidth_, on); }
    bool childForceExpandHeight() const { return expandHeight_; }
    void SetChildForceExpandHeight(bool on) { SetProperty(expandHeight_, on); }
    // Whether the group sets its children's sizes (from their layout sizes) or only places them.
    bool childControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool on) { SetProperty(controlWidth_, on); }
    bool childControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool on) { SetProperty(controlHeight_, on); }
    // Lays children out from the last one.
    bool reverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool on) { SetProperty(reverse_, on); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool control, bool expand, float* min, float* preferred,
                       float* flexible) const;
    float spacing_ = 0;
    bool expandWidth_ = true;
    bool expandHeight_ = true;
    bool controlWidth_ = true;
    bool controlHeight_ = true;
    bool reverse_ = false;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace engine
