// Compose on the commander screen and its result panel, on the sample game: the maximum-level
// ch0005 (B) with the ch0007 (C) priced by the table's C-B row, the presentation, the new commander.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commanders/CharCompose.h"
#include "commanders/CharComposeResultPanel.h"
#include "commanders/CharList.h"
#include "commanders/CharListScrollView.h"
#include "commanders/CharRules.h"
#include "data/ServerData.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "tests/commanders/CommanderScreenFixture.h"
#include "tests/net/NetTestSupport.h"
#include "ui/effects/ComposeEffect.h"
#include "ui/widgets/DisableButton.h"

using Category = CharacterPanel::Category;
using cmdtest::CommanderScreen;
using menutest::Field;
using nettest::RequestsTo;

namespace {

// Plays compose from the list to the result panel and compares the board, the requests sent and
// the store at each stage. OpenCompose takes the first commander from the list board and TapCell
// chooses the second, after which the cost text and the compose button follow the pair. A
// confirmed compose sends one request; its answer updates the store while the presentation still
// runs, and the result panel opens afterwards. The last two tests open the result panel directly
// to check its empty state and its timeline. Changes to the store's rows are made before the board
// opens, so that the pair is priced from them.
class Compose : public CommanderScreen {
protected:
    // The compose board on `main`, as the list board's compose button opens it.
    CharCompose* OpenCompose(int main) {
        CharacterPanel* panel = OpenList();
        if (!panel) return nullptr;
        Select(main);
        // A commander who may not be composed fails here, before the tap, so the cause is clear.
        EXPECT_TRUE(panel->widgets._CharList->widgets._Button_Compose->interactable()) << main << " may be composed";
        EXPECT_TRUE(d->Tap(panel->widgets._CharList->widgets._Button_Compose));
        // Gives the change from list board to compose board time to finish before the category is
        // read.
        w->h.StepSeconds(0.4);
        EXPECT_EQ(panel->Char_Category, Category::CharCompose);
        return panel->widgets._CharCompose;
    }
    // A tap on the compose list's cell of that commander.
    void TapCell(int seq) {
        // Works in two stages: the commander is looked up in the list's data and selected, then
        // the view's cells are searched for the one showing him. The position in the data is not
        // used as the index of a cell, since the view's cells are found by what they hold.
        CharListScrollView* view = List().widgets.scrollView;
        for (const auto& dto : List().cellData()) {
            if (dto->Data->seq != seq) continue;
            Select(seq);
            for (int i = 0; i < view->cellCount(); ++i) {
                auto* cell = static_cast<CharListScrollViewCell*>(view->CellAt(i));
                // A cell may be missing, inactive or without data, so these are ruled out before
                // its seq is compared.
                if (cell && cell->gameObject()->activeSelf() && cell->Inven_Data() && cell->Inven_Data()->seq == seq) {
                    // Presses the cell through its handler rather than by pointer. The return that
                    // follows also ends the walk over cellData, so it is not read again once the
                    // press has run.
                    cell->OnPressedCell();
                    w->h.StepFrames(2);
                    return;
                }
            }
        }
        ADD_FAILURE() << "no shown cell of " << seq;
    }
    // The commanders whose shown cells carry the compose mark.
    std::vector<int> MarkedCells() {
        // Looks at active cells alone, so a marked commander scrolled out of view is not reported.
        // The order is that of the view's cells.
        std::vector<int> out;
        CharListScrollView* view = List().widgets.scrollView;
        for (int i = 0; i < view->cellCount(); ++i) {
            auto* cell = static_cast<CharListScrollViewCell*>(view->CellAt(i));
            if (cell && cell->gameObject()->activeSelf() && cell->widgets._Image_Select->activeSelf() && cell->Inven_Data())
                out.push_back(cell->Inven_Data()->seq);
        }
        return out;
    }
    static bool ComposeOn(CharCompose* board) { return board->widgets._Button_Compose->interactable(); }
    // Null when the panel does not exist or is of another type.
    static CharComposeResultPanel* Result() {
        return dynamic_cast<CharComposeResultPanel*>(PanelManager::Instance->GetPanel(static_cast<int>(Define::Panel::CharComposeResult)));
    }
};

TEST_F(Compose, TwoMaximumLevelCommandersMakeANewOneShownOnTheResultPanelAndBackSelectsHim) {
    CharCompose* board = OpenCompose(2000108);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->widgets._Main.user_Inven, nullptr);
    EXPECT_EQ(board->widgets._Main.user_Inven->seq, 2000108);
    EXPECT_EQ(board->widgets._Text_Money->text(), "0");
    EXPECT_FALSE(ComposeOn(board));
    // 2000107 is the second ch0005 and locked, so the list must refuse him as a partner; the next
    // test unlocks him first.
    EXPECT_FALSE(List().IsPossible(*commanders::FindOwned(Store(), 2000107))) << "locked";

