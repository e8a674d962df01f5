// The battle screen's board of the stage's star missions: texts with the unit-kind words, stars by
// difficulty, clear marks from the player's earlier result, and the slide of its tab and board.
#include <gtest/gtest.h>

#include "campaign/BattleStageMission.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiTestSupport.h"

#include <string>
#include <vector>

namespace {

using campaign::BattleStageMission;

// Builds the board alone on a canvas, with a small store and text sheet behind it. Tests hand it a
// stage through SetInfo and read back texts, marks, star sprites and the position of the sliding
// group.
class BattleStageMissionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each unit-kind word has a distinct translation, so a text shows which of them was put
        // in.
        texts.sheet = {{"육군", "ARMY"}, {"해군", "NAVY"}, {"공군", "AIR"}};
        store = engine::GameObject::Create("Store")->AddComponent<ServerData>();
        // The board is given only a stage; missions, texts and earlier results are found through
        // this instance, so it is set before the board is built.
        ServerData::Instance = store;
        // Both parameters are strings even where they hold a number, since one may also be a
        // unit-kind id.
        auto mission = [this](const char* stage, int order, const char* id, const char* p1, const char* p2) {
            auto row = engine::MakeRef<StageMission_Info>();
            row->stage_id = stage;
            row->order = order;
            row->mission_id = id;
            row->param1 = p1;
            row->param2 = p2;
            store->List_StageMission.push_back(row);
        };
        mission("st0001", 1, "mi0002", "ab0002", "3");
        // A row of another stage stands between those of st0001, so the board has to pick its rows
        // by stage id and cannot take the first three.
        mission("st0002", 1, "mi0001", "0", "0");
        mission("st0001", 2, "mi0004", "ab0009", "7");
        mission("st0001", 3, "mi0003", "60", "0");
        auto& sheet = store->Dic_LocalizeInfo["MISSION"];
        // The templates use their places freely: in "{1} units of {0}" the second parameter comes
        // first. A board that filled them from left to right would mix them up.
        for (auto [id, info] : {std::pair{"mi0002", "{1} units of {0}"}, std::pair{"mi0004", "within {0} turns ({1})"},
                                std::pair{"mi0003", "keep {0}% HP"}, std::pair{"mi0001", "win"}}) {
            auto row = engine::MakeRef<Localize_Info>();
            row->type = "MISSION";
            row->key = id;
            // Unlike kr_info on purpose, so a board that read the wrong column would be caught.
            row->kr_name = "the name, not the text";
            row->kr_info = info;
            sheet.push_back(row);
        }
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::RectTransform* canvas = engine::RectTransform::Create("Canvas");
        canvas->SetSizeDelta({720, 1280});
        canvas->gameObject()->AddComponent<engine::Canvas>();
        board = BattleStageMission::Build(canvas);
        // Gives the new objects one frame before a test touches them.
        h.Step();
    }

    // Makes a stage outside the store: the board is handed the row and does not have to look it
    // up.
    static engine::Ref<Stage_Info> Stage(const char* id, const char* diff) {
        auto stage = engine::MakeRef<Stage_Info>();
        stage->id = id;
        stage->map_id = "mp0001";
        stage->diff = diff;
        return stage;
    }
    // Records an earlier clear with its three mission results, which the clear marks are drawn
    // from.
    void Cleared(const char* id, int m1, int m2, int m3) {
        auto row = engine::MakeRef<UserStage_Info>();
        row->stage_id = id;
        row->is_mission_1 = m1;
        row->is_mission_2 = m2;
        row->is_mission_3 = m3;
        store->List_User_Stage.push_back(row);
    }
    // Reads every slot, empty ones too, so leftovers from an earlier stage cannot hide.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (engine::Text* t : board->widgets._MissionContent) out.push_back(t->text());
        return out;
    }
    std::vector<bool> Marks() const {
        std::vector<bool> out;
        for (engine::Image* m : board->widgets._ImageMissionClear) out.push_back(m->gameObject()->activeSelf());
        return out;
    }
    float GroupX() const { return board->widgets._RectGroup->anchoredPosition().x; }
    bool GroupShown() const { return board->widgets._RectGroup->gameObject()->activeSelf(); }

    engine::testing::Harness h;
    uitest::FakeTexts texts;
    // Built from the harness, so it has to be declared after it: members are created in the order
    // they stand here.
    engine::testing::UiDriver d{h};
    ServerData* store = nullptr;
    BattleStageMission* board = nullptr;
};

