#include "boot/StartPanel.h"

#include "boot/Localization.h"
#include "boot/StartScene.h"
#include "boot/WebTextureCache.h"
#include "data/PlayerPrefsKey.h"
#include "engine/core/Application.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "net/Server.h"
#include "tests/boot/DownloadFixture.h"
#include "tests/boot/StartFixture.h"
#include "ui/BasePopup.h"
#include "ui/OneButtonAlert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using Key = Define::PlayerPrefsKey;

// Stands in for the terms, warning and nickname popups: counts its opens and, when told to,
// answers the way the real popup does (by its preferences or the stored nickname) and closes.
struct PopupLog {
    // Keyed by template name. Looking up a popup that never opened gives 0, so tests can compare
    // without checking for the key.
    std::map<std::string, int> opens;
    // When false, an opened popup is counted but stays open and writes nothing.
    bool answer = true;
};

// One class serves all three popups, and the name decides which answer it leaves behind. The log
// is borrowed from the fixture.
class StandInPopup : public BasePopup {
public:
    StandInPopup(std::string name, PopupLog* log) : name_(std::move(name)), log_(log) {}
    void Init() override {}
    void Resume() override {}
    void Pause() override {}
    void Open() override {
        ++log_->opens[name_];
        gameObject()->SetActive(true);
        if (!log_->answer) return;
        // Agreeing to the warning records the terms as well, so this one popup settles both
        // preferences. UseTermsPopup below leaves the warning untouched.
        if (name_ == "WarningPopup") {
            engine::Prefs::SetString(Key::Warning, "Agree");
            engine::Prefs::SetString(Key::InitailTerms, "Agree");
        } else if (name_ == "UseTermsPopup") {
            engine::Prefs::SetString(Key::InitailTerms, "Agree");
        } else if (name_ == "TutoNicknamePopup") {
            // As the real popup once the server accepts a name: the store has it.
            if (ServerData::Instance && ServerData::Instance->User) ServerData::Instance->User->is_nick = 1;
        }
        // Each answered popup closes itself, as the real ones do.
        StartRoutine(CloseNextFrame(), "StandInPopup.Close");
    }
    void Dismiss() override { gameObject()->SetActive(false); }

private:
    // Waiting a frame lets Open return before the popup is closed. The manager is looked up only
    // after the wait, since it may be gone by then.
    static engine::Routine CloseNextFrame() {
        co_await engine::NextFrame();
        if (PopupManager* popups = PopupManager::Instance) popups->ClosePopup();
    }
    std::string name_;
    PopupLog* log_;
};

// Signs a new player up: what the real box leaves behind, then the call.
class FakeLoginBox : public boot::IStartLoginBox {
public:
    void Show(std::function<void()> onSignedIn) override {
        ++shows;
        // With signUp off the callback is never called, so the boot stays at the sign-in and no
        // account is stored.
        if (!signUp) return;
        auto user = engine::MakeRef<User_Info>();
        user->user_id = "new1";
        user->session_id = "s-new1";
        user->tuto_num = 1;
        // The stored user and the saved id are both in place before onSignedIn, because the boot
        // carries on from inside that call.
        ServerData::Instance->User = user;
        engine::Prefs::SetString(Key::UserId, "new1");
        onSignedIn();
    }
    int shows = 0;
    bool signUp = true;
};

