#pragma once
// The carousel views of the commander lists (the commander screen's, the formation screen's, the
// book's) and of the battle's commander and weapon pickers: a FixedFancyScrollView whose position controller drives the cell layout and
// reports the cell it settles on, a context that carries the selected index and the cells'
// presses, and the same data, selection and press handling. The concrete views add their cell
// and their own extras.
#include "ui/widgets/FixedFancyScrollView.h"
#include "ui/widgets/FixedScrollPositionController.h"

#include "engine/core/Math.h"
#include "engine/ui/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <string>
#include <vector>

template <class TCell>
class CarouselContext {
public:
    int selectedIndex = -1;
    engine::Event<TCell*> OnPressedCell;
    std::function<void(int)> OnSelectedIndexChanged;

    int SelectedIndex() const { return selectedIndex; }
    // Runs OnSelectedIndexChanged only when the value changes.
    void SetSelectedIndex(int value) {
        if (value == selectedIndex) return;
        selectedIndex = value;
        if (OnSelectedIndexChanged) OnSelectedIndexChanged(value);
    }
};

template <class TData, class TContext, class TCell>
class CarouselView : public FixedFancyScrollView<TData, TContext> {
    using Base = FixedFancyScrollView<TData, TContext>;

public:
    static constexpr float scrollToDuration = 0.4f;
    FixedScrollPositionController* scrollPositionController = nullptr;

    // The view of type V filling parent, with its position controller: the whole area takes the
    // drags, cells are made by `cell` and spaced `interval` apart.
    template <class V>
    static V* BuildOn(engine::Transform* parent, const std::string& name, FixedScrollPositionController::ScrollDirection direction,
                      float interval, float offset, engine::TemplateBuilder cell) {
        engine::RectTransform* root = engine::RectTransform::Create(name, parent);
        root->StretchToParent();
        root->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
        root->gameObject()->AddComponent<engine::RectMask2D>();
        auto* controller = root->gameObject()->AddComponent<FixedScrollPositionController>();
        controller->viewport = root;
        controller->directionOfRecognize = direction;
        controller->movementType = FixedScrollPositionController::MovementType::Elastic;
        V* view = root->gameObject()->template AddComponent<V>();
        view->scrollPositionController = controller;
        view->cellInterval = interval;
        view->cellOffset = offset;
        view->cellContainer = root;
        view->cellBase = std::move(cell);
        return view;
    }

    void UpdateData(std::vector<TData> data, TContext* context) {
        if (context) {
            context->OnPressedCell.RemoveAllListeners();
            context->OnPressedCell.AddListener([this](TCell* cell) { OnPressedCell(cell); });
            OnNewData(*context);
        }
        this->SetContext(context);
        const int count = static_cast<int>(data.size());
        this->SetCellData(std::move(data));
        if (scrollPositionController) scrollPositionController->SetDataCount(count);
        this->UpdateContents();
    }
    void UpdateSelection(int selectedCellIndex) {
        if (scrollPositionController) scrollPositionController->ScrollTo(selectedCellIndex, scrollToDuration);
        if (TContext* c = this->context()) c->SetSelectedIndex(selectedCellIndex);
        this->UpdateContents();
    }
    // The carousel settled on a cell after a drag: it becomes the selection.
    void HandleItemSelected(int selectedItemIndex) {
        if (TContext* c = this->context()) {
            c->SetSelectedIndex(selectedItemIndex);
        } else {
            this->UpdateContents();
        }
    }
    virtual void OnPressedCell(TCell* cell) {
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
    // Called with the context before new data is shown.
    virtual void OnNewData(TContext&) {}

    void Awake() override {
        if (!scrollPositionController) return;
        scrollPositionController->OnUpdatePosition([this](float p) { this->UpdatePosition(p); });
        scrollPositionController->OnItemSelected([this](int i) { HandleItemSelected(i); });
    }
};
