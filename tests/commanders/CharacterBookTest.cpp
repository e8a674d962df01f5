// The commander book in the menu scene on the sample game's store, against the recorded server:
// home to the book, the first commander shown at level 1, the filters, the empty filter, grey on
// reused rows, the chain along the list, the skill numbers in a description.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "commanders/CharBookScrollCon.h"
#include "commanders/CharBookScrollController.h"
#include "commanders/CharacterBookPanel.h"
#include "commanders/CommanderScreens.h"
#include "commanders/FormationRules.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/net/NetTestSupport.h"
#include "tests/ui/SampleMenuTest.h"
#include "ui/MainPanel.h"
#include "ui/PanelManager.h"
#include "ui/widgets/HexInfiniteScroll.h"
#include "ui/widgets/PropertySortSetter.h"
#include "ui/widgets/StateDropDown.h"
#include "engine/ui/Toggle.h"

using namespace nettest;
using P = PropertySortSetter::PROPERTYTYPE;
using R = PropertySortSetter::RATINGTYPE;

namespace {

// Fills numbers into a skill text without any scene, then drives the commander book through the
// menu scene. The book tests begin with OpenBook, which taps from home to the book, and stop if it
// gives no panel. From there they act on the list inside the panel, by filter, scroll offset or
// rebuild, and read back both the list's rows and the commander the panel shows. Edits to the
// store have to come before the filter click or rebuild that is meant to see them. The last test
// builds a second form of the list under the same panel and listens to its change event.
TEST(CharacterBookSkillText, NumbersGoIntoAsManyPlaceholdersAsTheTextHasBraces) {
    // The four values differ, so a number landing in the wrong placeholder changes the expected
    // text.
    Skill_Info skill;
    skill.param1 = 10;
    skill.param2 = 2;
    skill.param3 = 30;
    skill.param4 = 4;
    // Placeholders go by index, not by place in the text: "{1} before {0}" gives "2 before 10".
    // One brace pair that names no parameter leaves the text as it was, while five pairs, more
    // than the four parameters, give an empty string.
    struct Case {
        std::string text, shown;
    };
    const Case cases[] = {
        {"No numbers.", "No numbers."},
        {"Attack +{0}%", "Attack +10%"},
        {"{0}% for {1} turns", "10% for 2 turns"},
        {"{0}/{1}/{2}/{3}", "10/2/30/4"},
        {"{0} {1} {2} {3} {4}", ""},     // five braces: empty
        {"{1} before {0}", "2 before 10"},
        {"odd {x} brace", "odd {x} brace"},  // a server text with a literal brace stays as written
        {"{5} past the count", "{5} past the count"},
    };
    for (const Case& c : cases) EXPECT_EQ(CharacterBookPanel::InsertSkillParam(skill, c.text), c.shown) << c.text;
}

class CharacterBook : public menutest::SampleMenuTest {
protected:
    void RegisterScreens() override { commanders::RegisterTemplates(); }

    // Uses EXPECT with an explicit return because gtest's ASSERT macros need a void function. The
    // result may be null when the book did not open in time, so callers assert on it before using
    // it.
    CharacterBookPanel* OpenBook() {
        MainPanel* home = Home();
        EXPECT_NE(home, nullptr);
        if (!home) return nullptr;
        Settle();
        // The book sits in the record list, which unfolds first.
        EXPECT_TRUE(d->Tap(home->widgets._Button_Record));
        // The book button lies in the list that the record button unfolds, so the second tap has
        // to wait for the unfolding.
        w->h.StepSeconds(0.6);
        EXPECT_TRUE(d->Tap(home->widgets._Button_Book));
        // Waits for both the panel object and the manager's current panel, since either one alone
        // could hold while the screen is still changing.
        EXPECT_TRUE(w->h.RunUntil([] { return CharacterBookPanel::Current() != nullptr &&
                                              PanelManager::Instance->Cur_Panel == static_cast<int>(Define::Panel::CharacterBook); },
                                  10, "the book"));
        w->h.StepFrames(2);
        return CharacterBookPanel::Current();
    }
    // Keeps the rows' order, so comparing the result with a list of ids checks the sorting as well
    // as the filter. Rows must not be null.
    static std::vector<std::string> Ids(const std::vector<engine::Ref<Character_Info>>& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows) out.push_back(r->id.str());
        return out;
    }
};

