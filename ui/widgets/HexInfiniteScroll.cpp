#include "ui/widgets/HexInfiniteScroll.h"

#include "ui/IInfiniteScrollSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

void HexInfiniteScroll::SetItemTemplate(const std::string& templateName) {
    GameObject* proto = engine::Templates::Instantiate(templateName, transform());
    if (!proto) return;
    proto->SetActive(false);
    prototype_ = RectTransform::Of(proto);
    copy_ = [templateName](engine::Transform* parent) { return engine::Templates::Instantiate(templateName, parent); };
}

void HexInfiniteScroll::SetItemPrototype(RectTransform* prototype, engine::TemplateBuilder copy) {
    prototype_ = prototype;
    copy_ = std::move(copy);
}

Vec2 HexInfiniteScroll::itemScale() {
    RectTransform* proto = prototype_.Get();
    if (proto && itemScale_.x == 0 && itemScale_.y == 0) {
        const Vec2 size = proto->size();
        itemScale_ = {size.x + Spacing_X, size.y};
    }
    return itemScale_;
}

engine::ScrollRect* HexInfiniteScroll::scrollRect() const {
    engine::Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<engine::ScrollRect>() : nullptr;
}

GameObject* HexInfiniteScroll::ItemAt(int position) const {
    RectTransform* r = CellAt(position);
    return r ? r->gameObject() : nullptr;
}

RectTransform* HexInfiniteScroll::CellAt(int position) const {
    if (position < 0 || position >= itemCount()) return nullptr;
    return cells_[(head_ + position) % cells_.size()].Get();
}

void HexInfiniteScroll::SnapScroll(int idx) {
    RectTransform* rt = rectTransform();
    rt->SetAnchoredPosition({static_cast<float>(idx) * itemScale().x, rt->anchoredPosition().y});
}

Vec2 HexInfiniteScroll::GetItemPos1_2(int num) {
    const Vec2 p = itemScale();
    const int g = num / 3;
    const int r = num % 3;
    float x = 0;
    float y = 0;
    if (r == 0) {
        x = (1.5f * static_cast<float>(g) + 0.5f) * p.x;
    } else if (r > 0) {
        x = (1.5f * static_cast<float>(g) + 1.25f) * p.x;
        y = (r == 1 ? 0.5f : -0.5f) * p.y;
    }
    return {x + Left_Padding, y + Top_Padding};
}

Vec2 HexInfiniteScroll::GetItemPos3_4(int num) {
    static constexpr float kRowY[7] = {0, -1, -2, 0.5f, -0.5f, -1.5f, -2.5f};
    const Vec2 p = itemScale();
    const int g = num / 7;
    const int r = num % 7;
    float x = 0;
    float y = 0;
    if (r >= 0) {
        x = (1.5f * static_cast<float>(g) + (r < 3 ? 0.5f : 1.25f)) * p.x;
        y = kRowY[r] * p.y;
    }
    return {x + Left_Padding, y + Top_Padding};
}

float HexInfiniteScroll::Width(int num, int groupSize) {
    const float px = itemScale().x;
    const int m = num - 1;
    const int b = m / groupSize;
    const int r = m % groupSize;
    const bool secondColumn = groupSize == 3 ? r != 0 : (r > 2 || r < 0);
    const float extra = secondColumn ? 0.75f * px * static_cast<float>(2 * b + 1) : static_cast<float>(2 * b) * 0.75f * px;
    return px + extra + Left_Padding + Right_Padding;
}

float HexInfiniteScroll::GetSize1_2(int num) { return num == 0 ? 0 : Width(num, 3); }
float HexInfiniteScroll::GetSize3_4(int num) { return num == 0 ? 0 : Width(num, 7); }
float HexInfiniteScroll::CalculateSize(int num) { return Width(num, _Type == HexType::Type1 ? 3 : 7); }

void HexInfiniteScroll::Place(RectTransform* cell, int index) {
    if (cell) cell->SetAnchoredPosition(GetItemPos(index));
}

void HexInfiniteScroll::ClearItem() {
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

void HexInfiniteScroll::CreateItem() {
    ClearItem();
    std::vector<IInfiniteScrollSetup*> setups = gameObject()->GetComponents<IInfiniteScrollSetup>();
    for (IInfiniteScrollSetup* s : setups) s->OnInit();
    if (engine::ScrollRect* scroll = scrollRect()) {
        scroll->SetHorizontal(true);
        scroll->SetVertical(false);
        scroll->SetContent(rectTransform());
    }
    RectTransform* proto = prototype_.Get();
    if (!proto || !copy_) {
        engine::Log::Warning("HexInfiniteScroll {}: no cell prototype", gameObject()->name());
        return;
    }
    proto->gameObject()->SetActive(false);
    cells_.reserve(static_cast<size_t>(instantateItemCount > 0 ? instantateItemCount : 0));
    for (int i = 0; i < instantateItemCount; ++i) {
        GameObject* go = copy_(transform());
        RectTransform* cell = go ? RectTransform::Of(go) : nullptr;
        if (!cell) {
            engine::Log::Warning("HexInfiniteScroll {}: the cell copy failed", gameObject()->name());
            break;
        }
        go->SetName(std::to_string(i));
        Place(cell, i);
        cells_.emplace_back(cell);
        go->SetActive(true);
        for (IInfiniteScrollSetup* s : setups) s->OnUpdateItem(i, go);
    }
    for (IInfiniteScrollSetup* s : setups) s->OnPostSetupItems();
}

void HexInfiniteScroll::Update() {
    if (cells_.empty()) return;
    const float px = itemScale().x;
    if (px <= 0) return;
    const int n = static_cast<int>(cells_.size());
    RectTransform* content = rectTransform();
    while (content->anchoredPosition().x > -diffPreFramePosition_) {
        --currentItemNo_;
        diffPreFramePosition_ = GetSize(currentItemNo_);
        head_ = (head_ + n - 1) % n;
        RectTransform* cell = CellAt(0);
        Place(cell, currentItemNo_);
        onUpdateItem.Invoke(currentItemNo_, cell ? cell->gameObject() : nullptr);
    }
    while (content->anchoredPosition().x < -2 * px - diffPreFramePosition_) {
        RectTransform* cell = CellAt(0);
        head_ = (head_ + 1) % n;
        const int index = currentItemNo_ + instantateItemCount;
        Place(cell, index);
        onUpdateItem.Invoke(index, cell ? cell->gameObject() : nullptr);
        ++currentItemNo_;
        diffPreFramePosition_ = GetSize(currentItemNo_);
    }
}
