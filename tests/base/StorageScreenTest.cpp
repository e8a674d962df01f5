// The storage screen on the sample game against the recorded server, on the stepped clock: the
// depot grid and its filters, the sale, and the mix from the chooser to the new inventory.
#include "engine/ui/Button.h"
#include "base/BaseMixBoard.h"
#include "base/MaterialInvenPopup.h"
#include "base/MixBoard.h"
#include "base/SellItemPopup.h"
#include "base/StoragePanel.h"
#include "base/StorageScrollCon.h"

#include "armory/ArmoryScreens.h"
#include "commanders/CommanderScreens.h"
#include "tests/net/NetTestSupport.h"
#include "tests/ui/SampleMenuTest.h"
#include "ui/ButtonAlert.h"
#include "ui/MainPanel.h"
#include "ui/PanelManager.h"
#include "ui/PopupManager.h"
#include "ui/widgets/WidgetTemplates.h"
#include "engine/core/Service.h"

#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using menutest::Field;

// Shared setup for the depot tests. Each test goes in through the home button with Open(), then
// reads the grid's _ListItem, the widget texts and the rows of Store() directly. Taps and
// selections take effect over stepped frames, so a test steps the clock before it checks what they
// changed.
class StorageScreen : public menutest::SampleMenuTest {
protected:
    // The templates have to be registered before a test opens the screens built from them: the
    // depot panel, the sale popup, the material popup and the question and alert boxes.
    void RegisterScreens() override {
        ui::RegisterWidgetPopupTemplates();
        commanders::RegisterTemplates();
        armory::RegisterTemplates();
        StoragePanel::RegisterTemplate();
        SellItemPopup::RegisterTemplate();
        MaterialInvenPopup::RegisterTemplate();
    }

    // The cast gives null when the panel that came up is of another type or none came up, so each
    // test asserts the result before using it.
    StoragePanel* Open() {
        return dynamic_cast<StoragePanel*>(OpenFromHome(&MainPanel::Widgets::_Button_Storage, Define::Panel::Strorage));
    }
    StorageScrollCon& Grid(StoragePanel* p) { return *p->widgets._Controller; }

    // An empty cell is a null entry in _ListItem. It is written as "-", so the padding can be
    // compared together with the ids.
    static std::vector<std::string> Cells(const StorageScrollCon& grid) {
        std::vector<std::string> ids;
        for (const auto& item : grid._ListItem) ids.push_back(item ? item->_ID : "-");
        return ids;
    }
    // With fewer than n cells, resize fills up with empty strings. A short grid then fails the
    // comparison instead of being read past its end.
    static std::vector<std::string> Firsts(const StorageScrollCon& grid, size_t n) {
        std::vector<std::string> ids = Cells(grid);
        ids.resize(n);
        return ids;
    }
    // Selects through the grid itself, not by a tap, so it also reaches a cell that is out of
    // view. The first cell with the id wins when several share it. A missing id marks the test as
    // failed but does not stop it.
    void SelectItem(StorageScrollCon& grid, const std::string& id) {
        for (const auto& item : grid._ListItem)
            if (item && item->_ID == id) {
                grid.Select(item);
                w->h.StepFrames(2);
                return;
            }
        ADD_FAILURE() << "no cell of " << id;
    }
    // Gives -1 when the store has no row for the material, which keeps that case apart from a row
    // whose count is 0.
    int Owned(const char* id) {
        for (const auto& m : Store().List_User_Material)
            if (m && m->material_id == id) return m->ea;
        return -1;
    }
};