    TapCell(2000111);
    ASSERT_NE(board->widgets._Sub.user_Inven, nullptr);
    EXPECT_EQ(board->widgets._Sub.user_Inven->seq, 2000111);
    // B with C: the table holds the pair only as C-B.
    EXPECT_EQ(board->widgets._Text_Money->text(), "2,000");
    EXPECT_TRUE(ComposeOn(board));
    // Read before anything is sent, because the answer already carries the deduction.
    const int64_t before = Store().User->money;

    // With older requests dropped, front() below can only be a request made by this compose.
    rs.ClearRequests();
    ASSERT_TRUE(d->Tap(board->widgets._Button_Compose));
    w->h.StepFrames(2);
    // The tap on compose merely raises the question; it takes the yes to send the request.
    EXPECT_EQ(YesNoText(), Key("캐릭터 합성 경고"));
    Answer(true);
    ASSERT_TRUE(w->h.RunUntil([&] { return !RequestsTo(rs, "game/cha_compose").empty(); }, 10, "the compose"));
    const auto sent = RequestsTo(rs, "game/cha_compose").front();
    // The first field carries the commander the board was opened on, the second the partner, even
    // though the price was found with the ratings the other way round.
    EXPECT_EQ(Field(sent, "cha_seq1") + "/" + Field(sent, "cha_seq2"), "2000108/2000111");
    // Waiting for the request is not enough: money and the owned list change when the answer is
    // applied, which the new seq 2000112 marks.
    ASSERT_TRUE(w->h.RunUntil([] { return commanders::FindOwned(Store(), 2000112) != nullptr; }, 10, "the answer applied"));
    EXPECT_EQ(Store().User->money, before - 2000);
    EXPECT_EQ(commanders::FindOwned(Store(), 2000108), nullptr) << "the store holds the answer's list";
    EXPECT_FALSE(board->widgets.composeEffect->isEnd) << "the presentation runs";

    ASSERT_TRUE(w->h.RunUntil([] { return PanelManager::Instance->Cur_Panel == static_cast<int>(Define::Panel::CharComposeResult); },
                              10, "the result panel"));
    EXPECT_TRUE(board->widgets.composeEffect->isEnd);
    CharComposeResultPanel* result = Result();
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->Char_Result, nullptr);
    EXPECT_EQ(result->Char_Result->seq, 2000112);
    // The panel's number is compared with the table row of ch0006, so the test does not repeat a
    // value that the sample data could change.
    const Character_Info* made = commanders::CharacterOf(Store(), "ch0006");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(result->widgets._Text_AP->text(), std::to_string(made->ap)) << "the table's base value";

    ASSERT_TRUE(d->Tap(result->widgets._Button_Back));
    w->h.StepSeconds(0.5);
    // Back leads to the list board, not to the compose board the player came from, since the
    // commander on that board is no longer owned.
    EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::CharacterList));
    CharacterPanel* panel = Panel();
    EXPECT_EQ(panel->Char_Category, Category::CharList);
    EXPECT_FALSE(panel->widgets._CharCompose->gameObject()->activeSelf());
    ASSERT_NE(panel->Select_UserChar, nullptr);
    EXPECT_EQ(panel->Select_UserChar->seq, 2000112);
}

TEST_F(Compose, TheSecondCommanderIsSwappedAndDroppedAndTheCostTextKeepsTheLastCost) {
    // A second partner at his maximum level: the ch0005 copy, unlocked.
    commanders::FindOwned(Store(), 2000107)->lock_state = 0;
    // The unlocking above comes before the board opens, so 2000107 is already a possible partner
    // when the list is set up.
    CharCompose* board = OpenCompose(2000108);
    ASSERT_NE(board, nullptr);
    TapCell(2000111);
    EXPECT_EQ(board->widgets._Text_Money->text(), "2,000");
    EXPECT_EQ(MarkedCells(), (std::vector<int>{2000111})) << "the list marks the second commander";
    // A tap on another commander replaces the second one directly, without dropping the first
    // choice beforehand.
    TapCell(2000107);
    EXPECT_EQ(board->widgets._Sub.user_Inven->seq, 2000107);
    EXPECT_EQ(board->widgets._Text_Money->text(), "3,000") << "B with B";
    EXPECT_TRUE(ComposeOn(board));
    // Tapping the chosen partner again drops him. The cost text stays at 3,000, so it does not
    // tell whether a pair is chosen; the button and the empty second place do.
    TapCell(2000107);
    EXPECT_EQ(board->widgets._Sub.user_Inven, nullptr);
    EXPECT_FALSE(board->widgets._Sub._Parent->activeSelf());
    EXPECT_FALSE(ComposeOn(board));
    EXPECT_EQ(board->widgets._Text_Money->text(), "3,000");
    EXPECT_TRUE(MarkedCells().empty());
}