// Reports itself prepared and no longer playing from the start, so a wait for either ends at once.
// The plays count then shows whether the intro was started.
class FakeVideo : public boot::IVideoPlayer {
public:
    void SetTargetTexture(engine::Texture2D*) override {}
    void SetAudioTarget(engine::AudioSource*) override {}
    void Prepare() override {}
    bool isPrepared() const override { return true; }
    void Play() override { ++plays; }
    bool isPlaying() const override { return false; }
    void Stop() override {}
    int plays = 0;
};

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class StartGameTest : public boot_test::StartFixture {
protected:
    // Called from the base SetUp, when this object is fully constructed, so the address of log is
    // already valid here.
    void BeforePopups() override {
        for (const char* name : {"WarningPopup", "UseTermsPopup", "TutoNicknamePopup"}) {
            // The callback outlives the loop, so it takes its own copy of the name.
            engine::Templates::Register(name, [this, name = std::string(name)](engine::Transform* parent) {
                engine::GameObject* go = engine::GameObject::Create(name, parent);
                // Created hidden; Open is what makes it active.
                go->SetActive(false);
                go->AddComponent<StandInPopup>(name, &log);
                return go;
            });
        }
    }
    void SetUp() override {
        StartFixture::SetUp();
        // The general answers go in first, so that a boot file for the same route replaces them.
        nettest::ServeFixtureAnswers(server);
        const auto root = nettest::Testdata() / "server" / "boot";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            // The path below the root without its extension is the route:
            // common/info_app_version.json answers "common/info_app_version". The generic form
            // keeps forward slashes on every platform.
            std::string route = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
            // Closing newlines of the file are dropped, so they do not become part of the answer.
            std::string body = ReadText(entry.path());
            while (!body.empty() && body.back() == '\n') body.pop_back();
            server.SetAnswer(route, body);
        }
        RegisterCounted("TutoScene", 3, tutoBuilds);
        RegisterCounted("StoryScene", 4, storyBuilds);
        WebTextureCache::Create();
        server.SetAnswer("files/test/shop/banner01_kr.png", boot_test::MakePng(3));
        server.SetAnswer("files/test/shop/banner03_kr.png", boot_test::MakePng(4));
        engine::Settings::Global().Set("app.version", "1.0.0");
    }
    void TearDown() override {
        // Settings are global to the process, so whatever a test changed has to be put back for
        // the next one.
        engine::Settings::Global().Set("device.locale", "");
        engine::Settings::Global().Set("app.version", "1.0.0");
        engine::Settings::Global().Set("app.store_url", "");
        StartFixture::TearDown();
    }

    // A returning Korean player who accepted the terms and saved table version 3.5.
    void Returning() {
        engine::Prefs::SetString(Key::UserId, "7");
        engine::Prefs::SetString(Key::Language, "Korean");
        engine::Prefs::SetString(Key::InitailTerms, "Agree");
        // 0x3F is 63, the six lowest bits set, one for each finished guide. A value with one of
        // them cleared brings the tutorial scene back.
        engine::Prefs::SetInt(Key::TutoTrigger, 0x3F);
    }
    void StartPanelNow() {
        panel = StartScene::BuildPanel();
        // The fake has to be in the widgets before the panel is activated, as the boot may use the
        // player from then on.
        panel->widgets._Video = &video;
        panel->gameObject()->SetActive(true);
    }
    // Runs the boot, touching the screen once the prompt shows, until sequence 0 has run.
    bool Boot(std::function<void()> eachFrame = nullptr, double seconds = 60) {
        // A panel that the test has already started is kept, so Boot can also carry on a start in
        // progress.
        if (!panel) StartPanelNow();
        bool pressed = false;
        return h.RunUntil(
            [&] {
                // Runs before each check, which lets a test answer alerts that come up during the
                // boot.
                if (eachFrame) eachFrame();
                if (panel && panel->widgets._Image_Touch && panel->widgets._Image_Touch->gameObject()->activeSelf()) {
                    // Alternates between down and up from one check to the next, so the prompt
                    // sees a press followed by a release and not a button held down.
                    engine::Input::InjectMouseButton(0, !pressed);
                    pressed = !pressed;
                }
                // The menus being loaded is not enough: the loading scene and the start scene must
                // also be gone, or the hand-over is still under way.
                return Loaded("UIScene") && !Loaded(SceneLoader::kSceneName) && !Loaded("StartScene");
            },
            seconds, "the boot reaches the menus");
    }
    bool RunUntil(std::function<bool()> pred, double seconds, const char* what) {
        return h.RunUntil(std::move(pred), seconds, what);
    }
    // The app at version `app` against the server's `serverVersion`: the alert, then the quit.
    void ExpectVersionAlert(const std::string& serverVersion, const std::string& app) {
        engine::Settings::Global().Set("app.version", app);
        engine::Settings::Global().Set("app.store_url", "https://store.example/app");
        // The version is spliced between two raw strings, so "1.0.10" ends up as
        // "android_ver":"1.0.10". The server state of 1 lets the check get as far as the version;
        // 2 would give the maintenance alert.
        std::string answer = R"({"ErrorCode":100,"msg":"","data":{"server_state":1,"android_ver":")";
        answer += serverVersion;
        answer += R"("}})";
        server.SetAnswer("common/info_app_version", answer);
        StartPanelNow();
        ASSERT_TRUE(RunUntil([&] { return popups->IsAlertShown(); }, 5, "the version alert"));
        popups->GetButtonAlert()->OKClick();
        ASSERT_TRUE(RunUntil([] { return engine::Application::isQuitting(); }, 2, "quit"));
        EXPECT_EQ(engine::Application::lastOpenedURL(), "https://store.example/app");
        // The start has to stop at the alert, before any account is sent.
        EXPECT_EQ(RequestCount("user/login"), 0);
    }
    std::filesystem::path LocalizeFile() const { return engine::Application::persistentDataPath() / "Localize"; }

    PopupLog log;
    FakeLoginBox loginBox;
    // Declared after the box, so the registration ends before the box is destroyed.
    engine::ScopedService<boot::IStartLoginBox> loginReg{&loginBox};
    FakeVideo video;
    boot_test::SceneBuilds tutoBuilds;
    boot_test::SceneBuilds storyBuilds;
    StartPanel* panel = nullptr;
};

