#pragma once
// A row of four reward cells.
#include "engine/core/Behaviour.h"
#include "ui/MailPopupItem.h"

#include <array>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GetItemItem;

class GetListItem : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "GetListItem";
    static constexpr int kCells = 4;
    static GetListItem* Build(engine::Transform* parent);

    engine::GameObject* _This = nullptr;
    std::array<GetItemItem*, kCells> _GetItem{};

    // Cells past the items are hidden; items past the fourth are left out. The caller's list is
    // not touched.
    void SetInfo(const std::vector<MailPopupItem>& items);
};
