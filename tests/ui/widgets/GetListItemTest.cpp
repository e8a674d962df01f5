/*
 * Checks that a row passes a reward list to its four cells in order, switches off cells past the
 * end of the list, ignores a fifth entry and leaves the caller's list at its length.
 */
#include "WidgetTestSupport.h"

#include "ui/widgets/GetItemItem.h"
#include "ui/widgets/GetListItem.h"

using namespace widgettest;

namespace {

TEST(GetListItemTest, FillsFourCellsFromTheListWithoutChangingIt) {
    ItemWorld world;
    engine::testing::Harness h;
    GetListItem* row = GetListItem::Build(engine::RectTransform::Create("Canvas"));
    const std::vector<MailPopupItem> two = {{1, "sc0001", 5}, {6, "md0002", 1}};
    std::vector<MailPopupItem> callers = two;
    row->SetInfo(callers);
    EXPECT_EQ(callers.size(), 2u) << "the caller's list is not padded";
    const bool shown[] = {true, true, false, false};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(row->_GetItem[i]->_This->activeSelf(), shown[i]) << i;
    EXPECT_EQ(row->_GetItem[1]->item_id, "md0002");

    std::vector<MailPopupItem> five(5, MailPopupItem{1, "sc0001", 1});
    // Only the fourth entry differs, so the last cell proves that it took entry 3 and not the
    // surplus fifth.
    five[3].m_id = "sc0004";
    row->SetInfo(five);
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(row->_GetItem[i]->_This->activeSelf()) << i;
    EXPECT_EQ(row->_GetItem[3]->item_id, "sc0004");
}

}  // namespace