// The plain path through the whole boot, which the other tests vary one condition at a time. It
// also pins what must not happen: no login box, no terms, no intro, no nickname and no tutorial.
TEST_F(StartGameTest, AReturningPlayerReachesTheMenus) {
    Returning();
    ASSERT_TRUE(Boot());
    EXPECT_EQ(RequestCount("common/info_app_version"), 1);
    const auto login = nettest::RequestsTo(server, "user/login");
    ASSERT_EQ(login.size(), 1u);
    // Neither a login type nor a social id was saved, so they go out as "0" and an empty text
    // beside the saved user id.
    EXPECT_EQ(login[0].fields,
              (tools::FormFields{{"social_type", "0"}, {"social_id", ""}, {"user_id", "7"}, {"push_token", ""}}));
    EXPECT_EQ(ServerData::Instance->User->user_id, "7");
    EXPECT_EQ(loginBox.shows, 0);
    EXPECT_EQ(tutoBuilds.builds, 0) << "the tutorial is over";
    EXPECT_EQ(storyBuilds.builds, 1);
    EXPECT_EQ(video.plays, 0);
    EXPECT_EQ(log.opens["TutoNicknamePopup"], 0);
    EXPECT_EQ(log.opens["UseTermsPopup"] + log.opens["WarningPopup"], 0);
    EXPECT_EQ(assets.sizeQueries, 1);
    // The load still runs once when there is nothing to download; a size of 0 just skips the
    // question.
    EXPECT_EQ(assets.loads, 1);
    EXPECT_FALSE(popups->IsAlertShown()) << "a size of 0 asks nothing";
    EXPECT_EQ(ServerData::Instance->Dic_LocalizeInfo.size(), 31u);
    // The shop banners in use with a number below 1000, in the player's language. They are fetched
    // all at once, so they reach the server in any order.
    std::vector<std::string> pictures;
    for (const auto& r : server.requests()) {
        if (r.route.rfind("files/", 0) == 0) pictures.push_back(r.route);
    }
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(pictures, (std::vector<std::string>{"files/test/shop/banner01_kr.png", "files/test/shop/banner03_kr.png"}));
    EXPECT_EQ(WebTextureCache::Instance->imageCache.size(), 2u);
}

TEST_F(StartGameTest, OneGuideMissingLoadsTheTutorialSceneAgain) {
    Returning();
    // Clears bit 4 alone: 63 - 16 = 47. One unfinished guide is enough to load the tutorial, and
    // its assets come before those of the story.
    engine::Prefs::SetInt(Key::TutoTrigger, 0x3F & ~(1 << 4));
    ASSERT_TRUE(Boot());
    EXPECT_EQ(tutoBuilds.builds, 1);
    EXPECT_EQ(assets.calls, (std::vector<std::string>{"tutorial", "story"}));
}

