/*
 * Checks that the component applies its layer name and order to the renderer beside it when a
 * frame runs, not when the fields are set.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "ui/widgets/Sort.h"

namespace {

TEST(SortTest, PutsItsRendererOnTheLayerAtItsFirstUpdate) {
    engine::testing::Harness h;
    // The layer is defined before the component names it.
    engine::SortingLayer::SetLayers({"Default", "Effect"});
    engine::GameObject* spark = engine::GameObject::Create("Spark");
    auto* renderer = spark->AddComponent<engine::SpriteRenderer>();
    auto* sort = spark->AddComponent<Sort>();
    sort->_SortingLayer = "Effect";
    sort->_OrderInLayer = 7;
    EXPECT_EQ(renderer->sortingLayerName(), "Default");
    h.Step();
    EXPECT_EQ(renderer->sortingLayerName(), "Effect");
    EXPECT_EQ(renderer->sortingOrder, 7);

    // This object has no renderer at all, so the update must cope with finding none.
    engine::GameObject::Create("Bare")->AddComponent<Sort>();
    h.Step();  // nothing to sort: no crash, nothing changes
}

}  // namespace
