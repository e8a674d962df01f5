/*
 * Plays the stage result screen on stepped time and checks its banner, information fade, graph
 * rows and character illustration. The fixture fills a ServerData store with a user and three
 * characters, builds the screen, and keeps a reply in clear. Start passes the rows and the reply
 * to SetResult and then lets SetSuccess run the sequence, so the amount of time stepped decides
 * which stage a test sees. Choosing a row restarts the illustration without replaying the rest.
 */
#include "battle/B_Result.h"

#include "data/EnvelopesActions.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/battle/BattleTables.h"

#include <gtest/gtest.h>

namespace battle_test {
namespace {

using battle::B_Result;
using battle::B_Result_GChar;

class B_ResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = engine::GameObject::Create("Store")->AddComponent<ServerData>();
        User_Info user;
        user.user_nick = "Sergeant Kim";
        store->User = Row(user);
        store->List_CharacterInfo = engine::List<Character_Info>::Empty();
        for (const char* id : {"ch0001", "ch0002", "ch0003"}) {
            Character_Info c;
            c.id = id;
            store->List_CharacterInfo.push_back(Row(c));
        }
        engine::RectTransform* canvas = engine::RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        canvas->SetSizeDelta({720, 1280});
        screen = B_Result::Build(canvas);
        // The first test compares result_info with this same reference, so it shows that the
        // screen holds on to the reply's result.
        clear.game_result = Row(StageClearResult_Info{});
    }

    // The banner's moves and the fade take 2 s before the graph and the first row's choice.
    void Start(std::vector<ResultData> rows) {
        // SetResult comes first, because SetSuccess takes no arguments and plays from what was
        // stored.
        screen->SetResult(true, std::move(rows), clear);
        screen->SetSuccess();
    }
    static ResultData Data(const char* id, int level, float atk, float dam) {
        ResultData r;
        r.cha_id = id;
        r.cha_level = level;
        r.atk = atk;
        r.dam = dam;
        return r;
    }
    static float Height(const engine::RectTransform* bar) { return bar->sizeDelta().y; }
    // Accepts null and reports it as not shown, so a widget that was never made fails a check
    // instead of crashing the test.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }

    engine::testing::Harness h;
    ServerData* store = nullptr;
    B_Result* screen = nullptr;
    StageClear_Rp clear;
};

TEST_F(B_ResultTest, WithoutResultRowsTheScreenPlaysThroughWithAnEmptyGraph) {
    Start({});
    EXPECT_TRUE(screen->widgets._Background->activeSelf());
    EXPECT_EQ(screen->result_info, clear.game_result) << "the reply's levels are kept";
    h.StepSeconds(3.5);
    EXPECT_TRUE(screen->list_gchar.empty());
    EXPECT_EQ(screen->widgets._Graph_Parent->childCount(), 0);
    EXPECT_EQ(screen->cur_graphchar, nullptr);
    EXPECT_EQ(screen->widgets._Info_UserName->text(), "Sergeant Kim");
}

TEST_F(B_ResultTest, TheBannerMovesAsideBeforeTheInformationFadesIn) {
    Start({Data("ch0001", 3, 10, 5)});
    EXPECT_TRUE(Shown(screen->widgets._SuccessEff_Parent));
    EXPECT_FALSE(Shown(screen->widgets._FailEff_Parent));
    // The banner is at rest after 1 s, so 1.1 s lands just inside the fade, where alpha is still
    // below 0.2. The next 1.0 s brings the total to 2.1 s, past the 2 s after which the rows
    // exist.
    h.StepSeconds(1.1);
    EXPECT_EQ(screen->widgets._SuccessEff_Parent->anchoredPosition(), B_Result::kBannerRest);
    EXPECT_EQ(screen->widgets._SuccessEff_Parent->localScale(), (engine::Vec3{0.5f, 0.5f, 1}));
    EXPECT_TRUE(screen->widgets._Info_Parent->gameObject()->activeSelf());
    EXPECT_LT(screen->widgets._Info_Parent->alpha(), 0.2f) << "the information starts transparent";
    h.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(screen->widgets._Info_Parent->alpha(), 1);
    ASSERT_EQ(screen->list_gchar.size(), 1u);
    EXPECT_EQ(screen->list_gchar[0]->Icon._Text_Lv->text(), "LV.3");
}