TEST_F(CharacterBook, HomeToTheBookShowsTheFirstCommanderAtLevelOne) {
    CharacterBookPanel* book = OpenBook();
    ASSERT_NE(book, nullptr);
    EXPECT_FALSE(RequestsTo(rs, "user/user_book").empty()) << "the collected marks are fetched first";
    CharBookScrollCon& list = *book->widgets._ScrollController;
    // The full list with no filter chosen; the carousel test below counts the same 28 as its
    // total.
    EXPECT_EQ(list._ListCharInfo().size(), 28u);
    ASSERT_NE(book->m_CharacterInfo(), nullptr);
    EXPECT_EQ(book->m_CharacterInfo()->id, "ch0001");
    EXPECT_EQ(book->widgets._Text_Lv->text(), "Lv.1");
    const Character_Info& c = *book->m_CharacterInfo();
    EXPECT_EQ(book->widgets._Text_Stat[0]->text(), std::to_string(c.ap));
    EXPECT_EQ(book->widgets._Text_Stat[2]->text(), std::to_string(c.smt));
    // Compares the key of the branch rather than the text on screen, so the check does not hang on
    // the language; the colour next to it is the one shown for that branch.
    EXPECT_EQ(book->propertyKey(), "육군");
    EXPECT_EQ(book->widgets._TextProperty->color(), (engine::Color{0, 0.6f, 0, 1}));
    EXPECT_TRUE(book->widgets._Image_Active->gameObject()->activeSelf());
    // The illustration is checked apart from the texts, after a further second, because it may
    // arrive later than they do.
    w->h.StepSeconds(1);
    EXPECT_TRUE(book->widgets._Image_Character->gameObject()->activeSelf()) << "the illustration came in";
}

TEST_F(CharacterBook, FiltersAndAFilterThatKeepsNobody) {
    CharacterBookPanel* book = OpenBook();
    ASSERT_NE(book, nullptr);
    CharBookScrollCon& list = *book->widgets._ScrollController;
    PropertySortSetter& sorter = *list.widgets._SortSetter;
    struct Case {
        P property;
        R rating;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {P::ground, R::s, {"ch0001", "ch0002", "ch1001"}},  // S keeps rt0001 and rt1001
        {P::navy, R::b, {"ch0013", "ch0014"}},
        {P::air, R::c, {"ch0023", "ch0024"}},
    };
    // Both filters are set in each case, so nothing depends on what the case before left behind.
    // Going from ground S to navy B passes through navy S, and for that reason the rows are
    // compared after the second click. front() needs at least one expected id, which is why the
    // empty result is tested separately below.
    for (const Case& c : cases) {
        sorter.OnClickProperty(c.property);
        sorter.OnClickRating(c.rating);
        w->h.StepFrames(1);
        EXPECT_EQ(Ids(list._ListCharInfo()), c.ids);
        ASSERT_NE(book->m_CharacterInfo(), nullptr);
        EXPECT_EQ(book->m_CharacterInfo()->id, c.ids.front()) << "each rebuild selects its first commander";
    }
    // Nobody left: the navy S commanders are made untrainable.
    for (const auto& row : Store().List_CharacterInfo)
        if (row->id == "ch0009" || row->id == "ch0010") row->tt_id = "0";
    // The filter still stands at air C with ch0023 selected, so this also shows that an empty
    // result clears an earlier selection. The clicks follow the edit of tt_id because they are
    // what rebuilds the list.
    sorter.OnClickProperty(P::navy);
    sorter.OnClickRating(R::s);
    w->h.StepFrames(2);
    EXPECT_TRUE(list._ListCharInfo().empty());
    EXPECT_EQ(list._CharInfo(), nullptr);
    EXPECT_EQ(book->m_CharacterInfo(), nullptr);
    // An empty book blanks the name but puts a dash in the stat, so the two are not
    // interchangeable.
    EXPECT_EQ(book->widgets._Text_name->text(), "");
    EXPECT_EQ(book->widgets._Text_Stat[0]->text(), "-");
    EXPECT_FALSE(book->widgets._Mask->gameObject()->activeSelf());
}

TEST_F(CharacterBook, RowsShowCollectedCommandersInColourAlsoWhenReused) {
    CharacterBookPanel* book = OpenBook();
    ASSERT_NE(book, nullptr);
    CharBookScrollCon& list = *book->widgets._ScrollController;
    HexInfiniteScroll& scroll = *list.widgets._Scroll;
    // Moving this rectangle scrolls the list directly, without a drag and its inertia.
    engine::RectTransform* content = engine::RectTransform::Of(scroll.gameObject());
    // A set of bool reaches size 2 only if a grey row and a coloured row were both met; otherwise
    // the loop could pass having seen one look alone.
    std::set<bool> seen;
    std::set<std::string> shown;
    // Along the whole list: every row, reused or not, is grey exactly when not collected.
    for (int step = 0; step < 30; ++step) {
        for (int i = 0; i < scroll.itemCount(); ++i) {
            auto* item = scroll.ItemAt(i)->GetComponent<CharBookScrollItem>();
            // Items that are inactive or hold no commander have no look to check.
            if (!item || !item->gameObject()->activeSelf() || !item->charInfo()) continue;
            // The expected look comes from the store, not from the row, so a row that kept the
            // grey of its previous commander fails here.
            const bool collected = commanders::IsCollected(Store(), item->charInfo()->id);
            EXPECT_EQ(item->grey(), !collected) << item->charInfo()->id.str();
            seen.insert(item->grey());
            shown.insert(item->charInfo()->id.str());
        }
        // The offset is moved after the check, so the pass at step 29 sees the rows at -1120, set
        // by step 28.
        content->SetAnchoredPosition({-40.0f * static_cast<float>(step), 0});
        w->h.StepFrames(1);
    }
    EXPECT_EQ(seen.size(), 2u) << "both looks were checked";
    // With more commanders seen than items in existence, at least one item must have shown two of
    // them.
    EXPECT_GT(shown.size(), static_cast<size_t>(scroll.itemCount())) << "rows were reused for other commanders";
    ASSERT_TRUE(book->widgets._Image_Character);
}