TEST_F(StartGameTest, TheLanguageOfAFirstStartFollowsTheDevice) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // Japanese and Korean devices get their own language, and the English one falls back to
    // Korean.
    for (const Case c : {Case{"ja_JP", "Japanese"}, Case{"ko_KR", "Korean"}, Case{"en_US", "Korean"}}) {
        SCOPED_TRACE(c.locale);
        // Removes the choice saved by the previous case, which would otherwise win over the
        // device.
        engine::Prefs::DeleteKey(Key::Language);
        engine::Settings::Global().Set("device.locale", c.locale);
        StartPanel* p = StartScene::BuildPanel();
        p->SetLanguage();
        EXPECT_EQ(engine::Prefs::GetString(Key::Language), c.language);
        EXPECT_EQ(Localization::CurrentLanguage(), c.language);
        const bool jp = std::string(c.language) == "Japanese";
        EXPECT_EQ(p->widgets._Image_TitleLogo->sprite(), jp ? p->widgets._Sprite_Logo_JP : p->widgets._Sprite_Logo_KR);
        EXPECT_EQ(p->widgets._Image_LogoWhite->sprite(), p->widgets._Image_TitleLogo->sprite());
        // A saved choice stays, whatever the device says.
        engine::Settings::Global().Set("device.locale", jp ? "ko_KR" : "ja_JP");
        p->SetLanguage();
        EXPECT_EQ(engine::Prefs::GetString(Key::Language), c.language);
    }
}

TEST_F(StartGameTest, AVersionWithAnotherTextEndsInTheVersionAlert) {
    // "1.0.1" is the beginning of "1.0.10", so a check that compared just the first characters
    // would let this pair through.
    ExpectVersionAlert("1.0.10", "1.0.1");
}

TEST_F(StartGameTest, AShorterVersionTextIsAlsoAnotherVersion) {
    // Read as numbers, with missing parts as zero, these two would be equal. The alert shows that
    // the texts themselves are compared.
    ExpectVersionAlert("1.0", "1.0.0");
}

TEST_F(StartGameTest, AVersionErrorIsAskedAgainAfterItsAlert) {
    server.SetAnswer("common/info_app_version", nettest::Envelope(10001));
    StartPanelNow();
    ASSERT_TRUE(RunUntil([&] { return popups->IsAlertShown(); }, 5, "the error alert"));
    EXPECT_EQ(RequestCount("common/info_app_version"), 1);
    const auto body = ReadText(nettest::Testdata() / "server" / "boot" / "common" / "info_app_version.json");
    // The good answer has to be in place before the alert is confirmed, since confirming sends the
    // question again. The substr cuts trailing newlines: the last other character's index plus one
    // is the length to keep.
    server.SetAnswer("common/info_app_version", body.substr(0, body.find_last_not_of('\n') + 1));
    PressOneButtonOk();
    // No user id is saved in this test, so getting past the version check shows as the login box
    // opening.
    ASSERT_TRUE(RunUntil([&] { return loginBox.shows == 1; }, 20, "the version passes on to the sign-in"));
    EXPECT_EQ(RequestCount("common/info_app_version"), 2);
}

TEST_F(StartGameTest, ARefusedLoginStopsTheStartUpAtItsAlert) {
    Returning();
    server.SetAnswer("user/login", nettest::Envelope(10001));
    StartPanelNow();
    ASSERT_TRUE(RunUntil([&] { return popups->IsAlertShown(); }, 20, "the login's error alert"));
    PressOneButtonOk();
    // Gives an unwanted second request time to appear before the counts are read.
    h.StepSeconds(3);
    EXPECT_EQ(RequestCount("user/login"), 1) << "an error answer outside the start-up load is not sent again";
    EXPECT_EQ(loginBox.shows, 0);
    EXPECT_EQ(RequestCount("common/info_version"), 0) << "nothing after the sign-in runs";
    EXPECT_FALSE(engine::Application::isQuitting());
}

