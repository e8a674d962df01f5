// The unlock notices after a stage clear, on the menus' real alerts, with the server object they
// run on and a small campaign of three countries, a hard map and an event map.
#include <gtest/gtest.h>

#include "campaign/StageClearNotice.h"
#include "campaign/UnlockNotices.h"
#include "data/ServerData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/settings/Settings.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "net/Server.h"
#include "tests/net/NetTestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/ButtonAlert.h"
#include "ui/PopupManager.h"

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using campaign::UnlockNotices;

// Pads to four digits, so 7 gives st0007 and 1001 gives st1001.
std::string StageId(int n) { return fmt::format("st{:04d}", n); }

// Three countries of ten normal stages each (st0001-st0010 on mp0001, st0011-st0020 on mp0002,
// st0021-st0030 on mp0003), the hard stages st1001-st1010 of mp0001 and the event map mp0104
// (st5001-st5010), every stage with its map and enemy rows.
void FillCampaign(ServerData& store) {
    // One call adds the stage with its tile and enemy rows, all under one stage id. They go to
    // separate lists, so a test can take away one kind of row and leave the stage itself in place.
    auto stage = [&store](int n, const char* map, const char* diff) {
        auto row = engine::MakeRef<Stage_Info>();
        row->id = engine::Str(StageId(n));
        row->map_id = map;
        row->diff = diff;
        store.List_Stage.push_back(row);
        auto tiles = engine::MakeRef<StageMap_Info>();
        tiles->stage_id = row->id;
        store.List_StageMap.push_back(tiles);
        auto enemies = engine::MakeRef<StageEnemyLocation_Info>();
        enemies->stage_id = row->id;
        store.List_StageEnemyLocation.push_back(enemies);
    };
    // df0001 marks the normal stages and df0002 the hard ones. mp0001 has both, so its map id
    // alone does not tell which kind was cleared.
    for (int n = 1; n <= 10; ++n) stage(n, "mp0001", "df0001");
    for (int n = 11; n <= 20; ++n) stage(n, "mp0002", "df0001");
    for (int n = 21; n <= 30; ++n) stage(n, "mp0003", "df0001");
    for (int n = 1001; n <= 1010; ++n) stage(n, "mp0001", "df0002");
    for (int n = 5001; n <= 5010; ++n) stage(n, "mp0104", "df0001");
    for (const char* id : {"mp0001", "mp0002", "mp0003", "mp0104"}) {
        auto country = engine::MakeRef<Country_Info>();
        country->id = id;
        store.List_Country.push_back(country);
    }
    // Only these two countries need a name, as they are the only ones a notice below announces.
    auto& names = store.Dic_LocalizeInfo["MAP"];
    for (auto [id, name] : {std::pair{"mp0002", "Bravo"}, std::pair{"mp0003", "Charlie"}}) {
        auto row = engine::MakeRef<Localize_Info>();
        row->type = "MAP";
        row->key = id;
        row->kr_name = name;
        // With both columns filled, a notice that took the wrong one would show up in the compared
        // text.
        row->kr_info = "a description, not the name";
        names.push_back(row);
    }
}

// A stage with its three mission flags, one star for each flag set. `{n}` alone means one star,
// which is what Range relies on.
struct Cleared {
    int stage;
    int m1 = 1, m2 = 0, m3 = 0;
};

