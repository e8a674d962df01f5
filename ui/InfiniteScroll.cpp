#include "ui/InfiniteScroll.h"

#include "ui/IInfiniteScrollSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

using engine::GameObject;
using engine::RectTransform;

void InfiniteScroll::SetItemTemplate(const std::string& templateName) {
    GameObject* proto = engine::Templates::Instantiate(templateName, transform());
    if (!proto) return;
    proto->SetActive(false);
    prototype_ = RectTransform::Of(proto);
    copy_ = [templateName](engine::Transform* parent) { return engine::Templates::Instantiate(templateName, parent); };
}

void InfiniteScroll::SetItemPrototype(RectTransform* prototype, engine::TemplateBuilder copy) {
    prototype_ = prototype;
    copy_ = std::move(copy);
}

float InfiniteScroll::itemScale() {
    RectTransform* proto = prototype_.Get();
    if (proto && itemScale_ == -1) {
        const engine::Vec2 size = proto->size();
        itemScale_ = (direction == Direction::Vertical ? size.y : size.x) + spacing;
    }
    return itemScale_;
}

float InfiniteScroll::anchoredPosition() {
    const engine::Vec2 p = rectTransform()->anchoredPosition();
    return direction == Direction::Vertical ? -p.y : p.x;
}

engine::ScrollRect* InfiniteScroll::scrollRect() const {
    engine::Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<engine::ScrollRect>() : nullptr;
}

GameObject* InfiniteScroll::GetFirstItem() const { return ItemAt(0); }

GameObject* InfiniteScroll::ItemAt(int position) const {
    RectTransform* r = RowAt(position);
    return r ? r->gameObject() : nullptr;
}

RectTransform* InfiniteScroll::RowAt(int position) const {
    if (position < 0 || position >= itemCount()) return nullptr;
    return rows_[(head_ + position) % rows_.size()].Get();
}

void InfiniteScroll::SnapScroll(int idx) {
    RectTransform* rt = rectTransform();
    const float y = static_cast<float>(idx) * itemScale();
    rt->SetAnchoredPosition({rt->anchoredPosition().x, IsReverse ? -y : y});
}

void InfiniteScroll::Place(RectTransform* row, int index) {
    if (!row) return;
    const float p = top_padding + static_cast<float>(index) * itemScale();
    const float sign = IsReverse ? -1.0f : 1.0f;
    if (direction == Direction::Vertical) {
        row->SetAnchoredPosition({0, -p * sign});
    } else {
        row->SetAnchoredPosition({p * sign, 0});
    }
}

void InfiniteScroll::ClearItem() {
    for (auto& h : rows_) {
        if (RectTransform* r = h.Get()) {
            // Hidden at once so a rebuilt list never shows or hits the old rows before they go.
            r->gameObject()->SetActive(false);
            engine::Destroy(r->gameObject());
        }
    }
    rows_.clear();
    head_ = 0;
    diffPreFramePosition_ = 0;
    currentItemNo_ = 0;
}

void InfiniteScroll::CreateItem() {
    ClearItem();
    std::vector<IInfiniteScrollSetup*> setups = gameObject()->GetComponents<IInfiniteScrollSetup>();
    for (IInfiniteScrollSetup* s : setups) s->OnInit();

    if (engine::ScrollRect* scroll = scrollRect()) {
        scroll->SetHorizontal(direction == Direction::Horizontal);
        scroll->SetVertical(direction == Direction::Vertical);
        scroll->SetContent(rectTransform());
    }
    RectTransform* proto = prototype_.Get();
    if (!proto || !copy_) {
        engine::Log::Warning("InfiniteScroll {}: no row prototype", gameObject()->name());
        return;
    }
    proto->gameObject()->SetActive(false);

    rows_.reserve(static_cast<size_t>(instantateItemCount > 0 ? instantateItemCount : 0));
    for (int i = 0; i < instantateItemCount; ++i) {
        GameObject* go = copy_(transform());
        RectTransform* row = go ? RectTransform::Of(go) : nullptr;
        if (!row) {
            engine::Log::Warning("InfiniteScroll {}: the row copy failed", gameObject()->name());
            break;
        }
        go->SetName(std::to_string(i));
        Place(row, i);
        rows_.emplace_back(row);
        go->SetActive(true);
        for (IInfiniteScrollSetup* s : setups) s->OnUpdateItem(i, go);
    }
    for (IInfiniteScrollSetup* s : setups) s->OnPostSetupItems();
}

void InfiniteScroll::MoveForward() {
    RectTransform* row = RowAt(0);
    head_ = (head_ + 1) % static_cast<int>(rows_.size());
    const int index = currentItemNo_ + instantateItemCount;
    Place(row, index);
    onUpdateItem.Invoke(index, row ? row->gameObject() : nullptr);
    ++currentItemNo_;
}

void InfiniteScroll::MoveBack() {
    const int n = static_cast<int>(rows_.size());
    head_ = (head_ + n - 1) % n;
    RectTransform* row = RowAt(0);
    --currentItemNo_;
    Place(row, currentItemNo_);
    onUpdateItem.Invoke(currentItemNo_, row ? row->gameObject() : nullptr);
}

void InfiniteScroll::Update() {
    if (rows_.empty()) return;
    const float s = itemScale();
    if (s <= 0) return;
    if (!IsReverse) {
        while (anchoredPosition() - diffPreFramePosition_ < -2 * s) {
            diffPreFramePosition_ -= s;
            MoveForward();
        }
        while (anchoredPosition() - diffPreFramePosition_ > -s) {
            diffPreFramePosition_ += s;
            MoveBack();
        }
    } else {
        while (anchoredPosition() - diffPreFramePosition_ < s) {
            diffPreFramePosition_ -= s;
            MoveBack();
        }
        while (anchoredPosition() - diffPreFramePosition_ > 2 * s) {
            diffPreFramePosition_ += s;
            MoveForward();
        }
    }
}
