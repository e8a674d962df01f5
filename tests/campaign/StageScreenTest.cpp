// The stage screen on the sample game: the start checks in their order, the costs of campaign,
// daily and event maps, the story step, the guard of a load already under way, the boards and
// the banners of the daily maps.
#include "tests/campaign/StageScreenFixture.h"

#include "boot/GageLoading.h"
#include "campaign/EventInfoBoard.h"
#include "campaign/StageItem.h"
#include "campaign/StageMap.h"
#include "campaign/StageEnemyBoard.h"
#include "engine/format/Format.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <functional>
#include <vector>

namespace {

using stagetest::Key;
using State = StoryManager::TRIGGERSTATE;

// Drives the stage screen through real presses of its start button and reads the outcome from what
// a press leaves behind: an alert, the written preferences, the story state and the loading guard.
// Most cases open a map, set up the user's data in the store, press, then compare. With a held
// story, a passing press stops at the story step, so several cases can run in one test as long as
// the state is reset between them. Without a story manager, or once the story ends, the press goes
// on to the loading scene.
class StageStart : public stagetest::StageScreenTest {
protected:
    // A story manager whose story plays until `storyOver`: a passing press then waits in the
    // story step, so each case shows what it wrote without a load starting.
    StoryManager* HoldInStory() {
        // The story keeps a pointer to storyOver, not a copy, so a test ends it by setting the
        // member; the flag has to outlive the routine.
        auto* story = engine::GameObject::Create("StoryManager")->AddComponent<StoryManager>();
        story->PlayStory(stagetest::StoryUntil(&storyOver));
        return story;
    }
    // Undoes what a press may have left, passing or refused: the pending end callback, the story
    // state, both start preferences and the alert. Without it the next case could read the
    // previous one's alert or keys as its own result.
    static void Reset(StoryManager* story) {
        story->_EndCallback = nullptr;
        story->Set_IsTriggering(State::none);
        ForgetStart();
        CloseAlert();
    }
    // Stays false unless a test sets it, so a held story does not end by itself.
    bool storyOver = false;
};

// Each row breaks one condition on top of a good baseline, except the first, which breaks two at
// once to show which check answers.
TEST_F(StageStart, TheChecksRunInOrderAndARefusedPressWritesNothing) {
    StoryManager* story = HoldInStory();
    StagePanel* panel = OpenStage("mp0001", nullptr);
    ASSERT_NE(panel, nullptr);
    ServerData& store = Store();
    // The cost must be above zero, or the "one short" row would set a negative fuel and an empty
    // tank would be enough to start.
    const int useFuel = StageRow("st0001")->use_fuel;
    ASSERT_GT(useFuel, 0);
    // A reference into the store, so the rows' changes reach the screen; roomy below is a copy and
    // keeps the original limits for restoring.
    UserInvenLimit_Info& limit = *store.UserInvenLimit;
    const UserInvenLimit_Info roomy = limit;
    // Kept by position in the character list, so the restore in the loop relies on the list
    // keeping its order and size during the test.
    std::vector<int> armed;
    for (const auto& c : store.List_User_Character) armed.push_back(c->armory_seq);
    // A limit equal to the number already owned counts as reached: with 5 commanders, a limit of 5
    // refuses the start.
    const int commanders = static_cast<int>(store.List_User_Character.size());
    const int armory = static_cast<int>(store.List_User_Armory.size());

    struct Case {
        const char* what;
        std::function<void()> make;
        const char* alert;  // empty: the start passes
    };
    // The two fuel rows mark the boundary. With a cost of 6, a fuel of 5 is refused and 6 passes.
    const std::vector<Case> cases = {
        {"commander limit reached with no fuel: the commander check comes first",
         [&] {
             limit.cha = commanders;
             store.User->current_fuel = 0;
         },
         "지휘관 슬롯 개수 초과 경고"},
        {"armory limit reached", [&] { limit.armory = armory; }, "병기 슬롯 개수 초과 경고"},
        {"depot limit reached", [&] { limit.depot = 0; }, "창고 슬롯 개수 초과 경고"},
        {"no commander with an armory on",
         [&] {
             for (const auto& c : store.List_User_Character) c->armory_seq = 0;
         },
         "배치 가능한 지휘관 없음"},
        {"fuel one short", [&] { store.User->current_fuel = useFuel - 1; }, "연료 부족 경고"},
        {"fuel exactly the cost", [&] { store.User->current_fuel = useFuel; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Limits, fuel and armories are put back before the row's own change, so one row's damage
        // cannot cause the next row's refusal.
        limit = roomy;
        store.User->current_fuel = 61;
        for (size_t i = 0; i < armed.size(); ++i) store.List_User_Character[i]->armory_seq = armed[i];
        c.make();
        panel->OnBattleStartClick();
        w->h.StepFrames(1);
        // Tests the first character: an empty string starts with its terminator, which is false
        // and selects the passing branch.
        if (*c.alert) {
            EXPECT_EQ(AlertText(), Shown(c.alert));
            EXPECT_FALSE(Written());
            EXPECT_EQ(story->_IsTriggering(), State::none);
        } else {
            EXPECT_EQ(AlertText(), "<none>");
            // The default of -1 tells a missing key from a written 0.
            EXPECT_EQ(engine::Prefs::GetInt(Key::BattleType, -1), 0);
            EXPECT_EQ(engine::Prefs::GetString(Key::SelectStage), "st0001");
            EXPECT_EQ(story->_IsTriggering(), State::UIStageStart) << "waiting for the story";
            EXPECT_EQ(store.User->current_fuel, useFuel) << "the battle takes the fuel, not the screen";
        }
        // Holds for the passing row too, because the story still plays and the hand-off waits
        // behind it.
        EXPECT_FALSE(SceneLoader::isLoading);
        Reset(story);
    }
}

// The refused rows leave the other groups full and the passing rows leave them empty, so a check
// of the wrong counter fails either way. By these rows mp0102 reads the first counter, mp0106 the
// second and mp0111 the fourth, while mp0120 starts with all four at zero.
TEST_F(StageStart, DailyAndEventMapsAskTheirGroupsEntriesAndOtherMapsNothing) {
    StoryManager* story = HoldInStory();
    struct Case {
        const char* map;
        std::array<int, 4> tickets;
        bool starts;
    };
    const std::vector<Case> cases = {
        {"mp0102", {0, 5, 5, 5}, false},
        {"mp0102", {1, 0, 0, 0}, true},
        {"mp0106", {5, 0, 5, 5}, false},
        {"mp0106", {0, 1, 0, 0}, true},
        {"mp0111", {5, 5, 5, 0}, false},
        {"mp0120", {0, 0, 0, 0}, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.map) + " case " + std::to_string(n));
        // Gives st9100, st9101 and so on, a new id per row. A map that appears twice then holds
        // two added stages, which is why the expectations below use the stage the board shows and
        // not this id.
        const std::string id = "st9" + std::to_string(100 + n++);
        AddStage("st0001", id, c.map);
        User_Info& user = *Store().User;
        user.e_ticket_1 = c.tickets[0];
        user.e_ticket_2 = c.tickets[1];
        user.e_ticket_3 = c.tickets[2];
        user.e_ticket_4 = c.tickets[3];
        // No fuel: these maps never ask for it.
        user.current_fuel = 0;
        StagePanel* panel = OpenStage(c.map, nullptr);
        ASSERT_TRUE(panel->widgets._Obj_Evnet->activeSelf());
        ASSERT_FALSE(panel->widgets._Obj_Stage->activeSelf());
        const engine::Ref<Stage_Info> shown = panel->widgets._EventBoard->_StageInfo();
        ASSERT_TRUE(shown);
        ASSERT_EQ(shown->map_id, c.map) << "the map's first stage";
        panel->OnBattleStartClick();
        w->h.StepFrames(1);
        if (c.starts) {
            EXPECT_EQ(AlertText(), "<none>");
            EXPECT_EQ(engine::Prefs::GetString(Key::SelectStage), shown->id.str());
        } else {
            EXPECT_EQ(AlertText(), Shown("입장 횟수 초과 경고"));
            EXPECT_FALSE(Written());
        }
        EXPECT_EQ(user.e_ticket_1 + user.e_ticket_2 + user.e_ticket_3 + user.e_ticket_4,
                  c.tickets[0] + c.tickets[1] + c.tickets[2] + c.tickets[3])
            << "no entry is taken here";
        Reset(story);
    }
}

TEST_F(StageStart, WithoutAStoryManagerTheHandOffStartsInTheSamePressAndASecondPressStartsNothing) {
    // The direct path exists only with no manager; one left over would hold the press in the story
    // step.
    ASSERT_EQ(StoryManager::Instance, nullptr);
    StagePanel* panel = OpenStage("mp0001", nullptr);
    panel->OnBattleStartClick();
    // Checked before any frame is stepped, which proves the guard goes up inside the press itself
    // and not a frame later.
    EXPECT_TRUE(SceneLoader::isLoading) << "the hand-off raised the guard in the press";
    EXPECT_TRUE(panel->IsStarting());
    // A second press while the loading scene loads: nothing is written again, no second load.
    ForgetStart();
    // The first press's keys were just deleted, so any key found now could only come from this
    // one.
    panel->OnBattleStartClick();
    EXPECT_FALSE(Written());
    ASSERT_TRUE(w->h.RunUntil([] { return SceneLoader::Instance != nullptr; }, 10, "the loading scene"));
    int loaders = 0;
    // Counts scenes by name, since a second load would add another scene of the same name.
    for (engine::Scene* scene : engine::SceneManager::loadedScenes()) loaders += scene->name() == SceneLoader::kSceneName ? 1 : 0;
    EXPECT_EQ(loaders, 1);
}

TEST_F(StageStart, APressWhileAnotherLoadRunsWritesNoPreferenceAndRaisesNoStory) {
    StoryManager* story = HoldInStory();
    StagePanel* panel = OpenStage("mp0001", nullptr);
    const engine::Ref<Stage_Info> before = panel->stage_info;
    // Raised by hand to stand for a load started elsewhere; this panel has started nothing, so
    // IsStarting must stay false.
    SceneLoader::isLoading = true;
    panel->OnBattleStartClick();
    w->h.StepFrames(1);
    EXPECT_FALSE(Written());
    EXPECT_EQ(story->_IsTriggering(), State::none);
    EXPECT_EQ(AlertText(), "<none>");
    EXPECT_FALSE(panel->IsStarting());
    EXPECT_EQ(panel->stage_info, before);
    // The same press passes once the guard is down, so the guard alone held it back and not some
    // other check.
    SceneLoader::isLoading = false;
    panel->OnBattleStartClick();
    EXPECT_EQ(engine::Prefs::GetString(Key::SelectStage), "st0001");
    EXPECT_EQ(story->_IsTriggering(), State::UIStageStart);
}

TEST_F(StageStart, AStoryPlayingAtTheStartDelaysTheHandOffUntilItEnds) {
    HoldInStory();
    StagePanel* panel = OpenStage("mp0001", nullptr);
    panel->OnBattleStartClick();
    // A full second on the stepped clock shows that the hand-off waits for the story's end and not
    // merely for a few frames.
    w->h.StepSeconds(1);
    EXPECT_FALSE(SceneLoader::isLoading);
    EXPECT_FALSE(Loaded(SceneLoader::kSceneName));
    storyOver = true;
    ASSERT_TRUE(w->h.RunUntil([] { return SceneLoader::Instance != nullptr; }, 10, "the loading scene after the story"));
}

TEST_F(StageStart, OpeningACountryShowsTheGivenStageOrItsFirstWithItsEnemiesAndCost) {
    // The given stage must be open: a map with nothing cleared always starts on its first marker.
    Clear("st0001", 0);
    Clear("st0002", 1);
    struct Case {
        const char* stage;  // null: none given
        const char* shown;
        const char* number;
    };
    // The first row gives no stage and must show st0001 even though st0003 is open by now; the
    // second asks for st0003 by name.
    for (const Case& c : {Case{nullptr, "st0001", "1-1"}, Case{"st0003", "st0003", "1-3"}}) {
        SCOPED_TRACE(c.shown);
        StagePanel* panel = OpenStage("mp0001", c.stage ? StageRow(c.stage) : nullptr);
        ASSERT_TRUE(panel->widgets._Obj_Stage->activeSelf());
        EXPECT_FALSE(panel->widgets._ButtonHelp->gameObject()->activeSelf());
        StageBoard* board = panel->widgets._StageBoard;
        ASSERT_TRUE(board->_StageInfo());
        EXPECT_EQ(board->_StageInfo()->id, c.shown);
        EXPECT_EQ(board->widgets._Text_StageNum->text(), c.number);
        EXPECT_EQ(panel->widgets._TextCost->text(), std::to_string(StageRow(c.shown)->use_fuel));
        EXPECT_EQ(panel->widgets._EnemyBoard->widgets._TextBattlePower->text(),
                  engine::FormatValue(StageRow(c.shown)->recommend_power, "N0"));
        EXPECT_TRUE(panel->widgets._EnemyBoard->widgets._EnemyItem[0]->widgets._Parent->activeSelf());

        // Shown again after another screen (as after a battle): the same stage, its cost rewritten.
        panel->widgets._TextCost->SetText("");
        PanelManager::Instance->OpenMain(0);
        PanelManager::Instance->OpenPanel(Define::Panel::Stage);
        EXPECT_EQ(board->_StageInfo()->id, c.shown);
        EXPECT_EQ(panel->widgets._TextCost->text(), std::to_string(StageRow(c.shown)->use_fuel));

        d->PressBack();
        w->h.StepFrames(2);
        EXPECT_EQ(PanelManager::Instance->Cur_Panel, static_cast<int>(Define::Panel::Main));
        // Going back drops the chosen stage, so the next row opens without a leftover selection.
        EXPECT_EQ(panel->stage_info, nullptr);
    }
}

TEST_F(StageStart, AStageMarkerPicksThatStageOnceTheOnesBeforeItAreCleared) {
    StagePanel* panel = OpenStage("mp0001", nullptr);
    StageBoard* board = panel->widgets._StageBoard;
    StageMap* map = board->widgets._StageMap;
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->m_StageItems.size(), 10u);
    EXPECT_TRUE(map->m_StageItems[0]->_IsActive);
    EXPECT_FALSE(map->m_StageItems[1]->_IsActive) << "nothing cleared yet";
    Clear("st0001", 0);
    Clear("st0002", 1);
    panel = OpenStage("mp0001", nullptr);
    // The list counts from zero: two cleared stages open indexes 0 to 2, and index 3 is st0004,
    // still closed. The map pointer comes from the first opening, so this also needs the second
    // opening to refresh that same object.
    EXPECT_TRUE(map->m_StageItems[2]->_IsActive);
    EXPECT_FALSE(map->m_StageItems[3]->_IsActive);
    map->OnClickFunc(2);
    EXPECT_EQ(board->_StageInfo()->id, "st0003");
    EXPECT_EQ(board->widgets._Text_StageNum->text(), "1-3");
    map->OnClickFunc(3);
    EXPECT_EQ(board->_StageInfo()->id, "st0003") << "a stage not yet open takes no press";
    // The press must take the marker's pick and not the stage the map opened with.
    panel->OnBattleStartClick();
    EXPECT_EQ(engine::Prefs::GetString(Key::SelectStage), "st0003");
}

TEST_F(StageStart, ADailyMapSlidesItsBannerAndAnEventMapNone) {
    StagePanel* panel = Stage();
    ASSERT_NE(panel, nullptr);
    GageLoading* banner = panel->widgets._Loading;
    // Pictures of our own, so each banner can be told apart.
    banner->widgets._EvnetIllu.clear();
    for (const char* name : {"daily1", "daily2", "daily3"}) {
        auto sprite = engine::Sprite::FromTexture(std::make_shared<engine::Texture2D>(4, 4));
        sprite->SetName(name);
        banner->widgets._EvnetIllu.push_back(sprite);
    }
    struct Case {
        const char* map;
        int banner;  // -1: none
    };
    for (const Case& c : {Case{"mp0101", 0}, Case{"mp0103", 2}, Case{"mp0104", -1}}) {
        SCOPED_TRACE(c.map);
        // Skips the first three characters of the map id: mp0103 leaves 103 and makes st8103.
        AddStage("st0001", std::string("st8") + (c.map + 3), c.map);
        // Hidden and emptied before each opening, so an image left from the previous row cannot
        // pass for a new banner.
        banner->widgets._ImageIll->gameObject()->SetActive(false);
        banner->widgets._ImageIll->SetSprite(nullptr);
        panel = OpenStage(c.map, nullptr);
        EXPECT_TRUE(panel->widgets._ButtonHelp->gameObject()->activeSelf());
        if (c.banner < 0) {
            EXPECT_FALSE(banner->widgets._ImageIll->gameObject()->activeSelf());
        } else {
            EXPECT_TRUE(banner->widgets._ImageIll->gameObject()->activeSelf());
            // Compares the sprite object itself: mp0101 takes index 0 and mp0103 index 2.
            EXPECT_EQ(banner->widgets._ImageIll->sprite(), banner->widgets._EvnetIllu[static_cast<size_t>(c.banner)]);
        }
        w->h.StepSeconds(2);
    }
}

}  // namespace