TEST_F(BattleStageMissionTest, TheMissionTextsTakeTheirValuesAndTheUnitKindWords) {
    board->SetInfo(*Stage("st0001", "df0001"));
    EXPECT_TRUE(board->gameObject()->activeSelf());
    // The first takes "ab0002" and "3": the id becomes NAVY and the places turn the two round,
    // giving "3 units of NAVY". The id ab0009 has no word and is printed as it is. The percent
    // sign belongs to the template, not to the parameter.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"3 units of NAVY", "within ab0009 turns (7)", "keep 60% HP"}));
    // The next stage of the same board leaves nothing of the first behind.
    board->SetInfo(*Stage("st0002", "df0001"));
    // st0002 has one mission, so the other two slots must be emptied, not left with the texts of
    // st0001.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"win", "", ""}));
}

TEST_F(BattleStageMissionTest, StarsAreDrawnInTheStyleOfTheDifficulty) {
    ASSERT_EQ(board->widgets._ImageStar.size(), 3u);
    // Without this the loop would prove nothing: if both styles had the same sprite, it would pass
    // whatever the difficulty.
    ASSERT_NE(board->widgets._ImageNomal, board->widgets._ImageHard);
    // Hard comes first and normal second, so the board must also change back and not only switch
    // once.
    for (auto [diff, sprite] : {std::pair{"df0002", board->widgets._ImageHard}, std::pair{"df0001", board->widgets._ImageNomal}}) {
        SCOPED_TRACE(diff);
        board->SetInfo(*Stage("st0001", diff));
        for (engine::Image* star : board->widgets._ImageStar) EXPECT_EQ(star->sprite(), sprite);
    }
}

TEST_F(BattleStageMissionTest, ClearMarksShowWhatTheEarlierClearMet) {
    // Another stage's full result stands first in the list; a board that ignored the id would
    // light all three marks.
    Cleared("st0002", 1, 1, 1);
    Cleared("st0001", 1, 0, 1);
    board->SetInfo(*Stage("st0001", "df0001"));
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, true}));
    // Has no row of its own, so the marks lit for st0001 must go out again.
    board->SetInfo(*Stage("st0003", "df0001"));
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false})) << "never cleared";
}

TEST_F(BattleStageMissionTest, TheTabSlidesTheBoardOutAndInAndATapOnTheBoardShutsIt) {
    board->SetInfo(*Stage("st0001", "df0001"));
    h.Step();
    EXPECT_FALSE(board->isOpen);
    EXPECT_FALSE(GroupShown());

    ASSERT_TRUE(d.Tap(board->widgets._ButtonOpen));
    // The state flips with the tap itself, while the group's position follows over the slide.
    EXPECT_TRUE(board->isOpen);
    EXPECT_TRUE(GroupShown());
    // A little longer than the slide, so the group has come to rest before its position is
    // compared.
    h.StepSeconds(BattleStageMission::kSlideSeconds + 0.1);
    EXPECT_FLOAT_EQ(GroupX(), BattleStageMission::kOutX);

    ASSERT_TRUE(d.Tap(board->widgets._ButtonOpen));
    EXPECT_FALSE(board->isOpen);
    // Half way in, the board already counts as shut but its group must still be active, or it
    // would vanish instead of sliding.
    h.StepSeconds(BattleStageMission::kSlideSeconds / 2);
    EXPECT_TRUE(GroupShown()) << "shown while it slides in";
    // Together with the half above this goes past the end of the slide; only then is the group
    // switched off.
    h.StepSeconds(BattleStageMission::kSlideSeconds);
    EXPECT_FLOAT_EQ(GroupX(), BattleStageMission::kInX);
    EXPECT_FALSE(GroupShown());

    ASSERT_TRUE(d.Tap(board->widgets._ButtonOpen));
    h.StepSeconds(BattleStageMission::kSlideSeconds + 0.1);
    // The open board is a button too, and tapping it shuts the board just as the tab does.
    ASSERT_TRUE(d.Tap(board->widgets._ButtonGroup));
    EXPECT_FALSE(board->isOpen);
    h.StepSeconds(BattleStageMission::kSlideSeconds + 0.1);
    EXPECT_FALSE(GroupShown());
    EXPECT_FLOAT_EQ(GroupX(), BattleStageMission::kInX);
}

TEST_F(BattleStageMissionTest, HidingTheBoardMidSlideCancelsTheSlide) {
    board->SetInfo(*Stage("st0001", "df0001"));
    ASSERT_TRUE(d.Tap(board->widgets._ButtonOpen));
    h.StepSeconds(BattleStageMission::kSlideSeconds / 2);
    // Neither end of the slide, so a slide that ran on or jumped to its end would be seen below.
    const float halfway = GroupX();
    board->Hide();
    EXPECT_FALSE(board->gameObject()->activeSelf());
    // Shown again (the next battle on this screen), the old slide does not go on.
    board->SetInfo(*Stage("st0001", "df0001"));
    // Time passes with the board active again, which is when a slide that was only paused would go
    // on.
    h.StepSeconds(1);
    // Still where Hide stopped it: the slide is dropped, and neither Hide nor SetInfo moves the
    // group back.
    EXPECT_FLOAT_EQ(GroupX(), halfway);
}

}  // namespace