// Tests build a clear with Clear, pass it to Notify or through the stage clear listener, and then
// read the alerts or close them as a player would. The fake texts make a notice recognisable by
// one word, and the fake tutorial counts the guides that were asked for.
class UnlockNoticesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The keys are the ones looked up in the text sheet. {0} takes the country's name, so the
        // second text shows as "NEXT Bravo".
        texts.sheet = {{"하드모드안내", "HARD"}, {"다음나라안내", "NEXT {0}"}, {"이벤트모드안내", "EVENT"},
                       {"리뷰 안내", "REVIEW"}, {"확인", "OK"}, {"예", "YES"}, {"아니오", "NO"}};
        FillCampaign(Store());
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        ui = engine::GameObject::Create("UI");
        popups = PopupManager::Create(ui->transform());
        w.h.StepFrames(2);
    }
    // These settings are global and outlast the fixture, so the addresses set by the review test
    // are blanked for the tests that follow.
    void TearDown() override {
        engine::Settings::Global().Set(std::string(UnlockNotices::kReviewUrlSetting), "");
        engine::Settings::Global().Set(std::string(UnlockNotices::kStoreUrlSetting), "");
    }

    // Needs a live ServerData: the instance is dereferenced unchecked, and SetUp already uses it.
    static ServerData& Store() { return *ServerData::Instance; }

    // An unknown number records a test failure and returns null, so a mistyped case is reported
    // with its number.
    engine::Ref<Stage_Info> Stage(int n) const {
        for (const auto& row : Store().List_Stage)
            if (row->id == StageId(n)) return row;
        ADD_FAILURE() << "no stage " << n;
        return nullptr;
    }

    // The clear of stage `n` whose new row meets `stars` (none by default), with `before` the rows
    // of the store (one star each by default).
    campaign::StageClear Clear(int n, std::vector<Cleared> before, Cleared stars = {0, 0, 0, 0}) const {
        // The new row has no stars unless the test gives some. Range(1, 9) already brings nine
        // stars, so a star on the new row of st0010 would be the tenth and lead to a guide that
        // the notice tests do not expect.
        campaign::StageClear clear;
        clear.stage = Stage(n);
        clear.newRow = engine::MakeRef<UserStage_Info>();
        clear.newRow->stage_id = engine::Str(StageId(n));
        clear.newRow->is_mission_1 = stars.m1;
        clear.newRow->is_mission_2 = stars.m2;
        clear.newRow->is_mission_3 = stars.m3;
        clear.newRow->current_stage = 1;
        // The stage being cleared may be among these rows as well; that is how a test makes a
        // replay.
        for (const Cleared& c : before) {
            auto row = engine::MakeRef<UserStage_Info>();
            row->stage_id = engine::Str(StageId(c.stage));
            row->is_mission_1 = c.m1;
            row->is_mission_2 = c.m2;
            row->is_mission_3 = c.m3;
            clear.before.push_back(row);
        }
        return clear;
    }

    // Both ends are included and each row has one star: Range(11, 14) gives four rows. If `from`
    // is above `to`, the result is empty.
    static std::vector<Cleared> Range(int from, int to) {
        std::vector<Cleared> rows;
        for (int n = from; n <= to; ++n) rows.push_back({n});
        return rows;
    }

    // The plain alert's text while it is open (shown or waiting behind hidden menus), else none.
    std::string OpenAlert() const {
        // Checks the alert's own flag and not its visibility, because a notice can be written
        // while the menus around it are hidden.
        engine::GameObject* alert = popups->_Obj_Alert;
        return alert->activeSelf() ? alert->GetComponentInChildren<engine::Text>(true)->text() : "<none>";
    }
    void CloseAlertAsPlayer() {
        // The tap is aimed at the button on screen, so the layout has to settle first.
        uitest::Settle(w.h);
        ASSERT_TRUE(d.Tap(popups->_Obj_Alert->GetComponentInChildren<engine::Button>(true))) << "the alert's OK";
        w.h.StepFrames(2);
    }
    // Every notice in order, each closed by the player as it shows.
    std::vector<std::string> CloseAll() {
        std::vector<std::string> seen;
        // The next notice may open some frames after the last one closed, so the loop ends only
        // after ten frames in a row without an alert. An alert seen in between starts the count
        // again.
        for (int quiet = 0; quiet < 10;) {
            if (popups->_Obj_Alert->activeSelf()) {
                seen.push_back(OpenAlert());
                CloseAlertAsPlayer();
                quiet = 0;
            } else {
                w.h.StepFrames(1);
                ++quiet;
            }
        }
        return seen;
    }

    // Declared before the driver, which takes the world's harness when it is built.
    nettest::NetWorld w{nettest::Leave{.texts = true}};
    uitest::FakeTexts texts;
    engine::testing::UiDriver d{w.h};
    uitest::FakeTutorial tutorial;
    // Declared after the tutorial it points to, so the registration is destroyed first.
    ui::ScopedService<ui::TutorialGuides> tutorialReg{&tutorial};
    engine::GameObject* ui = nullptr;
    PopupManager* popups = nullptr;
};

// One clear and what has to follow from it. `guidesDone` is a bit mask: the cases use bit 2 for
// the daily guide and bit 4 for the arena guide.
struct NoticeCase {
    const char* name;
    int stage;
    std::vector<Cleared> before;
    std::vector<std::string> notices;
    int guides;                  // go-to-guide calls
    int guidesDone = 0;          // bits of the guides already shown
    const char* noMapRow = "";   // a stage whose map row is missing
};

