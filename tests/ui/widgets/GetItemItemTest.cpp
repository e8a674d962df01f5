/*
 * Drives one reward cell with items of different kinds and compares the picture, the background
 * and the amount it shows. The fixture puts its own two named textures into the cell, so a
 * background can be checked by name. A null item has to switch the cell off. The tap test runs the
 * other way: a touch on the cell's button has to end in the probe popup, which notes the id it was
 * fed in the journal.
 */
#include "WidgetTestSupport.h"

#include "ui/widgets/GetItemItem.h"

using namespace uitest;
using namespace widgettest;

namespace {

class ExplainProbe : public ProbePopup, public ui::feed::ItemExplainPopup {
public:
    using ProbePopup::ProbePopup;
    void SetInfo(const std::string& m_id) override { Feed(m_id); }
};

class GetItemItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterProbe<ExplainProbe>(Define::Popup::ItemExplain, &journal);
        MakeMenuScreen();
        // Panels is looked up by name and dereferenced at once, so the menu screen has to be made
        // before this line.
        cell = GetItemItem::Build(engine::RectTransform::Create("Row", engine::GameObject::Find("Panels")->transform()));
        cell->_Texture_None = std::make_shared<engine::Texture2D>(1, 1);
        cell->_Texture_None->SetName("none");
        cell->_Texture_Ar = std::make_shared<engine::Texture2D>(1, 1);
        cell->_Texture_Ar->SetName("armory back");
    }

    // Members are destroyed in reverse order, so the harness goes first and the journal, whose
    // address the probe registration holds, goes last.
    Journal journal;
    ItemWorld world;
    engine::testing::Harness h;
    GetItemItem* cell = nullptr;
};

TEST_F(GetItemItemTest, ShowsTheRewardByItsKind) {
    const struct {
        int type;
        const char* id;
        int ea;
        const char* item;  // the item picture; for a commander the commander picture
        bool character;
        const char* background;
        const char* amount;  // null: hidden
    } cases[] = {
        {1, "sc0001", 12000, "sc0001", false, "", "12,000"},
        {2, "ch0012", 1, "char_icon_12_1", true, "", nullptr},
        {2, "ch1012", 3, "char_icon_1012_1", true, "", "3"},
        {3, "ar5001", 2, "ar5001_icon", false, "armory back", "2"},
        {3, "ar0100", 1, "ar0100_icon", false, "armory back", nullptr},
        {5, "bp0001", 4, "bp_icon_navy", false, "", "4"},
        {6, "md0002", 1, "md0002", false, "none", nullptr},
        {100, "pz0003", 1, "pz_3", false, "none", nullptr},
    };
    for (const auto& c : cases) {
        // Cleared for each row, so that the "armory back" left by ar0100 cannot be taken for the
        // background of bp0001.
        cell->_Image_Background->SetTexture(nullptr);
        const MailPopupItem item{c.type, c.id, c.ea};
        cell->SetInfo(&item);
        EXPECT_TRUE(cell->_This->activeSelf()) << c.id;
        EXPECT_EQ(cell->item_id, c.id);
        EXPECT_EQ(Active(cell->_Image_Char), c.character) << c.id;
        EXPECT_EQ(TextureName(c.character ? cell->_Image_Char : cell->_Image_Item), c.item) << c.id;
        EXPECT_EQ(TextureName(cell->_Image_Background), c.background) << c.id;
        // A quantity of 1 is expected to hide the amount, while 3 shows as "3" and 12000 gets its
        // thousands separator.
        EXPECT_EQ(Active(cell->_Text_Amount), c.amount != nullptr) << c.id;
        if (c.amount) {
            EXPECT_EQ(cell->_Text_Amount->text(), c.amount) << c.id;
        }
    }
    // The 4 was written for bp0001; the two rows after it have a quantity of 1 and only hide the
    // text.
    EXPECT_EQ(cell->_Text_Amount->text(), "4") << "a hidden amount keeps its text";

    cell->SetInfo(nullptr);
    EXPECT_FALSE(cell->_This->activeSelf());
}

TEST_F(GetItemItemTest, ATapExplainsTheItem) {
    engine::testing::UiDriver driver(h);
    const MailPopupItem item{6, "md0002", 1};
    cell->SetInfo(&item);
    h.Step();
    ASSERT_TRUE(driver.Tap(cell->_Button));
    EXPECT_EQ(journal.Count("ItemExplainPopup feed md0002"), 1);
}

}  // namespace
