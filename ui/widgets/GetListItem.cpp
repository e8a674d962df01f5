/*
 * Builds a row of four reward cells and fills them from a list, handing null to each cell that has
 * no item.
 */
#include "ui/widgets/GetListItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/GetItemItem.h"
#include "ui/widgets/WidgetTemplates.h"

#include <optional>

GetListItem* GetListItem::Build(engine::Transform* parent) {
    engine::RectTransform* root = ui::look::Group(parent, kTemplate, {0, 0}, {540, 130});
    auto* row = root->gameObject()->AddComponent<GetListItem>();
    row->_This = root->gameObject();
    for (int i = 0; i < kCells; ++i) {
        GetItemItem* cell = GetItemItem::Build(root);
        // Cell centres lie 130 apart and symmetric about the middle of the row: -195, -65, 65 and
        // 195.
        cell->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            {-195.0f + 130.0f * static_cast<float>(i), 0});
        row->_GetItem[static_cast<size_t>(i)] = cell;
    }
    return row;
}

void GetListItem::SetInfo(const std::vector<MailPopupItem>& items) {
    // The row's own copy, padded with empty cells.
    std::array<std::optional<MailPopupItem>, kCells> cells{};
    for (size_t i = 0; i < cells.size() && i < items.size(); ++i) cells[i] = items[i];
    for (size_t i = 0; i < cells.size(); ++i) {
        // Every cell is set on each call, so nothing from an earlier list remains. The pointer
        // refers to the local array and is valid only during the call.
        if (_GetItem[i]) _GetItem[i]->SetInfo(cells[i] ? &*cells[i] : nullptr);
    }
}