TEST_F(UnlockNoticesTest, EachClearTellsWhatItUnlockedInOrder) {
    // Hard mode and the next country need this clear to be the tenth of the map's normal stages:
    // Range(1, 9) plus st0010 makes ten, while Range(2, 9) plus st0010 makes nine and tells
    // nothing. Hard stages do not count towards it. The st0020 cases already have st0015 among the
    // earlier rows, so only the daily guide can be due there.
    const std::vector<NoticeCase> cases = {
        {"the tenth normal stage opens hard mode and the next country", 10, Range(1, 9), {"HARD", "NEXT Bravo"}, 0},
        {"the next country without its content: only hard mode", 10, Range(1, 9), {"HARD"}, 0, 0, "st0017"},
        {"the tenth stage cleared again", 10, Range(1, 10), {}, 0},
        {"the tenth cleared with eight others before", 10, Range(2, 9), {}, 0},
        {"a hard stage with nine hard ones before", 1010, Range(1001, 1009), {}, 0},
        {"a hard stage with the nine normal ones before", 1010, Range(1, 9), {}, 0},
        {"an event map above 99", 5010, Range(5001, 5009), {}, 0},
        {"st0020 as the tenth: hard, next, event mode and the daily guide", 20, Range(11, 19),
         {"HARD", "NEXT Charlie", "EVENT"}, 1},
        {"st0020 with the daily guide already shown", 20, Range(11, 19), {"HARD", "NEXT Charlie", "EVENT"}, 0, 1 << 2},
        {"st0015 first: the event guide and event mode", 15, Range(11, 14), {"EVENT"}, 1},
        {"st0015 again", 15, Range(11, 15), {}, 0},
        {"st0030 first: the arena guide, no notice", 30, {}, {}, 1},
        {"st0030 with the arena guide shown", 30, {}, {}, 0, 1 << 4},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fake tutorial, so its mask and its count are set anew for each.
        tutorial.completed = c.guidesDone;
        tutorial.goToUI = 0;
        // A copy of the list, put back at the end of the case so that a removed row is missing for
        // this case only.
        const engine::List<StageMap_Info> kept = Store().List_StageMap;
        // One stage without its map row is enough: with st0017 gone, mp0002 is not announced
        // although its other nine stages are complete.
        std::erase_if(Store().List_StageMap.rows(), [&c](const auto& r) { return r->stage_id == c.noMapRow; });
        UnlockNotices::On(*w.server)->Notify(Clear(c.stage, c.before));
        EXPECT_EQ(CloseAll(), c.notices);
        EXPECT_EQ(tutorial.goToUI, c.guides);
        // Also makes sure that the next case does not start behind a leftover notice.
        EXPECT_EQ(UnlockNotices::On(*w.server)->Waiting(), 0u);
        Store().List_StageMap = kept;
    }
}

TEST_F(UnlockNoticesTest, TheFirstNoticeOpensInsideTheHandOver) {
    // The listener is global, so it is cleared again right after the hand-over.
    campaign::SetStageClearListener(&UnlockNotices::Listen);
    campaign::NotifyStageClear(Clear(10, Range(1, 9)));
    campaign::SetStageClearListener({});
    // No frame is stepped in between, so the alert must have been opened by the call itself.
    EXPECT_EQ(OpenAlert(), "HARD");
}

// `gained` holds the stars met in this clear, which may include some that the stage already had.
struct StarCase {
    const char* name;
    int stage;
    std::vector<Cleared> before;
    Cleared gained;
    int guides;
};

