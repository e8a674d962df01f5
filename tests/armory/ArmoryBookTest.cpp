// The armory book on the sample game: the branch and grade filter by the rating id's text, the
// grade order, the collected counter of the shown list, the detail with the table's own values
// and recycled cells that never keep the look of their last armory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "armory/ArmoryBaseInfo.h"
#include "armory/ArmoryBookPanel.h"
#include "armory/CraftRules.h"
#include "engine/format/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "tests/armory/ArmoryScreenFixture.h"
#include "ui/widgets/PropertySortSetter.h"

namespace {

using armorytest::ArmoryScreen;
using P = PropertySortSetter::PROPERTYTYPE;
using R = PropertySortSetter::RATINGTYPE;

// Keeps the list's order, so comparing the result with an expected vector checks the sequence as
// well as the members. Rows are dereferenced unchecked and must not be null.
std::vector<std::string> Ids(const std::vector<ArmoryRow>& list) {
    std::vector<std::string> out;
    for (const auto& a : list) out.push_back(a->id.str());
    return out;
}
bool Has(const std::vector<ArmoryRow>& list, const char* id) {
    for (const auto& a : list)
        if (a->id == id) return true;
    return false;
}

// The fixture drives the book through the real panel manager. A test fills the stored collection
// with Collect, opens the panel with Open, then narrows the list with Filter.
class ArmoryBook : public ArmoryScreen {
protected:
    // The cast gives null when the panel behind that id has another type, which is why tests check
    // the pointer from Open before using it.
    static ArmoryBookPanel* Book() {
        return dynamic_cast<ArmoryBookPanel*>(PanelManager::Instance->GetPanel(static_cast<int>(Define::Panel::ArmoryBook)));
    }
    // The panel check is an EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value. A failed opening therefore still returns, and callers assert on the
    // pointer.
    ArmoryBookPanel* Open() {
        PanelManager::Instance->OpenArmoryBook();
        Settle();
        EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::ArmoryBook));
        return Book();
    }
    // Replaces the stored collection instead of adding to it, so a counter depends on the given
    // ids alone. Call it before Open, whose first list already counts these rows.
    static void Collect(std::vector<const char*> ids) {
        Store().List_User_Book.rows().clear();
        for (const char* id : ids) {
            auto row = std::make_shared<UserBook_Info>();
            row->book_type = 2;
            row->book_id = id;
            Store().List_User_Book.push_back(row);
        }
    }
    // Both choices are set before SetList, so the list is rebuilt from the new pair. The book must
    // be open, since Book() is dereferenced unchecked.
    static void Filter(P property, R rating) {
        ArmoryBookScrollCon& list = *Book()->widgets._ScrollController;
        list._SortSetter->_PropertyType(property);
        list._SortSetter->_RatingType(rating);
        list.SetList();
    }
};

TEST_F(ArmoryBook, AGradeIsReadFromTheRatingIdsSixthCharacter) {
    struct Case {
        R rating;
        bool shown;
    };
    // In rt1003 the character at index 5 is 3, so ar1005 appears under b and under all, and under
    // no other grade.
    for (const Case& c : std::vector<Case>{{R::all, true}, {R::s, false}, {R::a, false}, {R::b, true}, {R::c, false}}) {
        const auto list = armory::BookList(Store(), 0, static_cast<int>(c.rating));
        EXPECT_EQ(Has(list, "ar1005"), c.shown) << "rt1003 under grade " << static_cast<int>(c.rating);
        for (const auto& a : list) {
            EXPECT_EQ(a->property_id, "ab0001");
            if (c.rating != R::all) {
                // substr(5) takes everything from the sixth character on, so the ids must be
                // exactly six long here. An id shorter than five would throw.
                EXPECT_EQ(a->rating_id.str().substr(5), std::to_string(static_cast<int>(c.rating)));
            }
        }
    }
}

TEST_F(ArmoryBook, AShortRatingIdMatchesOnlyEveryGrade) {
    // Changes the shared row in the store before a list is built. Three characters leave no sixth
    // one to compare, so grades 1 to 4 must all miss it.
    for (const auto& a : Store().List_Armory)
        if (a && a->id == "ar0101") a->rating_id = "rt1";
    EXPECT_TRUE(Has(armory::BookList(Store(), 0, 0), "ar0101"));
    for (int rating = 1; rating <= 4; ++rating) EXPECT_FALSE(Has(armory::BookList(Store(), 0, rating), "ar0101")) << rating;
}