TEST_F(StartGameTest, AFailedLoginIsSentAgainAfterTheRetryPrompt) {
    Returning();
    // The fault applies to one request. The first login fails with status 500, the prompt is
    // confirmed by the per-frame callback, and the second login gets the normal answer.
    server.SetFault("user/login", tools::Fault{.status = 500, .times = 1});
    ASSERT_TRUE(Boot([&] {
        if (popups->IsAlertShown()) PressOneButtonOk();
    }));
    EXPECT_EQ(RequestCount("user/login"), 2);
    EXPECT_EQ(ServerData::Instance->User->user_id, "7");
}

TEST_F(StartGameTest, ServerMaintenanceQuitsAfterItsAlert) {
    // The version equals the app's, so the alert can come only from the server state of 2.
    server.SetAnswer("common/info_app_version", R"({"ErrorCode":100,"msg":"","data":{"server_state":2,"android_ver":"1.0.0"}})");
    StartPanelNow();
    ASSERT_TRUE(RunUntil([&] { return popups->IsAlertShown(); }, 5, "the maintenance alert"));
    EXPECT_FALSE(engine::Application::isQuitting());
    PressOneButtonOk();
    ASSERT_TRUE(RunUntil([] { return engine::Application::isQuitting(); }, 2, "quit"));
}

TEST_F(StartGameTest, ALostSavedAccountSignsInAfresh) {
    Returning();
    engine::Prefs::SetInt(Key::LoginType, 2);
    engine::Prefs::SetString(Key::LoginID, "go123");
    server.SetAnswer("user/login", nettest::Envelope(10005));
    // A sign-up would store a new user id, and the check that the old one was erased would then
    // find a key again.
    loginBox.signUp = false;
    StartPanelNow();
    ASSERT_TRUE(RunUntil([&] { return loginBox.shows == 1; }, 20, "the login box"));
    EXPECT_FALSE(engine::Prefs::HasKey(Key::UserId));
    EXPECT_FALSE(engine::Prefs::HasKey(Key::LoginType));
    EXPECT_FALSE(engine::Prefs::HasKey(Key::LoginID));
}

// Nothing but the language is saved, so every first-time step is due: sign-up, terms, tutorial,
// intro and nickname.
TEST_F(StartGameTest, ANewPlayerSeesTheTermsTheIntroAndTheNickname) {
    engine::Prefs::SetString(Key::Language, "Korean");
    ASSERT_TRUE(Boot());
    EXPECT_EQ(loginBox.shows, 1);
    EXPECT_EQ(log.opens["UseTermsPopup"], 1);
    EXPECT_EQ(log.opens["WarningPopup"], 0);
    EXPECT_EQ(tutoBuilds.builds, 1);
    EXPECT_EQ(video.plays, 1);
    EXPECT_EQ(video.url, (engine::Application::persistentDataPath() / "intro_kr.mp4").string());
    EXPECT_EQ(log.opens["TutoNicknamePopup"], 1);
}

TEST_F(StartGameTest, AJapanesePlayerSeesTheWarningAtEveryStart) {
    Returning();
    // Has to follow Returning, which writes Korean. The terms are already accepted there, so the
    // warning shown here does not depend on them.
    engine::Prefs::SetString(Key::Language, "Japanese");
    ASSERT_TRUE(Boot());
    EXPECT_EQ(log.opens["WarningPopup"], 1);
    EXPECT_EQ(log.opens["UseTermsPopup"], 0);
    EXPECT_EQ(engine::Prefs::GetString(Key::Warning), "Agree");
    // The next start clears the warning again.
    panel = nullptr;
    StartPanel* again = StartScene::BuildPanel();
    again->gameObject()->SetActive(true);
    ASSERT_TRUE(RunUntil([] { return engine::Prefs::GetString(Key::Warning).empty(); }, 5, "the warning cleared"));
}