TEST_F(UnlockNoticesTest, TheTenthStarOfTheFirstCountryLeadsToTheHomeBaseGuide) {
    // The guide is due when the total goes from nine to ten. In the second case the rows hold 1 +
    // 3 + 3 + 2 = 9, and st0001's second star makes ten. In the third the replay meets two stars
    // it already had, so the total stays at nine. Stars from any map count, but the clear itself
    // must be a normal stage of mp0001.
    const std::vector<StarCase> cases = {
        {"9 stars, one more on a new mp0001 stage", 4, {{1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 1}}, {4, 1, 0, 0}, 1},
        {"9 stars, a new star on a stage cleared before", 1, {{1, 1, 0, 0}, {2, 1, 1, 1}, {3, 1, 1, 1}, {4, 1, 1, 0}},
         {1, 1, 1, 0}, 1},
        {"9 stars, a replay meeting only the stars it had", 4, {{1, 1, 0, 0}, {2, 1, 1, 1}, {3, 1, 1, 1}, {4, 1, 1, 0}},
         {4, 1, 1, 0}, 0},
        {"10 stars already", 5, {{1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 1}, {4, 1, 0, 0}}, {5, 1, 0, 0}, 0},
        {"9 stars, the tenth on mp0002", 11, {{1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 1}}, {11, 1, 0, 0}, 0},
        {"9 stars, the tenth on a hard mp0001 stage", 1001, {{1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 1}},
         {1001, 1, 0, 0}, 0},
        {"stars of other maps count towards the ten", 4, {{11, 1, 1, 1}, {1001, 1, 1, 1}, {5001, 1, 1, 1}},
         {4, 1, 0, 0}, 1},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(c.name);
        tutorial.goToUI = 0;
        UnlockNotices::On(*w.server)->Notify(Clear(c.stage, c.before, c.gained));
        // Empties the queue, so a notice from one case cannot run into the next.
        CloseAll();
        EXPECT_EQ(tutorial.goToUI, c.guides);
    }
    tutorial.goToUI = 0;
    // The clear is that of the first case, so bit 5, the home base guide already shown, is the
    // only thing that can hold the guide back.
    tutorial.completed = 1 << 5;
    UnlockNotices::On(*w.server)->Notify(Clear(4, {{1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 1}}, {4, 1, 0, 0}));
    CloseAll();
    EXPECT_EQ(tutorial.goToUI, 0) << "the guide was shown before";
}

TEST_F(UnlockNoticesTest, WithoutATutorialNoGuideIsLedTo) {
    // Takes the service away while the fixture still holds the fake, so a call that reached it
    // anyway would be counted.
    engine::Service<ui::TutorialGuides>::Unregister(&tutorial);
    UnlockNotices::On(*w.server)->Notify(Clear(15, Range(11, 14)));
    // The notice does not depend on the tutorial; only the guide is dropped.
    EXPECT_EQ(CloseAll(), std::vector<std::string>{"EVENT"});
    EXPECT_EQ(tutorial.goToUI, 0);
}

struct ReviewCase {
    const char* name;
    bool yes;
    const char* reviewUrl;
    const char* storeUrl;
    const char* opened;  // the address asked for; "" for none
};

TEST_F(UnlockNoticesTest, St0025AsksForAReviewAndYesOpensTheStorePage) {
    const std::vector<ReviewCase> cases = {
        {"no opens nothing", false, "https://store.example/review", "https://store.example/app", ""},
        {"yes opens the review page", true, "https://store.example/review", "https://store.example/app",
         "https://store.example/review"},
        {"yes without a review page opens the store page", true, "", "https://store.example/app",
         "https://store.example/app"},
        {"yes with neither opens nothing", true, "", "", ""},
    };
    for (const ReviewCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Settings::Global().Set(std::string(UnlockNotices::kReviewUrlSetting), c.reviewUrl);
        engine::Settings::Global().Set(std::string(UnlockNotices::kStoreUrlSetting), c.storeUrl);
        // The last opened address outlasts a case, so a marker is put there first. If it is still
        // there after the answer, nothing was opened.
        engine::Application::OpenURL("about:before");
        UnlockNotices::On(*w.server)->Notify(Clear(25, Range(21, 24)));
        // The review is a question with two buttons and uses its own alert; the plain alert must
        // stay closed meanwhile.
        ButtonAlert* question = popups->GetButtonAlert();
        ASSERT_TRUE(question->gameObject()->activeSelf());
        EXPECT_EQ(question->widgets._Text->text(), "REVIEW");
        EXPECT_EQ(OpenAlert(), "<none>");
        w.h.StepFrames(5);
        ASSERT_TRUE(d.Tap(c.yes ? question->widgets._Button_OK : question->widgets._Button_NO));
        w.h.StepFrames(3);
        // An empty `opened` stands for no address, and then the marker is expected.
        EXPECT_EQ(engine::Application::lastOpenedURL(), *c.opened ? c.opened : "about:before");
        // Either answer finishes the notice.
        EXPECT_EQ(UnlockNotices::On(*w.server)->Waiting(), 0u);
    }
    // This time st0025 is among the earlier rows, so the clear is a replay.
    UnlockNotices::On(*w.server)->Notify(Clear(25, Range(21, 25)));
    w.h.StepFrames(3);
    EXPECT_FALSE(popups->GetButtonAlert()->gameObject()->activeSelf()) << "asked once, on the first clear";
}