TEST_F(StorageScreen, HomeButtonReloadsMaterialsThenShowsTheDepot) {
    StoragePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Routes().front(), "user/user_material_inven_info");
    StorageScrollCon& grid = Grid(panel);
    // Medals in store order, materials by tier, blueprints by grade, then empty cells up to 24.
    ASSERT_EQ(grid._ListItem.size(), 24u);
    // The ninth entry is already padding: 3 medals, 2 materials and 3 blueprints fill the first 8
    // cells.
    EXPECT_EQ(Firsts(grid, 9), (std::vector<std::string>{"md0001", "md0002", "md0003", "sc1001", "sc2001", "bp0001",
                                                          "bp0003", "bp0005", "-"}));
    EXPECT_FALSE(grid.widgets._ScrollRect->enabled());
    // The counter counts items and not cells, so it reads 8 although the grid holds 24.
    EXPECT_EQ(grid.widgets._TextAmount->text(), "8/100");
    EXPECT_TRUE(grid.widgets._Button_SlotAdd->gameObject()->activeSelf());
    // Nothing is selected yet, and the sale needs a selected item.
    EXPECT_FALSE(grid.widgets._Button_Sell->interactable());

    ASSERT_TRUE(d->Tap(grid.widgets._ToggleMedal));
    w->h.StepFrames(2);
    // The filter leaves the 3 medals and pads the rest, so the grid keeps its 24 cells while the
    // counter drops from 8 to 3.
    EXPECT_EQ(Firsts(grid, 4), (std::vector<std::string>{"md0001", "md0002", "md0003", "-"}));
    EXPECT_EQ(grid._ListItem.size(), 24u);
    EXPECT_EQ(grid.widgets._TextAmount->text(), "3/100");
    // The button that adds slots was shown with the whole depot and is hidden under the medal
    // filter.
    EXPECT_FALSE(grid.widgets._Button_SlotAdd->gameObject()->activeSelf());
}

TEST_F(StorageScreen, SellingThreeSendsTheFieldsInOrderAndAddsWhatTheServerGrants) {
    StoragePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    StorageScrollCon& grid = Grid(panel);
    SelectItem(grid, "sc1001");
    ASSERT_TRUE(grid.widgets._Button_Sell->interactable());
    // Read before the sale, so the check below is on the difference and does not depend on the
    // sample's starting money.
    const int64_t money = Store().User->money;
    ASSERT_TRUE(d->Tap(panel->widgets._Button_Sell));
    w->h.StepFrames(2);
    auto* popup = Top<SellItemPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->widgets._TextCount->text(), "1");
    // The count starts at 1, so two taps make 3. The total of 150 then means 50 for each piece.
    ASSERT_TRUE(d->Tap(popup->widgets._ButtonRight));
    ASSERT_TRUE(d->Tap(popup->widgets._ButtonRight));
    EXPECT_EQ(popup->widgets._TextCount->text(), "3");
    EXPECT_EQ(popup->widgets._TextMoney->text(), "150");
    // Drops the requests made while opening the screen, so what is recorded from here on comes
    // from the sale.
    rs.ClearRequests();
    ASSERT_TRUE(d->Tap(popup->widgets._ButtonOK));
    Settle();
    const auto sent = nettest::RequestsTo(rs, "game/item_sell");
    ASSERT_EQ(sent.size(), 1u);
    std::vector<std::string> names;
    for (const auto& [name, value] : sent[0].fields) names.push_back(name);
    // Comparing vectors checks the order of the fields as well as their names. A reordered request
    // fails here even when its values are right.
    EXPECT_EQ(names, (std::vector<std::string>{"user_id", "m_type", "m_id", "m_ea", "session_id"}));
    EXPECT_EQ(Field(sent[0], "m_type"), "1");
    EXPECT_EQ(Field(sent[0], "m_ea"), "3");
    EXPECT_EQ(Store().User->money, money + 150);
    // The stack keeps its row with the reduced count; a row that had been removed would read -1.
    EXPECT_EQ(Owned("sc1001"), 7);
    EXPECT_EQ(AlertText(), Key("판매완료"));
    // The sale also clears the selection, so the grid no longer points at the item just sold.
    EXPECT_EQ(grid._SelectItemInfo(), nullptr);
}

