// The craft screen and its board on the sample game against the recorded server: the grid's
// cells and counter by branch, the board's materials, the checks before the question, the
// armory making with its presentation and the detail popup, and a refused try that leaves
// nothing waiting.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "armory/ArmoryBaseInfo.h"
#include "armory/ArmoryCraft.h"
#include "armory/ArmoryDetailPopup.h"
#include "armory/CraftPanel.h"
#include "armory/CraftRules.h"
#include "data/TableRows.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "tests/armory/ArmoryScreenFixture.h"
#include "ui/TopGoods.h"

using namespace nettest;

namespace {

using armorytest::ArmoryScreen;
using menutest::Field;

// Builds an owned blueprint row: seq tells the rows apart, bp_id names the table row and bp_ea is
// the amount owned.
engine::Ref<UserBlueprintInven_Info> Blueprint(int seq, const char* id, int ea) {
    auto row = std::make_shared<UserBlueprintInven_Info>();
    row->seq = seq;
    row->bp_id = id;
    row->bp_ea = ea;
    return row;
}

class CraftScreen : public ArmoryScreen {
protected:
    // The cast gives null when the panel registered under Craft is missing or of another type.
    static CraftPanel* Craft() {
        return dynamic_cast<CraftPanel*>(PanelManager::Instance->GetPanel(static_cast<int>(Define::Panel::Craft)));
    }
    // Goes through the panel manager, then lets the screen run for half a second. The request log
    // is cleared last, so the requests a test counts are those sent after opening.
    CraftPanel* Open() {
        PanelManager::Instance->OpenCraft();
        Settle();
        EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Craft));
        w->h.StepSeconds(0.5);
        rs.ClearRequests();
        return Craft();
    }
    // Dereferences the panel without a check, so call it after Open has returned a non-null panel.
    static ArmoryCraft& Board() { return *Craft()->widgets._Craft; }
    // A null filler cell becomes "-", which keeps the positions in the result equal to the cell
    // indexes.
    static std::vector<std::string> Ids(const std::vector<BlueprintRow>& cells) {
        std::vector<std::string> out;
        for (const auto& c : cells) out.push_back(c ? c->bp_id.str() : "-");
        return out;
    }
    // Changes the first row with this id in place, or adds a row if there is none. It edits the
    // store and does not tell the board.
    static void SetMaterial(const char* id, int ea) {
        for (const auto& m : Store().List_User_Material)
            if (m && m->material_id == id) {
                m->ea = ea;
                return;
            }
        auto m = std::make_shared<UserMatInven_Info>();
        m->material_id = id;
        m->ea = ea;
        Store().List_User_Material.push_back(m);
    }
    void Pick(engine::Toggle* toggle) {
        toggle->SetIsOn(true);
        w->h.StepFrames(2);
    }
    // The try, the yes, the answer, the presentation.
    void Make() {
        // The click handler is called directly, which would work even on a disabled button, so the
        // button's state is asserted first. The four seconds at the end let the presentation play
        // out before the test looks at the result.
        ASSERT_TRUE(Board()._ButtonTryCraft->interactable());
        Board().OnTryCraftClick();
        w->h.StepFrames(2);
        Answer(true);
        Settle();
        w->h.StepSeconds(4);
    }
};

TEST(CraftRules, MaterialsCloseTheirGapsAndEqualAmountsSuffice) {
    // Of the four slots, the second is dropped for its amount of 0 and the fourth for its id "0".
    // The first and third close up in their order, giving sc2001 with 2 and sc1001 with 3.
    Blueprint_Info bp;
    bp.m_id_1 = "sc2001";
    bp.m_ea_1 = 2;
    bp.m_id_2 = "sc9999";
    bp.m_ea_2 = 0;
    bp.m_id_3 = "sc1001";
    bp.m_ea_3 = 3;
    bp.m_id_4 = "0";
    const std::vector<armory::MatNeed> mats = armory::CraftMaterials(bp);
    ASSERT_EQ(mats.size(), 2u);
    EXPECT_EQ(mats[0].id, "sc2001");
    EXPECT_EQ(mats[1].id, "sc1001");
    EXPECT_EQ(mats[1].ea, 3);
    EXPECT_FALSE(armory::EnoughMaterials(ServerData(), {})) << "nothing to use is not enough";
}

