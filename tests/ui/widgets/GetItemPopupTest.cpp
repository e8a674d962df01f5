// The reward row: layout by count, the icon per data kind, the hold that shows the detail box,
// and the lists it must survive (too long, empty, of a kind it has no icon for).
#include "WidgetTestSupport.h"

#include "engine/ui/Input.h"
#include "ui/widgets/GetItemPopup.h"
#include "ui/widgets/ItemDetail.h"

using namespace uitest;
using namespace widgettest;

namespace {

// Builds n rows of the same material whose amounts count up from 1234. The amount therefore tells
// which row an icon was filled from: row 0 shows "1,234" and row 5 "1,239". With n = 0 the list is
// empty.
ui::feed::Rows<UserMatInven_Info> Materials(int n) {
    ui::feed::Rows<UserMatInven_Info> rows;
    for (int i = 0; i < n; ++i) {
        auto row = std::make_shared<UserMatInven_Info>();
        row->material_id = "sc0001";
        row->ea = 1234 + i;
        rows.push_back(row);
    }
    return rows;
}

class GetItemPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterReal<GetItemPopup>();
        m = MakeMenuScreen().popups;
    }
    // Reads the popup from the manager's table, indexed by the popup kind. The result is null
    // while no object sits in that entry, so the tests open a list before they use it.
    GetItemPopup* Popup() {
        engine::GameObject* o = m->Popups[static_cast<size_t>(Define::Popup::GetItem)].Get();
        return o ? o->GetComponent<GetItemPopup>() : nullptr;
    }
    std::vector<bool> Shown() {
        std::vector<bool> out;
        for (auto* slot : Popup()->widgets._MatHolder) out.push_back(slot->gameObject()->activeSelf());
        return out;
    }
    // Counts the icon handles that still point to an object; a handle tests false once its icon is
    // destroyed.
    int LiveIcons() {
        int n = 0;
        for (auto& icon : Popup()->_ItemIcon) n += icon ? 1 : 0;
        return n;
    }

    ItemWorld world;
    engine::testing::Harness h;
    PopupManager* m = nullptr;
};

TEST_F(GetItemPopupTest, ThreeMaterialsSitCentredInTheFirstThreeSlots) {
    m->OpenDecomposeResult(Materials(3));
    GetItemPopup* p = Popup();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false, false, false}));

    auto* icon = dynamic_cast<MaterialIcon*>(p->_ItemIcon[0].Get());
    ASSERT_NE(icon, nullptr);
    const float w = icon->gameObject()->GetComponent<engine::RectTransform>()->rect().width;
    const float W = p->widgets._Center->rect().width;
    const float s = p->_Space;
    // Slots stand one icon width plus one space apart. With W = 600, w = 100 and s = 10 the first
    // is expected at 300 - 2 * 60 = 180, the next two at 290 and 400.
    EXPECT_FLOAT_EQ(p->widgets._MatHolder[0]->anchoredPosition().x, W * 0.5f - 2 * (w * 0.5f + s));
    EXPECT_FLOAT_EQ(p->widgets._MatHolder[1]->anchoredPosition().x - p->widgets._MatHolder[0]->anchoredPosition().x, w + s);
    EXPECT_FLOAT_EQ(p->widgets._MatHolder[2]->anchoredPosition().x - p->widgets._MatHolder[1]->anchoredPosition().x, w + s);

    EXPECT_EQ(TextureName(icon->_ImageIcon), "sc0001");
    EXPECT_EQ(icon->_TextCount->text(), "1,234");
    EXPECT_EQ(icon->m_id, "sc0001");
    EXPECT_EQ(dynamic_cast<MaterialIcon*>(p->_ItemIcon[2].Get())->_TextCount->text(), "1,236");
}

TEST_F(GetItemPopupTest, BlueprintsGetTheIconOfTheMadeArmorysBranch) {
    // A copy of the store's first blueprint, so the list handed to the popup does not share the
    // row object with the store.
    auto bp = std::make_shared<Blueprint_Info>(*world.store.List_Blueprint[0]);
    m->OpenDecomposeResult(ui::feed::Rows<Blueprint_Info>{bp});
    auto* icon = dynamic_cast<BlueprintIcon*>(Popup()->_ItemIcon[0].Get());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(TextureName(icon->_ImageIcon), "bp_icon_navy");
    EXPECT_EQ(icon->m_id, "bp0001");
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false, false, false}));
}