TEST_F(B_ResultTest, BarsScaleToTheLargestValueAndRowsShowTheirShareOfAllDamage) {
    Start({Data("ch0001", 1, 12345.7f, 2000), Data("ch0002", 1, 3000, 24691.4f), Data("ch0003", 1, 0, 0)});
    h.StepSeconds(3.2);
    ASSERT_EQ(screen->list_gchar.size(), 3u);
    // The scale is shared by attack and damage over all rows, so a single value, the second row's
    // damage, sets the height of every bar.
    const float most = 24691.4f;
    // Inside this test the name Row means this struct and hides the Row() helper that SetUp uses.
    struct Row {
        float atk, dam;
        const char* atkText;
        const char* damText;
        const char* share;
    } rows[] = {{12345.7f, 2000, "12,345", "2,000", "34%"}, {3000, 24691.4f, "3,000", "24,691", "66%"}, {0, 0, "0", "0", "0%"}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const B_Result_GChar* g = screen->list_gchar[i];
        // 12345.7 is half of the largest value, so this bar is 87.5 high out of 175. The row of
        // zeros gets bars of height 0.
        EXPECT_NEAR(Height(g->_ATK_Bar), rows[i].atk / most * 175, 0.01);
        EXPECT_NEAR(Height(g->_DAM_Bar), rows[i].dam / most * 175, 0.01);
        EXPECT_FLOAT_EQ(g->_ATK_Bar->sizeDelta().x, 10);
        EXPECT_EQ(g->_Text_ATK->text(), rows[i].atkText);
        EXPECT_EQ(g->_Text_DAM->text(), rows[i].damText);
        EXPECT_EQ(g->_Text_Percent->text(), rows[i].share);
    }
    EXPECT_FLOAT_EQ(Height(screen->list_gchar[1]->_DAM_Bar), 175) << "the largest value fills the bar";
}

TEST_F(B_ResultTest, ChoosingARowWhileTheIllustrationRunsStartsItAgain) {
    Start({Data("ch0001", 1, 10, 5), Data("ch0002", 1, 8, 9)});
    h.StepSeconds(2.0);
    ASSERT_EQ(screen->cur_graphchar, screen->list_gchar[0]) << "the first row is chosen once the graph shows";
    engine::RawImage* front = screen->widgets._Info_Character;
    // Half a second is longer than the 0.4 s flash of the back picture, so the front picture is
    // showing by now.
    h.StepSeconds(0.5);
    ASSERT_TRUE(Shown(front)) << "the illustration came in";

    // The player taps the second icon while the first illustration is still settling.
    screen->list_gchar[1]->_Button->onClick.Invoke();
    EXPECT_EQ(screen->cur_graphchar, screen->list_gchar[1]);
    EXPECT_TRUE(Shown(screen->list_gchar[1]->Icon._Image_Select));
    EXPECT_FALSE(Shown(screen->list_gchar[0]->Icon._Image_Select));
    EXPECT_FALSE(Shown(front)) << "the first step again: the front picture hides";
    EXPECT_FLOAT_EQ(front->color().a, 0);
    EXPECT_EQ(engine::RectTransform::Of(front->gameObject())->anchoredPosition(),
              engine::RectTransform::Of(screen->widgets._Info_CharacterBack->gameObject())->anchoredPosition());
    h.StepSeconds(0.3);
    EXPECT_FALSE(Shown(front)) << "still within the 0.4 s flash of the back picture";
    // Chosen 0.3 s into the second row's flash. After another 0.3 s, 0.6 s have passed since that
    // earlier choice but only 0.3 s since this one, so a flash that was not restarted would
    // already have ended.
    screen->GraphCharClick(0);
    h.StepSeconds(0.3);
    EXPECT_FALSE(Shown(front)) << "each choice restarts the flash";
    // Now 0.8 s after the last choice: the flash is over, and the front picture has faded in fully
    // and reached kCharacterX.
    h.StepSeconds(0.5);
    EXPECT_TRUE(Shown(front));
    EXPECT_FLOAT_EQ(front->color().a, 1);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(front->gameObject())->anchoredPosition().x, B_Result::kCharacterX);
    EXPECT_TRUE(Shown(screen->list_gchar[0]->Icon._Image_Select));
}

TEST_F(B_ResultTest, StartingTheScreenTwiceAddsASecondSetOfRows) {
    Start({Data("ch0001", 1, 10, 5), Data("ch0002", 1, 8, 9)});
    h.StepSeconds(2.5);
    // No second SetResult is needed, since the stored rows are used again. Existing rows stay in
    // the list and under the graph parent, which gives 2 + 2 = 4.
    screen->SetFail();
    EXPECT_TRUE(Shown(screen->widgets._FailEff_Parent));
    h.StepSeconds(2.5);
    EXPECT_EQ(screen->list_gchar.size(), 4u);
    EXPECT_EQ(screen->widgets._Graph_Parent->childCount(), 4);
}

}  // namespace
}  // namespace battle_test