TEST_F(CraftScreen, ThreeBlueprintsFillSixteenCellsAndTheFirstIsPreviewed) {
    CraftPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    CraftScrollCon& list = *panel->widgets._ScrollController;
    ASSERT_EQ(list._ListBlueprintInven.size(), 16u);
    EXPECT_EQ(Ids(list._ListBlueprintInven)[0], "bp0001");
    // Three owned blueprints take cells 0 to 2, and the remaining 13 of the 16 are null fillers.
    EXPECT_EQ(std::count(list._ListBlueprintInven.begin() + 3, list._ListBlueprintInven.end(), nullptr), 13);
    EXPECT_EQ(panel->widgets._TextCount->text(), "3/3");
    ASSERT_NE(panel->_SelectBpInven, nullptr);
    EXPECT_EQ(panel->_SelectBpInven->bp_id, "bp0001");
    EXPECT_EQ(panel->widgets._Info._ArmoryInfo->widgets._Text_LV->text(), "LV.1");
    // The board: its cost and both materials, owned against needed.
    EXPECT_EQ(Board()._Text_Cost->text(), "8,000");
    EXPECT_EQ(Board()._Material[0]->_Text_Count->text(), "5/2");
    EXPECT_EQ(Board()._Material[1]->_Text_Count->text(), "10/3");
    // This blueprint needs two materials, so the third slot hides its count.
    EXPECT_FALSE(Board()._Material[2]->_Text_Count->gameObject()->activeSelf());
    // A filler cell takes no presses; a filled one does.
    CraftScrollItem* cell = panel->gameObject()->GetComponentInChildren<CraftScrollItem>();
    ASSERT_NE(cell, nullptr);
    // The same cell object is given another index, as happens when a list reuses its cells. Index
    // 5 lies past the three blueprints, so the cell must drop its earlier data, press and picture;
    // index 1 then has to bring them back.
    cell->UpdateItem(5);
    EXPECT_EQ(cell->blueprint_Data, nullptr);
    EXPECT_FALSE(cell->_Button->interactable());
    EXPECT_FALSE(cell->_Image_Icon->gameObject()->activeSelf());
    cell->UpdateItem(1);
    ASSERT_NE(cell->blueprint_Data, nullptr);
    EXPECT_EQ(cell->blueprint_Data->bp_id, "bp0003");
    EXPECT_TRUE(cell->_Button->interactable());
    EXPECT_EQ(cell->_TextAmount->text(), "2");
}

TEST_F(CraftScreen, TheBranchFilterCountsTheFilteredCellsOverEveryBlueprint) {
    // Two known rows on top of the sample's three make 5. The bp0999 row below is in the store as
    // well, yet the counter stays at 5/5.
    Store().List_User_Blueprint.push_back(Blueprint(2000604, "bp0002", 1));
    Store().List_User_Blueprint.push_back(Blueprint(2000605, "bp0004", 3));
    // Without its rows a blueprint is left out of the grid and the counts.
    Store().List_User_Blueprint.push_back(Blueprint(2000606, "bp0999", 1));
    CraftPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    CraftScrollCon& list = *panel->widgets._ScrollController;
    EXPECT_EQ(panel->widgets._TextCount->text(), "5/5");
    Pick(list._ToggleGround);
    // The first number follows the filter and the second does not: two ground blueprints out of
    // five owned.
    EXPECT_EQ(panel->widgets._TextCount->text(), "2/5");
    EXPECT_EQ(Ids(list._ListBlueprintInven)[0], "bp0001");
    EXPECT_EQ(Ids(list._ListBlueprintInven)[1], "bp0002");
    // Changing the branch moves the selection to the first cell of the new list, so the preview
    // does not stay on a blueprint that is filtered out.
    EXPECT_EQ(panel->_SelectBpInven, list._ListBlueprintInven[0]);
    Pick(list._ToggleNavy);
    EXPECT_EQ(panel->widgets._TextCount->text(), "2/5");
    EXPECT_EQ(panel->_SelectBpInven->bp_id, "bp0003");
    // Leaving and coming back keeps the branch.
    PanelManager::Instance->OpenMain(0);
    Settle();
    Open();
    // Both references were taken before leaving, so these checks also rely on the panel being kept
    // and reused rather than built anew.
    EXPECT_EQ(list.m_Property, "ab0002");
    EXPECT_EQ(panel->widgets._TextCount->text(), "2/5");
}