TEST_F(GetItemPopupTest, ListsTooLongEmptyOrWithoutAnIconShowAtMostSixOrNothing) {
    // Eight rows meet six slots. The last slot shows 1234 + 5, so the first six rows are used and
    // the other two dropped.
    m->OpenDecomposeResult(Materials(8));
    EXPECT_EQ(Shown(), std::vector<bool>(6, true));
    EXPECT_EQ(dynamic_cast<MaterialIcon*>(Popup()->_ItemIcon[5].Get())->_TextCount->text(), "1,239");

    // The popup was not closed in between, so the empty list also has to hide the six slots that
    // the previous list had switched on.
    m->OpenDecomposeResult(Materials(0));
    EXPECT_EQ(Shown(), std::vector<bool>(6, false));

    // A popup whose templates know no materials.
    GetItemPopup* p = Popup();
    // Changes the live popup, so the check depends on the next open using this same instance
    // again.
    p->widgets._ItemPrefab.erase(p->widgets._ItemPrefab.begin());
    m->OpenDecomposeResult(Materials(2));
    EXPECT_EQ(Shown(), std::vector<bool>(6, false));
    // The icons are counted only after a frame has run, which leaves time for pending destruction.
    h.Step();
    EXPECT_EQ(LiveIcons(), 0);
}

TEST_F(GetItemPopupTest, HoldingAnIconShowsItsDetailUntilReleaseAndAShortPressShowsNone) {
    m->OpenDecomposeResult(Materials(2));
    Settle(h);
    GetItemPopup* p = Popup();
    const engine::Vec2 at = engine::testing::UiDriver::CenterOf(p->_ItemIcon[1]->gameObject());
    // Makes sure the point really hits the second icon; if something covered it, the touches below
    // would prove nothing.
    ASSERT_EQ(engine::testing::UiDriver::TargetAt(at), p->_ItemIcon[1]->gameObject());
    engine::GameObject* box = p->itemDetail->_Parent->gameObject();

    // The press ends after 0.2 s, but the clock runs 0.5 s further. A timer that survived the
    // release would pass the delay in that time and show the box.
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
    h.StepSeconds(0.2);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
    h.StepSeconds(0.5);
    EXPECT_FALSE(box->activeSelf()) << "released before the delay";

    engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
    // Together with the short press above, this places the delay between 0.2 s and about 0.35 s.
    h.StepSeconds(0.35);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(p->itemDetail->_Text_Name->text(), "강철");
    EXPECT_EQ(p->itemDetail->_Text_Content->text(), "단단한 강철");
    // The box sits right of and above the icon, and both offsets are taken from its width. The
    // parent's scale turns them into world units: a width of 400 at scale 0.5 gives 20 to the
    // right and 70 up.
    const float bw = p->itemDetail->_Parent->rect().width;
    const engine::Vec3 iconAt = p->_ItemIcon[1]->transform()->position();
    const engine::Vec3 boxAt = p->itemDetail->_Parent->position();
    const engine::Vec3 scale = p->itemDetail->_Parent->parent()->lossyScale();
    EXPECT_NEAR(boxAt.x, iconAt.x + 0.1f * bw * scale.x, 0.01f);
    EXPECT_NEAR(boxAt.y, iconAt.y + 0.35f * bw * scale.y, 0.01f);
    h.StepSeconds(1.0);
    EXPECT_TRUE(box->activeSelf()) << "shown for as long as it is held";
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
    // One frame after the release is enough; the box must not linger.
    h.Step();
    EXPECT_FALSE(box->activeSelf());
}

TEST_F(GetItemPopupTest, ANewListOrClosingDestroysTheIcons) {
    m->OpenDecomposeResult(Materials(3));
    // Three materials were listed, yet the hidden slots hold an icon too.
    EXPECT_EQ(LiveIcons(), GetItemPopup::kSlots) << "a copy in every slot";
    // Copied by value, because the next list overwrites the popup's own handles and the old ones
    // would be out of reach.
    const auto made = Popup()->_ItemIcon;
    m->OpenDecomposeResult(Materials(1));
    h.Step();
    for (const auto& icon : made) EXPECT_FALSE(icon) << "a new list replaces the icons";

    const auto second = Popup()->_ItemIcon;
    // Closing has to clean up as a new list does, here for the icons of the one-material list.
    Popup()->OKClick();
    h.Step();
    EXPECT_TRUE(m->Stack_Popup.empty());
    for (const auto& icon : second) EXPECT_FALSE(icon);
}

}  // namespace