TEST_F(StorageScreen, AMedalSellsOneBySeqAndAnEquippedOneCannotBeSold) {
    StoragePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    StorageScrollCon& grid = Grid(panel);
    // Set after the grid was built, so the sell button has to follow the medal's state at the
    // moment it is selected.
    Store().List_User_Medal[1]->equip_state = 1;
    SelectItem(grid, "md0002");
    EXPECT_FALSE(grid.widgets._Button_Sell->interactable());
    SelectItem(grid, "md0001");
    ASSERT_TRUE(grid.widgets._Button_Sell->interactable());
    ASSERT_TRUE(d->Tap(panel->widgets._Button_Sell));
    w->h.StepFrames(2);
    auto* popup = Top<SellItemPopup>();
    ASSERT_NE(popup, nullptr);
    // A medal is a single piece and not a stack, so the count cannot be raised above 1.
    EXPECT_FALSE(popup->widgets._ButtonRight->interactable());
    rs.ClearRequests();
    ASSERT_TRUE(d->Tap(popup->widgets._ButtonOK));
    Settle();
    const auto sent = nettest::RequestsTo(rs, "game/item_sell");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Field(sent[0], "m_type"), "2");
    // For a medal, m_id carries the seq of the owned piece and not "md0001", since several medals
    // can share one medal id. The material sale above sends type 1, a medal type 2.
    EXPECT_EQ(Field(sent[0], "m_id"), "2000190");
    EXPECT_EQ(Field(sent[0], "m_ea"), "1");
    ASSERT_EQ(Store().List_User_Medal.size(), 2u);
    // The list went from 3 rows to 2 and now starts with the next seq, which shows that the row
    // removed was the one sold.
    EXPECT_EQ(Store().List_User_Medal[0]->seq, 2000191);
}

TEST_F(StorageScreen, MixAsksTheLastQuestionBlocksInputWhileChargingAndTakesTheServersCounts) {
    StoragePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(d->Tap(panel->widgets._ButtonMix));
    // Half a second lets the boards finish sliding in before they are tapped.
    w->h.StepSeconds(0.5);
    BaseMixBoard* chooser = panel->widgets._BaseMixBoard;
    MixBoard* board = panel->widgets._MixBoard;
    ASSERT_TRUE(chooser->gameObject()->activeInHierarchy());
    ASSERT_TRUE(board->gameObject()->activeInHierarchy());
    EXPECT_FALSE(panel->widgets._BottomBoard->activeSelf());
    // The first second-tier material is chosen when the chooser shows.
    ASSERT_NE(board->m_MixInfo, nullptr);
    EXPECT_EQ(board->m_MixInfo->mix_m_id, "sc1004");

    ASSERT_TRUE(d->Tap(chooser->widgets._Toggle_Third));
    w->h.StepFrames(2);
    ASSERT_TRUE(d->Tap(chooser->_ThirdIcon[1]->widgets._Button));  // sc2002: 3 × sc2001 and 5 × sc1001
    w->h.StepFrames(2);
    ASSERT_NE(board->m_MixInfo, nullptr);
    ASSERT_EQ(board->m_MixInfo->mix_m_id, "sc2002");
    // The text is owned over needed: 5 of sc2001 in the store against the 3 that the recipe takes.
    EXPECT_EQ(board->widgets._Material[0]->_Text_Count->text(), "5/3");
    EXPECT_TRUE(board->widgets._ButtonTryCraft->interactable());

    ASSERT_TRUE(d->Tap(board->widgets._ButtonTryCraft));
    w->h.StepFrames(2);
    auto* popup = Top<SellItemPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(d->Tap(popup->widgets._ButtonOK));
    w->h.StepFrames(2);
    EXPECT_EQ(YesNoText(), Key("사용된 재료 경고"));
    // Refusing the last question returns to the same popup and sends nothing, so the player can
    // still confirm or leave.
    Answer(false);
    EXPECT_EQ(Top<SellItemPopup>(), popup);
    EXPECT_TRUE(nettest::RequestsTo(rs, "game/material_mix").empty());

    // The refusal ended that question, so OK has to be tapped again to bring it back before it is
    // accepted.
    ASSERT_TRUE(d->Tap(popup->widgets._ButtonOK));
    w->h.StepFrames(2);
    const int64_t money = Store().User->money;
    Answer(true);
    // Two waits in order: first the request has to go out, then the charge has to start and switch
    // the input off. Timing from a fixed moment would depend on how long the answer takes.
    ASSERT_TRUE(w->h.RunUntil([&] { return !nettest::RequestsTo(rs, "game/material_mix").empty(); }, 5, "the mix"));
    ASSERT_TRUE(w->h.RunUntil([] { return !InputOn(); }, 5, "the charge"));
    // The block lasts for the fill and the flash together. The checks lie 0.1 seconds before that
    // end and 0.1 after it, so a block that is clearly too short or too long fails one of them.
    const float charge = board->widgets._MixEffect->_FillSpeed + StorageMixEffect::kFlashSeconds;
    w->h.StepSeconds(charge - 0.1);
    EXPECT_FALSE(InputOn());
    w->h.StepSeconds(0.2);
    EXPECT_TRUE(InputOn());
    w->h.StepFrames(2);
    EXPECT_EQ(AlertText(), Key("조합 완료"));
    // The mix costs 1000, and the counts below have changed by its inputs and its result.
    EXPECT_EQ(Store().User->money, money - 1000);
    EXPECT_EQ(Owned("sc1001"), 5);
    EXPECT_EQ(Owned("sc2002"), 1);
    // The board is redrawn after the mix: 5 less the 3 used leaves 2, which is under the 3 needed,
    // so crafting is switched off without choosing the recipe again.
    EXPECT_EQ(board->widgets._Material[0]->_Text_Count->text(), "2/3");
    EXPECT_FALSE(board->widgets._ButtonTryCraft->interactable());

    // Back in the mix returns to the depot, not home.
    ASSERT_TRUE(d->Tap(PopupManager::Instance->_Obj_Alert->GetComponentInChildren<engine::Button>()));
    w->h.StepFrames(2);
    // The alert had to be closed first, as it was still up over the panel. Back then changes the
    // panel's own state while the current panel stays the same.
    ASSERT_TRUE(d->Tap(panel->widgets._ButtonBack));
    w->h.StepSeconds(0.5);
    EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Strorage));
    EXPECT_EQ(panel->_State(), StoragePanel::STATE::storage);
    EXPECT_TRUE(panel->widgets._BottomBoard->activeSelf());
}

