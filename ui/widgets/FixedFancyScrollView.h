/*
 * Maps a scroll position to the cells that show it. UpdatePosition works out which data index
 * comes first inside the view, makes sure enough cells exist, then places and fills those cells
 * and hides the rest. A subclass passes in context and rows through the protected setters and must
 * then call UpdateContents, since the setters lay nothing out. LateUpdate repeats the layout when
 * the public layout values change.
 */
#pragma once
// A carousel of cells laid out by a continuous position measured in cells: position 3.0 puts data
// row 3 at the view's reference point. A pool of cells grows on demand and is never shrunk; a
// concrete view wires its UpdatePosition to a FixedScrollPositionController.
#include "ui/widgets/FixedFancyScrollViewCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Event.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

template <class TData, class TContext = FixedFancyScrollViewNullContext>
class FixedFancyScrollView : public engine::Behaviour {
public:
    using Cell = FixedFancyScrollViewCell<TData, TContext>;
    using UpdataPosition = engine::Event<float>;

    float cellInterval = 0.2f;
    float cellOffset = 0.5f;
    bool loop = false;
    // Makes one cell under the given parent.
    engine::TemplateBuilder cellBase;
    engine::Handle<engine::Transform> cellContainer;

    // Raised with every new position before the cells are laid out.
    UpdataPosition UpdatePostionIndex;

    void SetCellTemplate(const std::string& templateName) {
        cellBase = [templateName](engine::Transform* parent) { return engine::Templates::Instantiate(templateName, parent); };
    }

    float currentPosition() const { return currentPosition_; }
    int cellCount() const { return static_cast<int>(cells_.size()); }
    Cell* CellAt(int slot) const { return cells_[static_cast<size_t>(slot)].Get(); }
    const std::vector<TData>& cellData() const { return cellData_; }

    // Index into a strip of `length` entries for any index, wrapping both ways.
    static int GetLoopIndex(int index, int length) {
        // Adding 1 before the remainder keeps exact multiples right: with length 5, -1 gives 4 + 0
        // = 4, -2 gives 4 - 1 = 3 and -6 gives 4 again. length must not be 0.
        if (index < 0) return length - 1 + (index + 1) % length;
        if (index > length - 1) return index % length;
        return index;
    }

protected:
    void SetContext(TContext* context) {
        // Kept as well as passed on, because CreateCell hands it to cells made later.
        context_ = context;
        for (auto& h : cells_) {
            if (Cell* c = h.Get()) c->SetContext(context);
        }
    }
    void SetCellData(std::vector<TData> rows) { cellData_ = std::move(rows); }
    TContext* context() const { return context_; }

    void UpdateContents() { UpdatePosition(currentPosition_); }

    void UpdatePosition(float position) {
        if (UpdatePostionIndex.hasListeners()) UpdatePostionIndex.Invoke(position);
        currentPosition_ = position;
        if (!(cellInterval > 0)) return;
        // p is the fractional index at the view's start. With the defaults, position 3 gives p = 3
        // - 0.5 / 0.2 = 0.5, so first is 1, firstPos is 0.1, and rows 1 to 5 sit at 0.1, 0.3, 0.5,
        // 0.7 and 0.9.
        const float p = position - cellOffset / cellInterval;
        const float first = std::ceil(p);
        const int firstIndex = static_cast<int>(first);
        const float firstPos = (first - p) * cellInterval;

        int shown = 0;
        if (firstPos <= 1) {
            // The pool must reach its size before a slot is picked, because slots are mapped by
            // cellCount(). If CreateCell fails, the cells at hand are used.
            for (int j = 0; firstPos + static_cast<float>(j) * cellInterval <= 1; ++j) {
                if (j >= cellCount() && !CreateCell()) break;
            }
            for (int i = 0; firstPos + static_cast<float>(i) * cellInterval <= 1 && i < cellCount(); ++i) {
                // An index keeps its cell while the pool size holds: with 5 cells, index 7 is slot
                // 2 in every layout.
                Cell* cell = CellAt(GetLoopIndex(firstIndex + i, cellCount()));
                if (cell && cell->gameObject()->activeSelf()) cell->UpdatePosition(firstPos + static_cast<float>(i) * cellInterval);
                if (cell) Fill(cell, firstIndex + i);
                shown = i + 1;
            }
        }
        for (int i = shown; i < cellCount(); ++i) {
            if (Cell* cell = CellAt(GetLoopIndex(firstIndex + i, cellCount()))) cell->SetVisible(false);
        }
    }

    // Catches edits of the layout values and makes the first complete layout.
    void LateUpdate() override {
        // The previous values start as NaN, which differs from everything, so the first LateUpdate
        // lays out even without an edit.
        if (prevLoop_ != loop || prevCellOffset_ != cellOffset || prevCellInterval_ != cellInterval) {
            UpdatePosition(currentPosition_);
            prevLoop_ = loop;
            prevCellOffset_ = cellOffset;
            prevCellInterval_ = cellInterval;
        }
    }

private:
    bool CreateCell() {
        if (!cellBase) return false;
        engine::GameObject* go = cellBase(cellContainer.Get() ? cellContainer.Get() : transform());
        Cell* cell = go ? go->GetComponent<Cell>() : nullptr;
        if (!cell) return false;
        cell->SetContext(context_);
        cell->SetVisible(false);
        cells_.emplace_back(cell);
        return true;
    }

    // The index may lie outside the data: a looping view wraps it, so with 3 rows index 4 shows
    // row 1, while a plain view hides the cell.
    void Fill(Cell* cell, int index) {
        const int rows = static_cast<int>(cellData_.size());
        if (loop) {
            if (rows == 0) {
                cell->SetVisible(false);
                return;
            }
            index = GetLoopIndex(index, rows);
        } else if (index < 0 || index > rows - 1) {
            cell->SetVisible(false);
            return;
        }
        cell->SetVisible(true);
        cell->SetDataIndex(index);
        cell->UpdateContent(cellData_[static_cast<size_t>(index)]);
    }

    float currentPosition_ = 0;
    std::vector<engine::Handle<Cell>> cells_;
    TContext* context_ = nullptr;
    std::vector<TData> cellData_;
    float prevCellInterval_ = std::numeric_limits<float>::quiet_NaN();
    float prevCellOffset_ = std::numeric_limits<float>::quiet_NaN();
    bool prevLoop_ = false;
};