TEST_F(CraftScreen, ChecksBeforeTheQuestion) {
    ASSERT_NE(Open(), nullptr);
    struct Case {
        int sc2001;
        int64_t money;
        const char* alert;
    };
    // The blueprint needs 2 of sc2001 and 8000 money. The first case is one material short with
    // exact money, the second has exact material and is 1 short in money, so each alert has a
    // single cause.
    for (const Case& c : std::vector<Case>{{1, 8000, "재료 부족"}, {2, 7999, "군자금 부족"}}) {
        SetMaterial("sc2001", c.sc2001);
        Store().User->money = c.money;
        Board().OnTryCraftClick();
        w->h.StepFrames(2);
        EXPECT_EQ(AlertText(), Key(c.alert)) << c.alert;
        EXPECT_EQ(YesNoText(), "<none>");
        // Closed here so the next case reads its own alert and not this one.
        PopupManager::Instance->CloseAlert();
    }
    EXPECT_TRUE(RequestsTo(rs, "game/armory_making").empty());
}

TEST_F(CraftScreen, ExactAmountsAndMoneyMakeTheLastGroundBlueprintAndOpenItsDetail) {
    CraftPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // bp0001 is the sole ground blueprint in the sample, so with this filter on, making it empties
    // the list and leaves nothing to select.
    Pick(panel->widgets._ScrollController->_ToggleGround);
    SetMaterial("sc2001", 2);
    SetMaterial("sc1001", 3);
    // Two, three and 8000 are exactly what the blueprint asks for, so a check that demanded more
    // than the need would stop the making here.
    Store().User->money = 8000;
    Make();
    const auto sent = RequestsTo(rs, "game/armory_making");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Field(sent[0], "bp_id"), "bp0001");
    EXPECT_EQ(Store().User->money, 0);
    EXPECT_EQ(panel->widgets._TopGoods->_Text_Money->text(), "0");
    // The answer's lists; the ground list is empty now and so is the board.
    EXPECT_EQ(Store().List_User_Blueprint.size(), 2u);
    // No ground blueprint is left, while two of other branches remain in the total.
    EXPECT_EQ(panel->widgets._TextCount->text(), "0/2");
    EXPECT_EQ(panel->_SelectBpInven, nullptr);
    EXPECT_EQ(Board()._SelectedInven(), nullptr);
    EXPECT_FALSE(Board()._ButtonTryCraft->interactable());
    EXPECT_FALSE(Board()._ImageIll->gameObject()->activeSelf());
    ArmoryDetailPopup* detail = Top<ArmoryDetailPopup>();
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->m_ArmoryInven, nullptr);
    EXPECT_EQ(detail->m_ArmoryInven->seq, 2000160);
    EXPECT_TRUE(InputOn());
}

TEST_F(CraftScreen, ARefusedTryLeavesNothingWaitingAndTheNextPresentsOnce) {
    ASSERT_NE(Open(), nullptr);
    // Enough for two makings at 8000, so a cost taken twice would show up as 4000 instead of
    // failing for lack of money.
    const int64_t money = Store().User->money = 20000;
    rs.SetAnswer("game/armory_making", R"({"ErrorCode":10070,"msg":"refused"})");
    Make();
    EXPECT_FALSE(Board().Running()) << "the refused try is over";
    EXPECT_EQ(Store().User->money, money);
    EXPECT_EQ(Top<ArmoryDetailPopup>(), nullptr);
    PopupManager::Instance->CloseAlert();
    if (engine::GameObject* alert = PopupManager::Instance->_Obj_OneButtonAlert; alert && alert->activeSelf()) alert->SetActive(false);

    // The refusal set above would also answer the second try, so the recorded success is read from
    // its file and set in its place for requests with this bp_id. An unreadable file gives an
    // empty string, which the assertion below catches.
    std::ifstream file(Testdata() / "sample-game" / "game" / "armory_making@bp_id=bp0001.json");
    const std::string success((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(success.empty());
    rs.SetAnswer("game/armory_making", success, {{"bp_id", "bp0001"}});
    Make();
    EXPECT_EQ(RequestsTo(rs, "game/armory_making").size(), 2u);
    // 20000 less 8000 is 12000. A wait left over from the refused try could handle the same answer
    // a second time and take the cost again.
    EXPECT_EQ(Store().User->money, money - 8000) << "one answer spent once";
    EXPECT_NE(Top<ArmoryDetailPopup>(), nullptr);
    EXPECT_FALSE(Board().Running());
}

}  // namespace