namespace {

// The rows step down in priority. With 3 entries and 3 recharges the box shows the entries as 3/5;
// with no entries and 2 recharges it shows 2/3; with neither it shows the limit text in red.
TEST_F(StageStart, TheEntryBoxShowsTheGroupsEntriesThenItsRechargesThenTheDaysLimit) {
    AddStage("st0001", "st9201", "mp0105");
    struct Case {
        int tickets, charges;
        std::string line;
    };
    const std::vector<Case> cases = {
        {3, 3, Shown("남은 횟수") + " <color=#00ffff>3/5</color>"},
        {0, 2, Shown("입장 횟수 초기화") + " <color=#00ffff>2/3</color>"},
        {0, 0, "<color=#ff0000>" + Shown("일일 입장 횟수 초과") + "</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Store().User->e_ticket_2 = c.tickets;
        Store().User->charge_count_2 = c.charges;
        // Another group's counters do not count.
        Store().User->e_ticket_1 = 5;
        StagePanel* panel = OpenStage("mp0105", nullptr);
        EXPECT_EQ(panel->widgets._EventInfoBoard->widgets._Text_Ticket->text(), c.line);
        // Leaves the screen so that the next row opens it afresh and rebuilds the line from the
        // new counters.
        panel->OnBackClick();
        w->h.StepFrames(1);
    }
}

}  // namespace
