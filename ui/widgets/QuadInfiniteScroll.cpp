#include "ui/widgets/QuadInfiniteScroll.h"

#include "ui/IInfiniteScrollSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <cstdlib>

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

void QuadInfiniteScroll::SetItemTemplate(const std::string& templateName) {
    GameObject* proto = engine::Templates::Instantiate(templateName, transform());
    if (!proto) return;
    proto->SetActive(false);
    prototype_ = RectTransform::Of(proto);
    copy_ = [templateName](engine::Transform* parent) { return engine::Templates::Instantiate(templateName, parent); };
}

void QuadInfiniteScroll::SetItemPrototype(RectTransform* prototype, engine::TemplateBuilder copy) {
    prototype_ = prototype;
    copy_ = std::move(copy);
}

Vec2 QuadInfiniteScroll::itemScale() {
    RectTransform* proto = prototype_.Get();
    if (proto && itemScale_.x == 0 && itemScale_.y == 0) {
        const Vec2 size = proto->size();
        itemScale_ = {size.x + Spacing_X, size.y + Spacing_Y};
    }
    return itemScale_;
}

engine::ScrollRect* QuadInfiniteScroll::scrollRect() const {
    engine::Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<engine::ScrollRect>() : nullptr;
}

Vec2 QuadInfiniteScroll::AnchorPoint() const {
    return _Direction == Direction::Horizontal ? Vec2{0, 0.5f} : Vec2{0.5f, 1};
}

GameObject* QuadInfiniteScroll::ItemAt(int position) const {
    RectTransform* r = CellAt(position);
    return r ? r->gameObject() : nullptr;
}

RectTransform* QuadInfiniteScroll::CellAt(int position) const {
    if (position < 0 || position >= itemCount()) return nullptr;
    return cells_[(head_ + position) % cells_.size()].Get();
}

void QuadInfiniteScroll::SnapScroll(int idx) {
    RectTransform* rt = rectTransform();
    rt->SetAnchoredPosition({static_cast<float>(idx) * itemScale().x, rt->anchoredPosition().y});
}

Vec2 QuadInfiniteScroll::GetItemPosHorizontal(int num) {
    const Vec2 p = itemScale();
    const int c = countNum > 0 ? countNum : 1;
    return {static_cast<float>(num / c) * p.x + (Right_Padding - Left_Padding),
            (Top_Padding - Bottom_Padding) - static_cast<float>(num % c) * p.y};
}

Vec2 QuadInfiniteScroll::GetItemPosVertical(int num) {
    const Vec2 p = itemScale();
    const int c = countNum > 0 ? countNum : 1;
    return {static_cast<float>(num % c) * p.x + (Right_Padding - Left_Padding),
            (Top_Padding - Bottom_Padding) - static_cast<float>(num / c) * p.y};
}

void QuadInfiniteScroll::Place(RectTransform* cell, int index) {
    if (cell) cell->SetAnchoredPosition(GetItemPos(index));
}

bool QuadInfiniteScroll::LastOfLine(int index) const {
    const int c = countNum > 0 ? countNum : 1;
    return std::abs(index % c) == c - 1;
}

void QuadInfiniteScroll::ClearItem() {
    for (auto& h : cells_) {
        if (RectTransform* r = h.Get()) {
            r->gameObject()->SetActive(false);
            engine::Destroy(r->gameObject());
        }
    }
    cells_.clear();
    head_ = 0;
    diffPreFramePosition_ = 0;
    currentItemNo_ = 0;
}

void QuadInfiniteScroll::CreateItem() {
    ClearItem();
    std::vector<IInfiniteScrollSetup*> setups = gameObject()->GetComponents<IInfiniteScrollSetup>();
    for (IInfiniteScrollSetup* s : setups) s->OnInit();
    if (engine::ScrollRect* scroll = scrollRect()) {
        scroll->SetHorizontal(_Direction == Direction::Horizontal);
        scroll->SetVertical(_Direction == Direction::Vertical);
        scroll->SetContent(rectTransform());
    }
    RectTransform* proto = prototype_.Get();
    if (!proto || !copy_) {
        engine::Log::Warning("QuadInfiniteScroll {}: no cell prototype", gameObject()->name());
        return;
    }
    const Vec2 anchor = AnchorPoint();
    proto->SetAnchors(anchor, anchor);
    proto->SetPivot(anchor);
    proto->gameObject()->SetActive(false);
    cells_.reserve(static_cast<size_t>(instantateItemCount > 0 ? instantateItemCount : 0));
    for (int i = 0; i < instantateItemCount; ++i) {
        GameObject* go = copy_(transform());
        RectTransform* cell = go ? RectTransform::Of(go) : nullptr;
        if (!cell) {
            engine::Log::Warning("QuadInfiniteScroll {}: the cell copy failed", gameObject()->name());
            break;
        }
        // A template builder makes each copy afresh, so the copy takes the prototype's anchoring.
        cell->SetAnchors(anchor, anchor);
        cell->SetPivot(anchor);
        go->SetName(std::to_string(i));
        Place(cell, i);
        cells_.emplace_back(cell);
        go->SetActive(true);
        for (IInfiniteScrollSetup* s : setups) s->OnUpdateItem(i, go);
    }
    for (IInfiniteScrollSetup* s : setups) s->OnPostSetupItems();
}

void QuadInfiniteScroll::MoveForward(float linePitch) {
    const int n = static_cast<int>(cells_.size());
    RectTransform* cell = CellAt(0);
    head_ = (head_ + 1) % n;
    const int index = currentItemNo_ + instantateItemCount;
    Place(cell, index);
    onUpdateItem.Invoke(index, cell ? cell->gameObject() : nullptr);
    if (LastOfLine(currentItemNo_)) diffPreFramePosition_ += linePitch;
    ++currentItemNo_;
}

// The exact inverse of MoveForward, so the line offset always belongs to the first live cell.
void QuadInfiniteScroll::MoveBack(float linePitch) {
    const int n = static_cast<int>(cells_.size());
    --currentItemNo_;
    head_ = (head_ + n - 1) % n;
    RectTransform* cell = CellAt(0);
    Place(cell, currentItemNo_);
    onUpdateItem.Invoke(currentItemNo_, cell ? cell->gameObject() : nullptr);
    if (LastOfLine(currentItemNo_)) diffPreFramePosition_ -= linePitch;
}

void QuadInfiniteScroll::Update() {
    if (cells_.empty()) return;
    const Vec2 p = itemScale();
    RectTransform* content = rectTransform();
    if (_Direction == Direction::Vertical) {
        if (p.y <= 0) return;
        // The first live line sits beyond the top edge, so lines may come back one cell at a time.
        while (content->anchoredPosition().y < diffPreFramePosition_ + p.y) MoveBack(p.y);
        while (content->anchoredPosition().y > diffPreFramePosition_ + 2 * p.y) MoveForward(p.y);
    } else {
        if (p.x <= 0) return;
        // The first live line is partly in view, so a line comes back whole.
        while (content->anchoredPosition().x > diffPreFramePosition_) {
            do {
                MoveBack(-p.x);
            } while (!LastOfLine(currentItemNo_ - 1));
        }
        while (content->anchoredPosition().x < diffPreFramePosition_ - p.x) MoveForward(-p.x);
    }
}