TEST_F(Compose, MoneyIsComparedWithTheCostAsANumberAndEqualIsEnough) {
    for (const auto& row : Store().List_CharCompose)
        if (row->rating1 == "C" && row->rating2 == "B") row->money = 12500;
    // Priced at 12,500 so that the text holds a thousands separator: a comparison made on the
    // text, or one reading it as far as the comma, would go wrong.
    CharCompose* board = OpenCompose(2000108);
    ASSERT_NE(board, nullptr);
    TapCell(2000111);
    EXPECT_EQ(board->widgets._Text_Money->text(), "12,500");
    EXPECT_EQ(board->money(), 12500);
    // The refused case has to come first, as it leaves both commanders on the board for the next
    // tap. The case that succeeds consumes them and ends the loop.
    const struct {
        int64_t money;
        bool sent;
    } cases[] = {{12499, false}, {12500, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        Store().User->money = c.money;
        rs.ClearRequests();
        ASSERT_TRUE(d->Tap(board->widgets._Button_Compose));
        w->h.StepFrames(2);
        // The yes is given in both cases because the question comes before the money check: with
        // 12499 the shortage alert appears after the answer and nothing is sent.
        Answer(true);
        Settle();
        EXPECT_EQ(RequestsTo(rs, "game/cha_compose").size(), c.sent ? 1u : 0u);
        if (c.sent) break;
        EXPECT_EQ(AlertText(), Key("군자금 부족"));
        ASSERT_NE(board->widgets._Sub.user_Inven, nullptr);
        EXPECT_EQ(board->widgets._Sub.user_Inven->seq, 2000111) << "both stay chosen";
        // The alert is closed before the second round so that its tap reaches the compose button.
        PopupManager::Instance->CloseAlert();
        w->h.StepFrames(2);
    }
    ASSERT_TRUE(w->h.RunUntil([] { return PanelManager::Instance->Cur_Panel == static_cast<int>(Define::Panel::CharComposeResult); },
                              10, "the result"));
    EXPECT_EQ(Store().User->money, 0) << "12,500 deducted as 12500";
}

TEST_F(Compose, APairTheTableCannotPriceKeepsComposeOffAndSendsNothing) {
    // Without the C-B row neither order prices ch0005 (B) with ch0007 (C).
    engine::List<CharCompose_Info> rows = engine::List<CharCompose_Info>::Rows{};
    // Dropping this one row is enough, because the lookup tries the pair in both orders and no
    // other row matches B with C.
    for (const auto& row : Store().List_CharCompose)
        if (!(row->rating1 == "C" && row->rating2 == "B")) rows.push_back(row);
    Store().List_CharCompose = rows;
    CharCompose* board = OpenCompose(2000108);
    ASSERT_NE(board, nullptr);
    TapCell(2000111);
    // The partner is still accepted; what the missing price holds back is the compose button.
    EXPECT_EQ(board->widgets._Sub.user_Inven->seq, 2000111);
    EXPECT_EQ(board->widgets._Text_Money->text(), "0");
    EXPECT_FALSE(ComposeOn(board));
    rs.ClearRequests();
    // The handler is called directly, since a tap would stop at the disabled button. It must
    // refuse on its own, before the question is raised.
    board->ComposeClick();
    Settle();
    EXPECT_EQ(YesNoText(), "<none>") << "not even the question";
    EXPECT_TRUE(RequestsTo(rs, "game/cha_compose").empty());
}

TEST_F(Compose, TheResultFollowsTheAnswerWhenThePresentationIsHidden) {
    CharCompose* board = OpenCompose(2000108);
    ASSERT_NE(board, nullptr);
    TapCell(2000111);
    ASSERT_TRUE(d->Tap(board->widgets._Button_Compose));
    w->h.StepFrames(2);
    Answer(true);
    // At this point the presentation has started and the answer is in the store, so switching the
    // effect off next removes just the signal of its end.
    ASSERT_TRUE(w->h.RunUntil([] { return commanders::FindOwned(Store(), 2000112) != nullptr; }, 10, "the answer applied"));
    // The presentation switched off mid-run never reaches its end.
    board->widgets.composeEffect->SetEnabled(false);
    ASSERT_TRUE(w->h.RunUntil([] { return PanelManager::Instance->Cur_Panel == static_cast<int>(Define::Panel::CharComposeResult); },
                              3, "the result panel"));
    EXPECT_EQ(Result()->Char_Result->seq, 2000112);
}

TEST_F(Compose, AResultSeqTheStoreLacksShowsAnEmptyPanelAndBackStillWorks) {
    ASSERT_NE(OpenList(), nullptr);
    // Opened without a compose, so neither an answer nor a new commander lies behind the panel.
    PanelManager::Instance->OpenCharComposeResult();
    w->h.StepFrames(2);
    CharComposeResultPanel* result = Result();
    ASSERT_NE(result, nullptr);
    // No owned commander has this seq. The panel then holds no commander and blank texts, rather
    // than those of an earlier show.
    result->SetInfo(4242);
    EXPECT_EQ(result->Char_Result, nullptr);
    EXPECT_EQ(result->widgets._Text_Name->text(), "");
    EXPECT_EQ(result->widgets._Text_AP->text(), "");
    // Back must work with no commander to select; it returns to the list board all the same.
    result->BackClick();
    w->h.StepFrames(3);
    EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::CharacterList));
    EXPECT_EQ(Panel()->Char_Category, Category::CharList);
}