TEST_F(StorageScreen, TheChargeGivesTheInputBackWhenTornDownMidway) {
    StoragePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(d->Tap(panel->widgets._ButtonMix));
    w->h.StepSeconds(0.5);
    StorageMixEffect* effect = panel->widgets._MixBoard->widgets._MixEffect;
    // Started directly, without a mix request, so the charge alone is what holds the input.
    effect->Play();
    w->h.StepFrames(2);
    ASSERT_FALSE(InputOn());
    // Leaving the mix hides the recipe board after its slide, halfway through the charge.
    panel->OnBackClick();
    w->h.StepSeconds(0.5);
    EXPECT_FALSE(panel->widgets._MixBoard->gameObject()->activeInHierarchy());
    // The effect has to give the input back when it is hidden early. If it did so just at the end
    // of the charge, the screen would stay dead after leaving.
    EXPECT_TRUE(InputOn());
}

TEST_F(StorageScreen, MaterialPopupShowsSeparatedCountsAndTheDetailOnlyAfterHalfASecond) {
    StoragePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    rs.ClearRequests();
    ASSERT_TRUE(d->Tap(panel->widgets._ButtonMaterial));
    Settle();
    // Comparing the whole list shows that opening the popup reloads the materials once and asks
    // for nothing else.
    EXPECT_EQ(Routes(), (std::vector<std::string>{"user/user_material_inven_info"}));
    auto* popup = Top<MaterialInvenPopup>();
    ASSERT_NE(popup, nullptr);
    int shown = 0;
    // Cells without data are counted as empty, so this is the number of materials drawn and not
    // the number of cell objects.
    for (MaterialScollItem* cell : popup->gameObject()->GetComponentsInChildren<MaterialScollItem>())
        shown += cell->_ItemData != nullptr;
    EXPECT_EQ(shown, 2);
    // A big stack, and a row the server sent first although its id sorts last.
    Store().List_User_Material[0]->ea = 12345;
    // With a count of 0 this row also shows that the popup lists a material that has run out. It
    // is added last in the store and has to come out first.
    auto late = engine::MakeRef<UserMatInven_Info>();
    late->material_id = "sc0001";
    late->ea = 0;
    Store().List_User_Material.push_back(late);
    // The store was changed behind the popup's back, so the list is rebuilt by hand.
    popup->SetList();
    w->h.StepFrames(2);
    ASSERT_EQ(popup->_ListMaterialInven.size(), 3u);
    EXPECT_EQ(popup->_ListMaterialInven[0]->material_id, "sc0001");
    MaterialScollItem* big = nullptr;
    // Searched by its count, because the new row has moved the cells along.
    for (MaterialScollItem* cell : popup->gameObject()->GetComponentsInChildren<MaterialScollItem>())
        if (cell->_ItemData && cell->_ItemData->ea == 12345) big = cell;
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->_TextAmount->text(), "12,345");

    engine::GameObject* box = popup->widgets._DetailParent->gameObject();
    // A hold of 0.4 seconds is under the half second, so the detail stays closed.
    d->LongPress(big->gameObject(), 0.4);
    EXPECT_FALSE(box->activeSelf());
    const engine::Vec2 at = engine::testing::UiDriver::CenterOf(big->gameObject());
    // The touch is begun and ended by hand here, because the detail closes on release and has to
    // be checked while the finger is still down.
    engine::Input::InjectTouch(d->finger, engine::TouchPhase::Began, at);
    w->h.StepSeconds(0.6);
    EXPECT_TRUE(box->activeSelf());
    // The detail shows the plain number, while the cell shows the same count with a separator.
    EXPECT_EQ(popup->widgets._TextDetailCount->text(), "12345");
    // The box opens above the cell that is held.
    EXPECT_GT(box->transform()->position().y, big->transform()->position().y);
    engine::Input::InjectTouch(d->finger, engine::TouchPhase::Ended, at);
    w->h.StepFrames(2);
    EXPECT_FALSE(box->activeSelf());
}