TEST_F(StartGameTest, TheTableIsDownloadedOnlyWhenTheServerHasANewerOne) {
    struct Case {
        float saved;
        bool fileThere;
        int downloads;
    };
    // The server has 3.5. A first start downloads; an equal or newer saved version reads the file;
    // 3.4 downloads once and the next start (saved version kept, -1) reads the file; a current
    // version without its file downloads again.
    const Case cases[] = {{0, false, 1}, {3.5f, true, 0}, {4, true, 0}, {3.4f, true, 1}, {-1, true, 0}, {3.5f, false, 1}};
    // The cases run in order and build on each other. The row with -1 finds the 3.5 and the file
    // that the 3.4 row's download left behind.
    for (const Case c : cases) {
        SCOPED_TRACE(c.saved);
        // Makes the download count below belong to this case alone.
        server.ClearRequests();
        if (!c.fileThere) std::filesystem::remove(LocalizeFile());
        if (c.saved >= 0) engine::Prefs::SetFloat(Key::LocalizeVer, c.saved);
        // Read after the optional write, so for the -1 row it holds the version kept from the case
        // before.
        const float before = engine::Prefs::GetFloat(Key::LocalizeVer);
        // Emptied so that the wait for 31 groups cannot be met by the table of the previous case.
        ServerData::Instance->Dic_LocalizeInfo.clear();
        StartPanel* p = StartScene::BuildPanel();
        // Called on a panel that was never activated, so the table step runs without the version
        // check or the login.
        p->GetVersionData();
        ASSERT_TRUE(RunUntil([] { return ServerData::Instance->Dic_LocalizeInfo.size() == 31; }, 5, "table"));
        EXPECT_EQ(RequestCount("common/info_localization"), c.downloads);
        const auto& tips = ServerData::Instance->Dic_LocalizeInfo["TIP"];
        ASSERT_EQ(tips.size(), 2u);
        EXPECT_EQ(tips[0]->key, "tip01");
        EXPECT_EQ(tips[1]->jp_info, "二番目");
        EXPECT_EQ(ServerData::Instance->Dic_LocalizeInfo["CHA"][0]->kr_info, "설명 \"인용\"");
        EXPECT_EQ(ServerData::Instance->Dic_LocalizeInfo["CHA"][0]->id, 12);
        EXPECT_TRUE(ServerData::Instance->Dic_LocalizeInfo["WISUB"].empty());
        // A download stores the server's 3.5; without one the saved version stays as it was, so a
        // newer 4 is not lowered.
        EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(Key::LocalizeVer), c.downloads ? 3.5f : before);
        // Destroys the panel's parent and with it the whole tree, then steps a frame so that it is
        // gone before the next panel is built.
        engine::Destroy(p->gameObject()->transform()->parent()->gameObject());
        h.Step();
    }
}

