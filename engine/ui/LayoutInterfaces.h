#pragma once
// What the layout pass asks of components: sizes from elements, placement from controllers.

namespace engine {

// Sizes a component reports for the object it sits on; a negative value means "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called bottom-up before sizes are read: horizontal first, then (after the horizontal
    // placement) vertical, so heights may depend on the widths just set.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0; }
    virtual float preferredWidth() const { return 0; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return 0; }
    virtual float preferredHeight() const { return 0; }
    virtual float flexibleHeight() const { return -1; }
    // Among several elements on one object the highest priority with an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

// Places rectangles, top-down: horizontal for the whole tree, then vertical.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Controls its own rectangle (runs before the other controllers of the object).
class ILayoutSelfController : public ILayoutController {};

// Controls its children's rectangles.
class ILayoutGroup : public ILayoutController {};

// An object whose element says so is left out of its parent's layout group.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