TEST_F(UnlockNoticesTest, ASecondClearWaitsUntilEveryNoticeOfTheFirstIsClosed) {
    UnlockNotices* notices = UnlockNotices::On(*w.server);
    notices->Notify(Clear(10, Range(1, 9)));
    ASSERT_EQ(OpenAlert(), "HARD");
    // A replay won before the first notice was read: its notice must not take the alert.
    notices->Notify(Clear(15, Range(11, 14)));
    notices->Notify(Clear(20, Range(11, 19)));
    w.h.StepFrames(5);
    EXPECT_EQ(OpenAlert(), "HARD");
    // The count is of clears, not of notices, and includes the one on screen: three clears wait
    // here, with six notices between them.
    EXPECT_EQ(notices->Waiting(), 3u);
    // The event guide of st0015 and the daily guide of st0020 are asked for at the hand-over;
    // st0010 has none.
    EXPECT_EQ(tutorial.goToUI, 2) << "the guides of the waiting clears are not held back";
    // The notices of one clear stay together, and the clears follow in the order they were handed
    // over.
    EXPECT_EQ(CloseAll(), (std::vector<std::string>{"HARD", "NEXT Bravo", "EVENT", "HARD", "NEXT Charlie", "EVENT"}));
    EXPECT_EQ(notices->Waiting(), 0u);
}

TEST_F(UnlockNoticesTest, ANoticeWhoseMenusWentAwayOpenIsShownOnTheNextMenus) {
    UnlockNotices::On(*w.server)->Notify(Clear(10, Range(1, 9)));
    ASSERT_EQ(OpenAlert(), "HARD");
    // The menus go away with the alert still open, so the player never closed it.
    engine::Destroy(ui);
    w.h.StepFrames(3);
    EXPECT_EQ(PopupManager::Instance, nullptr);
    EXPECT_EQ(UnlockNotices::On(*w.server)->Waiting(), 1u) << "waiting for menus";
    ui = engine::GameObject::Create("UI");
    popups = PopupManager::Create(ui->transform());
    w.h.StepFrames(2);
    // HARD comes again because a notice is done when it is closed, not when it opens.
    EXPECT_EQ(CloseAll(), (std::vector<std::string>{"HARD", "NEXT Bravo"}));
}

// The battle scene hands the clear over and is unloaded; the notices wait behind the hidden menus.
class ClearingBattle : public engine::Behaviour {
public:
    explicit ClearingBattle(campaign::StageClear clear) : clear_(std::move(clear)) {}
    // Runs once the scene is up and goes through the global listener, so the test must have set
    // that before loading the scene.
    void Start() override { campaign::NotifyStageClear(clear_); }

private:
    campaign::StageClear clear_;
};

TEST_F(UnlockNoticesTest, TheNoticesOutliveTheBattleSceneAndShowOnceTheMenusAreBack) {
    campaign::SetStageClearListener(&UnlockNotices::Listen);
    const campaign::StageClear clear = Clear(10, Range(1, 9));
    // The loader keeps its own copy of the clear and gives the battle another.
    engine::SceneRegistry::Register("NoticeBattle", 41, [clear](engine::Scene&) {
        engine::GameObject::Create("Battle")->AddComponent<ClearingBattle>(clear);
    });
    ui->SetActive(false);
    // Additive loading leaves the test's own objects, such as the menus and the event system, in
    // place.
    engine::SceneManager::LoadScene("NoticeBattle", engine::LoadSceneMode::Additive);
    // The battle's Start has to run before the unload, or no clear would be handed over.
    w.h.StepFrames(3);
    auto unload = engine::SceneManager::UnloadSceneAsync("NoticeBattle");
    w.h.StepSeconds(3);
    ASSERT_TRUE(unload.done());
    ASSERT_EQ(engine::GameObject::Find("Battle"), nullptr) << "the battle scene is gone";
    // The queue belongs to the server object, so it survives the scene that filled it.
    EXPECT_EQ(UnlockNotices::On(*w.server)->Waiting(), 1u);
    // The alert's own flag is on, as the next check shows, but its hidden parent keeps it off the
    // screen.
    EXPECT_FALSE(popups->_Obj_Alert->activeInHierarchy());
    EXPECT_EQ(OpenAlert(), "HARD") << "written while the menus were hidden";

    ui->SetActive(true);
    w.h.StepFrames(2);
    EXPECT_TRUE(popups->_Obj_Alert->activeInHierarchy());
    EXPECT_EQ(CloseAll(), (std::vector<std::string>{"HARD", "NEXT Bravo"}));
    campaign::SetStageClearListener({});
}

}  // namespace
