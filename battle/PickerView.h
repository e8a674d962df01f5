#pragma once
// The carousel the battle's two pickers share (commanders in the deployment panel, weapons in the
// unit bar): a context with the selected index that calls its handler only on a change, and a
// view that hands data and context to the cells, scrolls to a selection and turns a settled drag
// or a pressed cell into a selection.
#include "ui/widgets/FixedFancyScrollView.h"
#include "ui/widgets/FixedScrollPositionController.h"

#include "engine/ui/Event.h"

#include <functional>
#include <vector>

namespace battle {

template <class TCell>
class PickerContext {
public:
    int selectedIndex = -1;
    engine::Event<TCell*> OnPressedCell;
    std::function<void(int)> OnSelectedIndexChanged;

    int SelectedIndex() const { return selectedIndex; }
    void SetSelectedIndex(int value) {
        if (value == selectedIndex) return;
        selectedIndex = value;
        if (OnSelectedIndexChanged) OnSelectedIndexChanged(value);
    }
};

template <class TData, class TContext, class TCell>
class PickerView : public FixedFancyScrollView<TData, TContext> {
    using Base = FixedFancyScrollView<TData, TContext>;

public:
    static constexpr float scrollToDuration = 0.4f;
    FixedScrollPositionController* scrollPositionController = nullptr;

    void UpdateData(std::vector<TData> list, TContext* ctx) {
        if (ctx) {
            ctx->OnPressedCell.RemoveAllListeners();
            ctx->OnPressedCell.AddListener([this](TCell* cell) { OnPressedCell(cell); });
        }
        this->SetContext(ctx);
        const int count = static_cast<int>(list.size());
        this->SetCellData(std::move(list));
        if (scrollPositionController) scrollPositionController->SetDataCount(count);
        this->UpdateContents();
    }
    void UpdateSelection(int index) {
        if (scrollPositionController) scrollPositionController->ScrollTo(index, scrollToDuration);
        if (TContext* c = this->context()) c->SetSelectedIndex(index);
        this->UpdateContents();
    }
    void HandleItemSelected(int index) {
        if (TContext* c = this->context()) {
            c->SetSelectedIndex(index);
        } else {
            this->UpdateContents();
        }
    }
    void OnPressedCell(TCell* cell) {
        if (cell) UpdateSelection(cell->DataIndex());
    }
    // The cell drawing data item `index`, none when it is not on screen.
    TCell* CellOf(int index) const {
        for (int i = 0; i < this->cellCount(); ++i) {
            auto* c = this->CellAt(i);
            if (c && c->gameObject()->activeSelf() && c->DataIndex() == index) return static_cast<TCell*>(c);
        }
        return nullptr;
    }

protected:
    void Awake() override {
        if (!scrollPositionController) return;
        scrollPositionController->OnUpdatePosition([this](float p) { this->UpdatePosition(p); });
        scrollPositionController->OnItemSelected([this](int i) { HandleItemSelected(i); });
    }
};

// A horizontal strip under parent, filling it and taking its drags, with its position controller;
// the caller adds its view to the strip's object.
FixedScrollPositionController* BuildPickerStrip(engine::Transform* parent, const char* name);

}  // namespace battle
