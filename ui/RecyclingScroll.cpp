/*
 * Builds a fixed number of item copies under the scrolled content and reuses them in a ring. A
 * prototype and a copy function have to be set before CreateItem, which empties the ring, ties the
 * enclosing scroll view to this content and fills the ring from index 0. StepForward and StepBack
 * then carry one cell from end to end, moving head_ and currentItemNo_ together, and announce the
 * cell's new index through onUpdateItem.
 */
#include "ui/RecyclingScroll.h"

#include "ui/IInfiniteScrollSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

void RecyclingScroll::SetItemTemplate(const std::string& templateName) {
    GameObject* proto = engine::Templates::Instantiate(templateName, transform());
    if (!proto) return;
    proto->SetActive(false);
    prototype_ = RectTransform::Of(proto);
    // The name is captured by value because the function outlives this call's parameter.
    copy_ = [templateName](engine::Transform* parent) { return engine::Templates::Instantiate(templateName, parent); };
}

void RecyclingScroll::SetItemPrototype(RectTransform* prototype, engine::TemplateBuilder copy) {
    prototype_ = prototype;
    copy_ = std::move(copy);
}

Vec2 RecyclingScroll::scale() {
    RectTransform* proto = prototype_.Get();
    if (proto && !scaleKnown_) {
        scale_ = MeasureItem(proto->size());
        // A zero measurement is not kept, so the next call measures again.
        scaleKnown_ = scale_.x != 0 || scale_.y != 0;
    }
    return scale_;
}

engine::ScrollRect* RecyclingScroll::scrollRect() const {
    engine::Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<engine::ScrollRect>() : nullptr;
}

GameObject* RecyclingScroll::ItemAt(int position) const {
    RectTransform* r = CellAt(position);
    return r ? r->gameObject() : nullptr;
}

RectTransform* RecyclingScroll::CellAt(int position) const {
    if (position < 0 || position >= itemCount()) return nullptr;
    // Positions wrap around the ring: with 9 cells and head_ 7, position 3 is slot 10 % 9 = 1.
    return ring_[(head_ + position) % ring_.size()].Get();
}

Vec2 RecyclingScroll::SnapPosition(int idx) {
    return {static_cast<float>(idx) * scale().x, rectTransform()->anchoredPosition().y};
}

void RecyclingScroll::SnapScroll(int idx) { rectTransform()->SetAnchoredPosition(SnapPosition(idx)); }

void RecyclingScroll::Place(RectTransform* cell, int index) {
    if (cell) cell->SetAnchoredPosition(GetItemPosition(index));
}

void RecyclingScroll::StepForward() {
    // Fetched before head_ moves, since afterwards the same cell is the last position. The ring
    // must not be empty, as its size is the divisor.
    RectTransform* cell = CellAt(0);
    head_ = (head_ + 1) % static_cast<int>(ring_.size());
    // With 9 items from number 4, indexes 4 to 12 are shown, so the moved cell takes 13.
    const int index = currentItemNo_ + instantateItemCount;
    Place(cell, index);
    onUpdateItem.Invoke(index, cell ? cell->gameObject() : nullptr);
    ++currentItemNo_;
}

void RecyclingScroll::StepBack() {
    const int n = static_cast<int>(ring_.size());
    --currentItemNo_;
    // Adding n keeps the dividend from going negative: with 9 cells, head_ 0 becomes 8.
    head_ = (head_ + n - 1) % n;
    RectTransform* cell = CellAt(0);
    Place(cell, currentItemNo_);
    onUpdateItem.Invoke(currentItemNo_, cell ? cell->gameObject() : nullptr);
}

void RecyclingScroll::ClearItem() {
    for (auto& h : ring_) {
        if (RectTransform* r = h.Get()) {
            // Hidden at once so a rebuilt list never shows or hits the old items before they go.
            r->gameObject()->SetActive(false);
            engine::Destroy(r->gameObject());
        }
    }
    ring_.clear();
    head_ = 0;
    diffPreFramePosition_ = 0;
    currentItemNo_ = 0;
}

void RecyclingScroll::CreateItem() {
    ClearItem();
    std::vector<IInfiniteScrollSetup*> setups = gameObject()->GetComponents<IInfiniteScrollSetup>();
    // Runs before the prototype and instantateItemCount are read, so what a setup changes in them
    // counts for this build.
    for (IInfiniteScrollSetup* s : setups) s->OnInit();

    if (engine::ScrollRect* scroll = scrollRect()) {
        const bool horizontal = ScrollsHorizontally();
        scroll->SetHorizontal(horizontal);
        scroll->SetVertical(!horizontal);
        scroll->SetContent(rectTransform());
    }
    RectTransform* proto = prototype_.Get();
    if (!proto || !copy_) {
        engine::Log::Warning("{} {}: no {} prototype", kind(), gameObject()->name(), itemNoun());
        return;
    }
    PrepareItem(proto);
    proto->gameObject()->SetActive(false);

    // A negative count cast to size_t would ask for an enormous reservation.
    ring_.reserve(static_cast<size_t>(instantateItemCount > 0 ? instantateItemCount : 0));
    for (int i = 0; i < instantateItemCount; ++i) {
        GameObject* go = copy_(transform());
        RectTransform* cell = go ? RectTransform::Of(go) : nullptr;
        if (!cell) {
            engine::Log::Warning("{} {}: the {} copy failed", kind(), gameObject()->name(), itemNoun());
            break;
        }
        PrepareItem(cell);
        go->SetName(std::to_string(i));
        Place(cell, i);
        ring_.emplace_back(cell);
        go->SetActive(true);
        // The first fill goes straight to the setups; onUpdateItem is invoked only by the steps.
        for (IInfiniteScrollSetup* s : setups) s->OnUpdateItem(i, go);
    }
    for (IInfiniteScrollSetup* s : setups) s->OnPostSetupItems();
}