TEST_F(StorageScreen, TwentyThreeItemsLeaveOneEmptyCellAndTwentyFourScroll) {
    StoragePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    StorageScrollCon& grid = Grid(panel);
    // Replaces all owned medals with the given number of the same id. Each gets its own seq,
    // counting from 100, so they remain separate items.
    const auto medals = [&](int count) {
        Store().List_User_Medal = engine::List<UserMedal_Info>::Empty();
        for (int i = 0; i < count; ++i) {
            auto m = engine::MakeRef<UserMedal_Info>();
            m->medal_id = "md0001";
            m->seq = 100 + i;
            Store().List_User_Medal.push_back(m);
        }
    };
    medals(18);  // with the two materials and three blueprints: 23
    grid.SetStorageList();
    EXPECT_EQ(grid._ListItem.size(), 24u);
    // 23 items are padded with one null to reach 24, and a grid of that size does not scroll.
    EXPECT_EQ(grid._ListItem.back(), nullptr);
    EXPECT_FALSE(grid.widgets._ScrollRect->enabled());
    medals(20);
    grid.SetStorageList();
    // 20 medals and the 5 other items make 25. That is over the minimum, so no padding is added,
    // the last cell holds an item and scrolling is switched on.
    EXPECT_EQ(grid._ListItem.size(), 25u);
    EXPECT_NE(grid._ListItem.back(), nullptr);
    EXPECT_TRUE(grid.widgets._ScrollRect->enabled());
}

TEST_F(StorageScreen, TheSlotPurchaseRedrawsTheShownDepotsCounter) {
    StoragePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ui::InventorySlotScreen* screen = engine::Service<ui::InventorySlotScreen>::Get();
    // The service has to hand out this very panel, because the purchase reaches the depot through
    // the interface and not through the panel's type.
    ASSERT_EQ(screen, static_cast<ui::InventorySlotScreen*>(panel));
    // The new limit is written to the store first, since the call below redraws the counter from
    // it. The 8 items stay as they were.
    Store().UserInvenLimit->depot = 300;
    screen->SetSlotAddButton(2);
    EXPECT_EQ(Grid(panel).widgets._TextAmount->text(), "8/300");
    EXPECT_FALSE(Grid(panel).widgets._Button_SlotAdd->gameObject()->activeSelf());
}

