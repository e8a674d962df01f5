/*
 * Opens the level-up popup through the popup manager and reads its texts back. The popup must show
 * the stored user_level with the max_fuel of the rows for that level and the one below, and must
 * read the store again at a second opening.
 */
#include "WidgetTestSupport.h"

#include "data/ServerData.h"
#include "ui/widgets/UserLVUpPopup.h"

using namespace uitest;
using namespace widgettest;

namespace {

TEST(UserLVUpPopupTest, ShowsTheNewLevelAndTheFuelOfTheLevelBeforeAndNow) {
    ServerData store;
    ServerData::Instance = &store;
    // Rows go in as 3, 1, 2, so a lookup by list position instead of by level would fail at level
    // 3.
    for (auto [level, fuel] : {std::pair{3, 70}, std::pair{1, 50}, std::pair{2, 60}}) {
        auto row = engine::MakeRef<UserLevel_Info>();
        row->level = level;
        row->max_fuel = fuel;
        store.List_UserLevelInfo.push_back(row);
    }
    store.User = engine::MakeRef<User_Info>();
    store.User->user_level = 2;
    {
        engine::testing::Harness h;
        RegisterReal<UserLVUpPopup>();
        PopupManager* m = MakeMenuScreen().popups;
        m->OpenUserLVUp();
        auto* p = m->GetPopup()->GetComponent<UserLVUpPopup>();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->widgets._Text_LV->text(), "2");
        EXPECT_EQ(p->widgets._Text_LVOutline->text(), "2");
        EXPECT_EQ(p->widgets._Text_BeforeFuel->text(), "50");
        EXPECT_EQ(p->widgets._Text_AfterFuel->text(), "60");

        m->ClosePopup();
        store.User->user_level = 3;
        m->OpenUserLVUp();
        EXPECT_EQ(p->widgets._Text_LV->text(), "3") << "filled anew on every show";
        EXPECT_EQ(p->widgets._Text_BeforeFuel->text(), "60");
        EXPECT_EQ(p->widgets._Text_AfterFuel->text(), "70");
    }
    // Cleared after the inner scope has destroyed the harness, since store is a local.
    ServerData::Instance = nullptr;
}

}  // namespace