TEST_F(Compose, TheRevealRunsItsTimeline) {
    ASSERT_NE(OpenList(), nullptr);
    PanelManager::Instance->OpenCharComposeResult();
    w->h.StepFrames(2);
    CharComposeResultPanel* result = Result();
    ASSERT_NE(result, nullptr);
    CharComposeResultPanel::Widgets& r = result->widgets;
    // Checked before SetInfo, so this is the look the panel waits in. The flash starts at 150
    // times its size and shrinks to 1 during the reveal.
    EXPECT_FLOAT_EQ(r._Image_GradeEffect->transform()->localScale().x, 150) << "the reset's scale";
    // Starts the reveal. The steps below add up from here: about 0.21, 0.31, 0.81, 2.81, 5.81 and
    // 6.81 seconds, plus the single frame.
    result->SetInfo(2000107);
    w->h.StepFrames(1);
    EXPECT_TRUE(r._Image_GradeEffect->gameObject()->activeSelf());
    EXPECT_FALSE(r._Image_Grade->gameObject()->activeSelf());
    ASSERT_EQ(r._Sprite_Mosaic.size(), 5u);
    EXPECT_EQ(r._CharMask->sprite(), r._Sprite_Mosaic[0]);
    // Just past the first mosaic change at 0.2 s and still short of the badge at 0.3 s, so the two
    // can be told apart.
    w->h.StepSeconds(0.21);
    EXPECT_EQ(r._CharMask->sprite(), r._Sprite_Mosaic[1]) << "one mosaic step each 0.2 s";
    EXPECT_FALSE(r._Image_Grade->gameObject()->activeSelf());
    w->h.StepSeconds(0.1);
    EXPECT_NEAR(r._Image_GradeEffect->transform()->localScale().x, 1, 0.01) << "the flash has dropped in";
    EXPECT_TRUE(r._Image_Grade->gameObject()->activeSelf()) << "the badge after 0.3 s";
    w->h.StepSeconds(0.5);
    EXPECT_NEAR(r._Image_GradeEffect->color().a, 0, 0.01) << "the flash blown away";
    // About 2.8 s in: the white back is gone while the mosaic, with 25 steps of 0.2 s, has more
    // than two seconds left.
    w->h.StepSeconds(2);
    EXPECT_NEAR(r._Image_WhiteBack->color().a, 0, 0.01) << "the white back gone after 2.5 s";
    EXPECT_NEAR(r._Image_Char->color().a, 1, 0.01);
    EXPECT_TRUE(r._CharMask->gameObject()->activeSelf()) << "five passes of five steps take 5 s";
    // Now at about 5.8 s, beyond the mosaic's 5 s, so the mask must be off.
    w->h.StepSeconds(3);
    EXPECT_FALSE(r._CharMask->gameObject()->activeSelf());
    w->h.StepSeconds(1);
    EXPECT_GT(r._Image_Char->transform()->localScale().x, 1.0f) << "the pulse";
    // Back, the next show starts from the reset look.
    result->BackClick();
    w->h.StepFrames(2);
    // Leaving restores the starting values at once, not at the next SetInfo: white back opaque,
    // flash at 150, mask on. Otherwise the next commander would show uncovered for a moment.
    EXPECT_NEAR(r._Image_WhiteBack->color().a, 1, 1e-4);
    EXPECT_FLOAT_EQ(r._Image_GradeEffect->transform()->localScale().x, 150);
    EXPECT_TRUE(r._CharMask->gameObject()->activeSelf());
}

}  // namespace