TEST_F(StartGameTest, TheLocalizeFileIsOneLineWithTheKeysInOrder) {
    // Older than the server's 3.5, so the table is downloaded and the file written anew.
    engine::Prefs::SetFloat(Key::LocalizeVer, 3.4f);
    StartPanel* p = StartScene::BuildPanel();
    p->GetVersionData();
    ASSERT_TRUE(RunUntil([] { return ServerData::Instance->Dic_LocalizeInfo.size() == 31; }, 5, "table"));
    const std::string text = ReadText(LocalizeFile());
    ASSERT_FALSE(text.empty());
    // The first newline is also the last character, which means one line with a closing newline.
    EXPECT_EQ(text.find('\n'), text.size() - 1);
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // file's opening text.
    EXPECT_EQ(text.rfind(R"([{"id":11,"key":"tip01","type":"TIP","kr_name":"팁","kr_info":")", 0), 0u);
    // Finds the first occurrence of a key, which lies in the first record, so the comparisons
    // below check the order within that record.
    const auto at = [&](const char* key) { return text.find(key); };
    EXPECT_LT(at("\"jp_name\""), at("\"jp_info\""));
    EXPECT_LT(at("\"jp_info\""), at("\"en_name\""));
    EXPECT_LT(at("\"en_name\""), at("\"en_info\""));
}

TEST_F(StartGameTest, ADownloadSizeAsksAndNoQuits) {
    Returning();
    // Any size but 0 brings up the question, and nothing may be loaded until it is answered.
    assets.sizeText = "512";
    StartPanelNow();
    ASSERT_TRUE(RunUntil([&] { return popups->IsAlertShown(); }, 60, "the size question"));
    EXPECT_EQ(assets.loads, 0);
    popups->GetButtonAlert()->NOClick();
    ASSERT_TRUE(RunUntil([] { return engine::Application::isQuitting(); }, 2, "quit"));
    // A load that was started in spite of the refusal would show up within this second.
    h.StepSeconds(1);
    EXPECT_EQ(assets.loads, 0);
}

// With a total of 0 the downloaded bytes equal the total from the start, so comparing bytes alone
// would end the stage too early. The load is held back to show that the stage waits for the done
// state as well.
TEST_F(StartGameTest, AResourceTotalOfZeroCompletesTheStageOnceTheLoadIsDone) {
    Returning();
    assets.total = 0;
    assets.holdLoad = true;
    StartPanelNow();
    ASSERT_TRUE(RunUntil([&] { return assets.loads == 1; }, 60, "the load"));
    h.StepSeconds(2);
    EXPECT_FALSE(panel->isLoading) << "the cached files are not in place yet";
    assets.done = true;
    // In the panel this flag turns true when the stage is complete, not while it is running.
    ASSERT_TRUE(RunUntil([&] { return panel->isLoading; }, 2, "the stage completes"));
    EXPECT_EQ(assets.loads, 1);
}

TEST_F(StartGameTest, AFailedDownloadIsAskedAgainAfterTheRetryAlert) {
    Returning();
    assets.total = 100;
    // The first load fails and the second brings all 100 bytes, so one confirmed alert has to be
    // enough to finish the stage.
    assets.failingLoads = 1;
    StartPanelNow();
    ASSERT_TRUE(RunUntil([&] { return assets.loads == 1; }, 60, "the load"));
    ASSERT_TRUE(RunUntil([&] { return popups->IsAlertShown(); }, 2, "the retry alert"));
    OneButtonAlert* alert = popups->GetOneButtonAlert();
    ASSERT_NE(alert, nullptr);
    h.StepSeconds(1);
    EXPECT_EQ(assets.loads, 1) << "nothing is asked again before the player confirms";
    alert->OKClick();
    ASSERT_TRUE(RunUntil([&] { return assets.loads == 2; }, 2, "the second load"));
    ASSERT_TRUE(RunUntil([&] { return panel->isLoading; }, 5, "the stage completes"));
}

TEST_F(StartGameTest, ADownloadThatKeepsFailingQuitsAtTheRetryLimit) {
    Returning();
    assets.total = 100;
    // Far more failures than the loop below can reach, so no load succeeds before the limit ends
    // the start.
    assets.failingLoads = 100;
    StartPanelNow();
    ASSERT_TRUE(RunUntil([&] { return assets.loads == 1; }, 60, "the load"));
    // The bound of ten rounds keeps the test from running on if the limit were never applied. Each
    // round waits for either the next alert or the quit, since the last failure quits instead of
    // asking.
    for (int i = 0; i < 10 && !engine::Application::isQuitting(); ++i) {
        if (!RunUntil([&] { return engine::Application::isQuitting() || popups->IsAlertShown(); }, 2,
                      "the retry alert"))
            break;
        if (!engine::Application::isQuitting()) popups->GetOneButtonAlert()->OKClick();
        // Lets the confirmed alert take effect before the next round looks for one.
        h.Step();
    }
    EXPECT_TRUE(engine::Application::isQuitting());
    // The first load is not a retry, so the total is the limit plus one.
    EXPECT_EQ(assets.loads, Server::kMaxRetries + 1);
}

TEST_F(StartGameTest, NoImagesToFetchEndsThePrefetchAtOnce) {
    Returning();
    // An empty shop list leaves no pictures to wait for. The boot must still reach the menus
    // instead of waiting for a first picture to arrive.
    server.SetAnswer("common/shop_info", R"({"ErrorCode":100,"msg":"","data":[]})");
    ASSERT_TRUE(Boot());
    EXPECT_TRUE(WebTextureCache::Instance->imageCache.empty());
}

}  // namespace