TEST_F(ArmoryBook, EntriesAreInGradeOrderKeepingTheTablesOrderWithinAGrade) {
    // Branch -1 with grade 0 filters nothing out, which the size check against the whole table
    // confirms.
    const auto list = armory::BookList(Store(), -1, 0);
    ASSERT_EQ(list.size(), Store().List_Armory.size());
    // The ids are compared as text, and equal neighbours are allowed because many entries share a
    // grade. The exact lists below pin the order within one grade.
    for (size_t i = 1; i < list.size(); ++i) EXPECT_LE(list[i - 1]->rating_id.str(), list[i]->rating_id.str());
    const auto ground = Ids(armory::BookList(Store(), 0, 1));
    EXPECT_EQ(ground, (std::vector<std::string>{"ar0101", "ar1001", "ar1002"}));
    EXPECT_EQ(Ids(armory::BookList(Store(), 1, 3)), (std::vector<std::string>{"ar0203", "ar2005", "ar2006"}));
}

TEST_F(ArmoryBook, TheCounterCountsTheShownEntriesAndTheFirstIsDetailed) {
    // ch0001 is no armory in the list, so four stored rows count as 3. Ground holds ar0101 and
    // ar1005, ground with b leaves ar1005, and ar2001 is in neither ground nor air.
    Collect({"ar0101", "ar1005", "ar2001", "ch0001"});
    ArmoryBookPanel* book = Open();
    ASSERT_NE(book, nullptr);
    ArmoryBookScrollCon& list = *book->widgets._ScrollController;
    EXPECT_EQ(list._TextAmount->text(), "3/36");
    Filter(P::ground, R::all);
    EXPECT_EQ(list._TextAmount->text(), "2/12");
    Filter(P::ground, R::b);
    EXPECT_EQ(list._TextAmount->text(), "1/3");
    Filter(P::air, R::all);
    EXPECT_EQ(list._TextAmount->text(), "0/12");
    // The air filter is still set: the detail has moved to the first entry of the new list
    // although none of its entries is collected.
    ASSERT_NE(list._ArmoryInfo(), nullptr);
    EXPECT_EQ(list._ArmoryInfo(), list._ListArmoryInfo[0]);
    // The table's values as they are, at level 1.
    const ArmoryRow& first = list._ArmoryInfo();
    EXPECT_EQ(book->widgets._Info._TextValue[0]->text(), engine::FormatValue(first->hp, "N0"));
    EXPECT_EQ(book->widgets._Info._TextValue[2]->text(), engine::FormatValue(first->avoid, "N0"));
    EXPECT_EQ(book->widgets._Info._ArmoryInfo->widgets._Text_LV->text(), "LV.1");
    EXPECT_EQ(book->widgets._LocalProperty, "공군");
}

TEST_F(ArmoryBook, ARecycledCellTakesTheLookOfItsNewArmory) {
    Collect({"ar0101"});
    ArmoryBookPanel* book = Open();
    ASSERT_NE(book, nullptr);
    Filter(P::ground, R::all);
    ArmoryBookScrollCon& list = *book->widgets._ScrollController;
    ArmoryBookItem* cell = book->gameObject()->GetComponentInChildren<ArmoryBookItem>();
    ASSERT_NE(cell, nullptr);
    int collected = -1, grey = -1;
    // The conditional picks which variable is assigned. collected gets the index of ar0101, grey
    // ends as the last other index, and -1 left in either means that the list lacked such an
    // entry.
    for (size_t i = 0; i < list._ListArmoryInfo.size(); ++i) (list._ListArmoryInfo[i]->id == "ar0101" ? collected : grey) = static_cast<int>(i);
    ASSERT_GE(collected, 0);
    ASSERT_GE(grey, 0);
    // One cell is fed grey, collected and grey again, as scrolling would reuse it. Without a reset
    // of the material in UpdateItem the middle step would stay grey.
    cell->UpdateItem(grey);
    EXPECT_EQ(cell->_Image_Icon->materialName(), ArmoryBookItem::kMatGray);
    EXPECT_EQ(cell->_ImageBack->materialName(), ArmoryBookItem::kMatGray);
    cell->UpdateItem(collected);
    EXPECT_EQ(cell->_Image_Icon->materialName(), "");
    EXPECT_EQ(cell->_ImageBack->materialName(), "");
    cell->UpdateItem(grey);
    EXPECT_EQ(cell->_Image_Icon->materialName(), ArmoryBookItem::kMatGray);
    // A grey entry is selected like any other.
    cell->ButtonClick();
    EXPECT_EQ(list._ArmoryInfo(), list._ListArmoryInfo[static_cast<size_t>(grey)]);
}

TEST_F(ArmoryBook, BackGoesHome) {
    ArmoryBookPanel* book = Open();
    ASSERT_NE(book, nullptr);
    book->OnBackClick();
    Settle();
    EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Main));
}

}  // namespace