TEST_F(StorageScreen, EveryCellShowsItsItemAndOnlyTheEquippedMedalWearsTheMark) {
    // Set before the panel opens, so the mark has to come from the first drawing of the grid.
    Store().List_User_Medal[1]->equip_state = 1;
    StoragePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const StorageScrollCon& grid = Grid(panel);
    int filled = 0, cells = 0;
    for (StorageScrollItem* cell : panel->gameObject()->GetComponentsInChildren<StorageScrollItem>()) {
        // Each cell object is named after its index in _ListItem, which ties what is drawn to the
        // data behind it. A name that is not a number would throw here.
        const int index = std::stoi(cell->gameObject()->name());
        ASSERT_LT(index, static_cast<int>(grid._ListItem.size()));
        EXPECT_EQ(cell->m_ItemInfo, grid._ListItem[static_cast<size_t>(index)]) << index;
        // Compared by seq and not by medal id. For an empty cell this is false, so the mark has to
        // be hidden there too.
        const bool equipped = cell->m_ItemInfo && cell->m_ItemInfo->_Seq == Store().List_User_Medal[1]->seq;
        EXPECT_EQ(cell->widgets._Image_Equip->gameObject()->activeSelf(), equipped) << index;
        EXPECT_EQ(cell->widgets._Image_Icon->gameObject()->activeSelf(), cell->m_ItemInfo != nullptr) << index;
        filled += cell->m_ItemInfo != nullptr;
        ++cells;
    }
    EXPECT_EQ(filled, 8);
    // The whole depot of 24 cells is in view, none recycled away.
    EXPECT_EQ(cells, StorageScrollCon::kMinCells);
}

TEST_F(StorageScreen, AMedalsDetailAddsBothEffectLinesSignedAsTheStatRuleAddsThem) {
    StoragePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // md0001: 3% of the first effect, 5 of the second; add type 3 is added by the stat rule too.
    for (const auto& e : Store().List_MedalEffect)
        if (e->id == "me1004") e->is_add_type = 3;
    StorageScrollCon& grid = Grid(panel);
    SelectItem(grid, "md0001");
    // The expected words come from the same text tables as the screen, so the test checks how the
    // line is put together and not the wording.
    const auto stat = [](const char* id) { return Define::Amisc::GetLocalizedString(Define::Localized::STATS, id, false); };
    const std::string info = Define::Amisc::GetLocalizedString(Define::Localized::MEDAL, "md0001", true);
    EXPECT_EQ(grid.widgets._Text_Content->text(),
              "<color=#ffffff>" + stat("st0001") + " +3%, " + stat("st0004") + " +5</color>\n<color=#00ffff>" + info + "</color>");
    // Without its medal row the detail has no effect lines, only the description.
    Store().List_Medal = engine::List<Medal_Info>::Empty();
    // Selecting the medal again builds the detail anew. With no medal row to look up, the
    // description stands alone, without the colour tags.
    SelectItem(grid, "md0001");
    EXPECT_EQ(grid.widgets._Text_Content->text(), info);
}

TEST_F(StorageScreen, AnInputNeverOwnedReadsZeroInRedAndKeepsTheBoardNotReady) {
    StoragePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(d->Tap(panel->widgets._ButtonMix));
    w->h.StepSeconds(0.5);
    BaseMixBoard* chooser = panel->widgets._BaseMixBoard;
    MixBoard* board = panel->widgets._MixBoard;
    ASSERT_TRUE(d->Tap(chooser->widgets._Toggle_Third));
    w->h.StepFrames(2);
    ASSERT_TRUE(d->Tap(chooser->_ThirdIcon[2]->widgets._Button));  // sc2003: 3 × sc2002, 5 × sc1004, 2 × sc1005
    w->h.StepFrames(2);
    ASSERT_NE(board->m_MixInfo, nullptr);
    ASSERT_EQ(board->m_MixInfo->mix_m_id, "sc2003");
    engine::Text* first = board->widgets._Material[0]->_Text_Count;
    // The store has no row for sc2002, and the board has to show that as 0 and not leave the text
    // blank.
    EXPECT_EQ(first->text(), "0/3");
    EXPECT_EQ(first->color(), (engine::Color{1, 0, 0, 1}));
    // This recipe has 3 inputs, so the count of the fourth slot is hidden.
    EXPECT_FALSE(board->widgets._Material[3]->_Text_Count->gameObject()->activeSelf());
    EXPECT_FALSE(board->widgets._ButtonTryCraft->interactable());
    // The check itself has to agree with the button, which shows that the button is not off for
    // some other reason.
    EXPECT_FALSE(board->MaterialCheck());
}

}  // namespace
