#pragma once
// Shared fixture parts of the recycling list tests.
#include "ui/BaseListItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <string>

namespace listtest {

// Remembers the last index it was filled for.
class ShownCell : public BaseListItem {
public:
    int shown = -100;
    void UpdateItem(int count) override { shown = count; }
};

// What every list test holds on to.
template <class List, class Controller>
class ListFixture : public ::testing::Test {
protected:
    engine::testing::Harness h;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* view = nullptr;
    List* list = nullptr;
    Controller* ctrl = nullptr;
};

// A size.x × size.y view on a fresh canvas; its scroll view moves only when a test moves the content.
inline engine::ScrollRect* MakeListView(engine::Vec2 size) {
    engine::RectTransform* canvas = engine::RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<engine::Canvas>();
    engine::RectTransform* viewport = engine::RectTransform::Create("view", canvas);
    viewport->SetSizeDelta(size);
    auto* view = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    view->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    view->SetInertia(false);
    return view;
}

// Registers `name` as a size.x × size.y cell carrying a ShownCell.
inline void RegisterShownCell(const std::string& name, engine::Vec2 size) {
    engine::Templates::Register(name, [size](engine::Transform* parent) {
        engine::RectTransform* r = engine::RectTransform::Create("cell", parent);
        r->SetSizeDelta(size);
        r->gameObject()->AddComponent<ShownCell>();
        return r->gameObject();
    });
}

}  // namespace listtest
