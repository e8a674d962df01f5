/*
 * Checks how a scroll view with a fixed cell interval spreads a pool of cells over its rows.
 * LabelView exposes the base class's protected steps, and LabelCell records what the view hands
 * it, so tests can compare labels and positions by data index. A row i lies at cellOffset + (i -
 * position) * cellInterval, and cells outside 0 to 1 or without a row are hidden.
 */
#include "ui/widgets/FixedFancyScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Shared {
    int selected = -1;
};

class LabelCell : public FixedFancyScrollViewCell<std::string, Shared> {
public:
    Shared* context = nullptr;
    std::string label;
    // Starts outside the visible 0 to 1 range, so a cell that was never placed can be told from
    // one placed at 0.
    float position = -1;
    void SetContext(Shared* c) override { context = c; }
    void UpdateContent(const std::string& row) override { label = row; }
    void UpdatePosition(float p) override { position = p; }
};

class LabelView : public FixedFancyScrollView<std::string, Shared> {
public:
    Shared shared;
    // The context is set before the data, so it is in place by the time UpdateContents fills the
    // cells.
    void Show(std::vector<std::string> rows) {
        SetContext(&shared);
        SetCellData(std::move(rows));
        UpdateContents();
    }
    void MoveTo(float position) { UpdatePosition(position); }
};

// Five cells fit between 0 and 1 at an interval of 0.25; the named row sits at 0.5.
class CellView : public ::testing::Test {
protected:
    // Declared before the harness and so destroyed after it; the listener that writes here never
    // outlives the vector.
    std::vector<float> stream;
    engine::testing::Harness h;
    LabelView* view = nullptr;

    void SetUp() override {
        // The view asks for its cells by this name, so the template is registered before
        // SetCellTemplate and the first Show.
        Templates::Register("LabelCell", [](Transform* parent) {
            GameObject* go = GameObject::Create("cell", parent);
            go->AddComponent<LabelCell>();
            return go;
        });
        view = GameObject::Create("view")->AddComponent<LabelView>();
        view->SetCellTemplate("LabelCell");
        view->cellInterval = 0.25f;
        view->cellOffset = 0.5f;
        view->UpdatePostionIndex.AddListener([this](float p) { stream.push_back(p); });
    }

    LabelCell* Cell(int slot) const { return static_cast<LabelCell*>(view->CellAt(slot)); }
    // Visible cells by data index: their label and their position.
    std::map<int, std::pair<std::string, float>> Visible() const {
        // Keyed by data index, so the entries come out in row order whatever slot holds them, and
        // two cells with the same index would count once.
        std::map<int, std::pair<std::string, float>> out;
        for (int i = 0; i < view->cellCount(); ++i) {
            LabelCell* c = Cell(i);
            if (c->gameObject()->activeSelf()) out[c->DataIndex()] = {c->label, c->position};
        }
        return out;
    }
};

TEST_F(CellView, RowsOutsideTheDataHideWithoutLoop) {
    view->Show({"a", "b", "c"});
    h.Step();  // the first frame's layout places the cells the data pass made visible
    view->MoveTo(1);
    using V = std::map<int, std::pair<std::string, float>>;
    // Row 0 sits at 0.5 + (0 - 1) * 0.25 = 0.25. The slots for rows -1 and 3 exist in the pool of
    // five but have no data, so they are hidden.
    EXPECT_EQ(Visible(), (V{{0, {"a", 0.25f}}, {1, {"b", 0.5f}}, {2, {"c", 0.75f}}}));
    EXPECT_EQ(view->cellCount(), 5);
    EXPECT_EQ(Cell(0)->context, &view->shared);
    EXPECT_EQ(stream.back(), 1.0f);
    EXPECT_FLOAT_EQ(view->currentPosition(), 1);
}

TEST_F(CellView, LoopWrapsBothWaysAndAnEmptyLoopHidesEverything) {
    view->loop = true;
    view->Show({"a", "b", "c"});
    view->MoveTo(0);
    // Data indices -2..2 wrap to rows 1, 2, 0, 1, 2.
    std::vector<std::string> labels;
    // A slot is the data index modulo the five cells, so indices -2 and -1 live in slots 3 and 4.
    // Listing the slots this way reads the labels from left to right.
    for (int slot : {3, 4, 0, 1, 2}) {
        ASSERT_TRUE(Cell(slot)->gameObject()->activeSelf());
        labels.push_back(Cell(slot)->label);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"b", "c", "a", "b", "c"}));
    EXPECT_FLOAT_EQ(Cell(0)->position, 0.5f);
    EXPECT_FLOAT_EQ(Cell(3)->position, 0.0f);

    // With no rows there is nothing to wrap to, so looping must not keep cells visible.
    view->Show({});
    EXPECT_TRUE(Visible().empty());
}

TEST_F(CellView, AnEditedIntervalRelaysOutAndTheSurplusPoolHides) {
    view->cellInterval = 0.1f;
    view->Show({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"});
    // At an interval of 0.1 rows 0 to 10 lie between 0 and 1, which takes 11 cells; the twelfth
    // row falls outside.
    view->MoveTo(5);
    EXPECT_EQ(view->cellCount(), 11);
    h.Step();
    EXPECT_EQ(Visible().size(), 11u);

    const size_t before = stream.size();
    // Only the field changes; the next frame has to notice it. Rows 3 to 7 now fit, so five cells
    // show and the other six stay in the pool, hidden.
    view->cellInterval = 0.25f;
    h.Step();
    EXPECT_EQ(stream.size(), before + 1);
    EXPECT_EQ(view->cellCount(), 11);
    const auto shown = Visible();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown.begin()->first, 3);
    EXPECT_FLOAT_EQ(shown.at(5).second, 0.5f);
    // A frame without a change lays nothing out again, so no further position is reported.
    h.Step();
    EXPECT_EQ(stream.size(), before + 1);
}

}  // namespace
