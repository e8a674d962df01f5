/*
 * Lays out children in equal cells by working out columns and rows, then placing child i by
 * quotient and remainder. The input passes report the space needed, and SetCellsAlongAxis writes
 * sizes on axis 0 and positions on axis 1. The passes must run horizontal before vertical, because
 * a flexible grid derives its row count from the width the rectangle has by then.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// Rounds up, so 7 children in lines of 3 need (7 + 3 - 1) / 3 = 3 lines. A divisor of zero or less
// returns the count itself.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

// Cells that fit along `available`, at least one.
int Fit(float available, float cell, float gap, int padding) {
    // Cells that take up no length fit without limit, which INT_MAX stands for.
    if (cell + gap <= 0) return INT_MAX;
    // n cells have only n - 1 gaps, so one gap is added before dividing: 330 available, 20
    // padding, cell 100 and gap 5 give 315 / 105 = 3. The 0.001 keeps a rounding error from
    // turning an exact fit into one cell fewer.
    return std::max(1, static_cast<int>(std::floor((available - padding + gap + 0.001f) / (cell + gap))));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(children_.size());
    int minColumns, preferredColumns;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        minColumns = 1;
        // A flexible grid prefers a roughly square shape: 10 children give a root of about 3.16,
        // so 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = static_cast<float>(padding().horizontal());
    // Each column is counted with a gap and the last gap is taken off again: 3 columns of 100 with
    // spacing 10 need 330 - 10 = 320 plus padding.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(children_.size());
    int minRows;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        int columns = Fit(rectTransform()->size().x, cellSize_.x, spacing_.x, padding().horizontal());
        // With no limit on columns, one row holds all the children.
        minRows = columns == INT_MAX ? 1 : CeilDiv(count, columns);
    }
    float space = static_cast<float>(padding().vertical()) + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    int count = static_cast<int>(children_.size());
    if (axis == 0) {
        // Sizes first; positions need both axes and are set in the vertical pass.
        for (RectTransform* c : children_) {
            c->SetLayout({0, 1}, {0, 1}, c->pivot(), c->anchoredPosition(), cellSize_);
        }
        return;
    }
    Vec2 size = rectTransform()->size();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        cellsX = Fit(size.x, cellSize_.x, spacing_.x, padding().horizontal());
        cellsY = Fit(size.y, cellSize_.y, spacing_.y, padding().vertical());
    }
    // Relies on the order of Corner: the remainder by 2 picks right, the quotient picks lower.
    // LowerLeft is 2, so it gives 0 and 1.
    int cornerX = static_cast<int>(corner_) % 2;
    int cornerY = static_cast<int>(corner_) / 2;
    int perLine, actualX, actualY;
    int n = std::max(count, 1);
    if (axis_ == Axis::Horizontal) {
        perLine = cellsX;
        // Only the cells in use count for alignment: 2 children in a grid 4 columns wide make a
        // block 2 wide.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perLine) < 1 ? 1 : CeilDiv(count, perLine));
    } else {
        perLine = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perLine) < 1 ? 1 : CeilDiv(count, perLine));
    }
    Vec2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x, actualY * cellSize_.y + (actualY - 1) * spacing_.y};
    Vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (axis_ == Axis::Horizontal) {
            // With 4 per line, child 5 lands in column 1 of row 1; the vertical axis swaps the two
            // roles.
            px = i % perLine;
            py = i / perLine;
        } else {
            px = i / perLine;
            py = i % perLine;
        }
        // Mirrors the index inside the used block, so column 0 of 4 becomes column 3.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform* c = children_[static_cast<size_t>(i)];
        SetChildAlongAxis(c, 0, start.x + (cellSize_.x + spacing_.x) * px, cellSize_.x);
        SetChildAlongAxis(c, 1, start.y + (cellSize_.y + spacing_.y) * py, cellSize_.y);
    }
}

}  // namespace engine
