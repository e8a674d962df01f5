/*
 * Declares a layout group whose settings go through SetProperty and whose two layout passes share
 * SetCellsAlongAxis. The horizontal pass only sizes the children; the vertical pass positions them
 * on both axes, so it has to come second.
 */
#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filled line by line from a corner.
class GridLayoutGroup final : public LayoutGroup {
public:
    // The order is used in arithmetic: value % 2 is the right side and value / 2 the lower one, so
    // reordering moves the starting corner.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize() const { return cellSize_; }
    void SetCellSize(Vec2 s) { SetProperty(cellSize_, s); }
    Vec2 spacing() const { return spacing_; }
    void SetSpacing(Vec2 s) { SetProperty(spacing_, s); }
    Corner startCorner() const { return corner_; }
    void SetStartCorner(Corner c) { SetProperty(corner_, c); }
    // The direction a line is filled in before the next line starts.
    Axis startAxis() const { return axis_; }
    void SetStartAxis(Axis a) { SetProperty(axis_, a); }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c) { SetProperty(constraint_, c); }
    int constraintCount() const { return constraintCount_; }
    // Counts below 1 are raised to 1, as the count is used as a divisor.
    void SetConstraintCount(int n) { SetProperty(constraintCount_, n < 1 ? 1 : n); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
    Vec2 cellSize_{100, 100};
    Vec2 spacing_{0, 0};
    Corner corner_ = Corner::UpperLeft;
    Axis axis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    // Has no effect while the constraint is Flexible.
    int constraintCount_ = 2;
};

}  // namespace engine