TEST_F(CharacterBook, TheChainKeepsSevenLinksAndMakesAtMostEight) {
    CharacterBookPanel* book = OpenBook();
    ASSERT_NE(book, nullptr);
    CharBookChainDeco& chain = *book->widgets._ScrollController->widgets._ChainDeco;
    engine::RectTransform* content = chain._Content;
    const float d = chain.pitch();
    // Positions below are multiples of the pitch; at zero the links would coincide and the checks
    // would mean nothing.
    ASSERT_GT(d, 0);
    // Link k is expected at half a link's width plus (front - 1 + k) pitches: at front 0 the seven
    // run from one pitch before the first place to five after it. The local w hides the fixture's
    // w, and a failed ASSERT in here leaves only the lambda, not the test.
    const auto covers = [&](int front) {
        ASSERT_EQ(chain.links().size(), 7u);
        const float w = chain._ChainPrefab->size().x;
        for (int k = 0; k < 7; ++k)
            EXPECT_FLOAT_EQ(chain.links()[static_cast<size_t>(k)]->anchoredPosition().x,
                            w * 0.5f + static_cast<float>(front - 1 + k) * d);
    };
    covers(0);
    EXPECT_EQ(chain.made(), 7);
    struct Move {
        float x;  // content x, in pitches
        int front;
    };
    // Within one pitch nothing moves; a jump of several pitches shifts them all in one frame.
    const Move moves[] = {{-0.9f, 0}, {-3.5f, 4}, {-3.2f, 4}, {-10.2f, 11}, {-1.0f, 0}, {2.5f, -3}};
    // The chain is not reset between moves, so order matters: each starts from the front the last
    // one left. From 11, the move to -1.0 takes eleven links back in one Step, and 2.5 then gives
    // the negative front -3.
    for (const Move& m : moves) {
        SCOPED_TRACE(m.x);
        content->SetAnchoredPosition({m.x * d, 0});
        // Called directly, so the result does not wait for a frame.
        chain.Step();
        EXPECT_EQ(chain.frontCount(), m.front);
        covers(m.front);
        EXPECT_LE(chain.made(), 8);
    }
    // A rebuild lays the chain out afresh from the pool.
    book->widgets._ScrollController->SetList();
    covers(0);
    // Seven newly made links would have taken the count to at least 14.
    EXPECT_EQ(chain.made(), 8);
}

// The carousel form of the list, held by no screen: built under the book and made active as a
// layout would.
TEST_F(CharacterBook, TheCarouselFiltersByBranchAndOneRatingAndCountsTrainableCommanders) {
    CharacterBookPanel* book = OpenBook();
    ASSERT_NE(book, nullptr);
    CharBookScrollController* carousel = CharBookScrollController::Build(book->transform());
    std::vector<std::string> heard;
    // Listening starts before the object is made active, so the first selection is heard too. A
    // null commander is recorded as "none".
    carousel->OnChangeInfo.AddListener([&](const engine::Ref<Character_Info>& c) { heard.push_back(c ? c->id.str() : "none"); });
    carousel->gameObject()->SetActive(true);
    w->h.StepFrames(2);
    EXPECT_EQ(carousel->widgets._TextAmount->text(), "28/28");
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "ch0001");
    struct Case {
        engine::Toggle* toggle;
        int grade;
        std::string amount;
        std::string first;
    };
    const Case cases[] = {
        {carousel->widgets._ToggleNavy, 0, "9/28", "ch0009"},
        {carousel->widgets._ToggleNavy, 1, "2/28", "ch0009"},  // S is the first rating row named "S" only
        {carousel->widgets._ToggleALL, 1, "6/28", "ch0001"},
        {carousel->widgets._ToggleAir, 4, "2/28", "ch0023"},
        {carousel->widgets._ToggleAir, 7, "0/28", "none"},     // outside the drop-down's five: nobody
    };
    // Grade 0 keeps all ratings: navy goes from 9 to 2 when grade 1 is chosen. DropDownChange
    // follows the write to sortType because it is the call that applies the new grade, and the
    // amount is read once toggle and grade are both in place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount + " " + c.first);
        c.toggle->SetIsOn(true);
        carousel->widgets._DropDown->sortType = c.grade;
        carousel->DropDownChange();
        w->h.StepFrames(1);
        EXPECT_EQ(carousel->widgets._TextAmount->text(), c.amount);
        EXPECT_EQ(heard.back(), c.first);
    }
    EXPECT_EQ(carousel->_CharInfo(), nullptr);
    // A toggle that names the filter already in place rebuilds nothing, whatever it reports.
    const int rebuilds = carousel->rebuilds();
    // Air is the filter in place since the last two cases, so neither the off report nor the on
    // report may raise the count.
    carousel->OnAirValueChange(false);
    carousel->OnAirValueChange(true);
    EXPECT_EQ(carousel->rebuilds(), rebuilds);
}

}  // namespace
