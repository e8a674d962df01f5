// The window back end on a real X server (Xvfb): the game's demo scene in a window and its
// screenshot, and pointer positions mapped through the letterbox.
#include "Processes.h"
#include "Screenshot.h"

#include "engine/core/Application.h"
#include "engine/sdl/Backend.h"
#include "engine/sdl/demo/DemoScene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/OffscreenFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

// SDL keeps a D-Bus connection whose buffers outlive it; that is the system library's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

using namespace engine;
using namespace apptest;
using engine::sdl::demo::Layout;

namespace {

constexpr Color kOrange = Color::FromHex(0xF28C28);
constexpr Color kGreen = Color::FromHex(0x3CB371);
constexpr Color kSteel = Color::FromHex(0x2E3B4A);
constexpr Color kNavy = Color::FromHex(0x1B2430);

bool NearColor(Color a, Color b) { return engine::testing::Near(a, b, 8.0f / 255.0f); }

class Window : public ::testing::Test {
protected:
    XServer x;
    std::filesystem::path folder;
    void SetUp() override {
        if (x.display().empty()) GTEST_SKIP() << "no X server for the window tests: " << x.error();
        char pattern[] = "/tmp/gameclient-window-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
    RunResult Game(std::vector<std::string> args) {
        std::vector<std::string> command = apptest::GameCommand((folder / "data").string());
        for (const char* a : {"--scene", "DemoScene", "--nosound", "--frames", "30", "--fixed-fps", "30"}) command.push_back(a);
        args.insert(args.begin(), command.begin(), command.end());
        std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
        // The system's GL driver leaves allocations behind when SDL unloads it; the game's own
        // leaks are checked by the runs without a window.
        asan += std::string(asan.empty() ? "" : ":") + "detect_leaks=0";
        return apptest::Run(args, {{"DISPLAY", x.display()}, {"WAYLAND_DISPLAY", ""}, {"ASAN_OPTIONS", asan}});
    }
};

TEST_F(Window, DemoSceneScreenshotShowsItsPicturesAndTexts) {
    const auto file = folder / "demo.png";
    const RunResult r = Game({"--resolution", "540x960", "--screenshot", file.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("renderer"), std::string::npos) << r.output;
    Screenshot shot(file);
    ASSERT_TRUE(shot.ok());
    ASSERT_EQ(shot.width(), 540);
    ASSERT_EQ(shot.height(), 960);

    EXPECT_TRUE(NearColor(shot.At(Layout::kImage.center()), kOrange));
    EXPECT_TRUE(NearColor(shot.At(Layout::kUnitCenter), kGreen));
    EXPECT_TRUE(NearColor(shot.At({700, 20}), kNavy));
    EXPECT_TRUE(NearColor(shot.At({Layout::kPanel.x + 30, Layout::kPanel.y + 30}), kSteel));

    const float s2 = shot.scale() * shot.scale();
    auto bright = [](Color c) { return c.r > 0.75f && c.g > 0.75f && c.b > 0.75f; };
    // The Korean line: light glyphs inside its rectangle, nothing light just below it.
    const int korean = shot.Count(Layout::kKoreanText, bright);
    EXPECT_GT(korean, 500 * s2) << korean;
    EXPECT_LT(korean, Layout::kKoreanText.width * Layout::kKoreanText.height * s2 / 3);
    EXPECT_EQ(shot.Count({Layout::kKoreanText.x, Layout::kKoreanText.y - 18, Layout::kKoreanText.width, 14}, bright), 0);
    // The Japanese line: outlined, shaded glyphs where the panel would be plain steel.
    auto ink = [](Color c) { return !engine::testing::Near(c, kSteel, 24.0f / 255.0f); };
    const int japanese = shot.Count(Layout::kJapaneseText, ink);
    EXPECT_GT(japanese, 800 * s2) << japanese;
    EXPECT_LT(japanese, Layout::kJapaneseText.width * Layout::kJapaneseText.height * s2 / 2);
    // The missing picture's name across its placeholder.
    const Rect m = Layout::kMissing;
    EXPECT_GT(shot.Count({m.x + 10, m.y + m.height / 2 - 12, m.width - 20, 24}, [](Color c) { return c.r > 0.45f; }),
              20 * s2);
}

TEST_F(Window, FullscreenLetterboxesTheCanvas) {
    const auto file = folder / "full.png";
    const RunResult r = Game({"--fullscreen", "--screenshot", file.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Screenshot shot(file);
    ASSERT_TRUE(shot.ok());
    // The 1280 × 1024 screen holds the portrait canvas at 1024 / 1280 of its size.
    EXPECT_EQ(shot.height(), 1024);
    EXPECT_EQ(shot.width(), 576);
    EXPECT_TRUE(NearColor(shot.At(Layout::kImage.center()), kOrange));
}

// In this process: a software renderer, so no GL driver is loaded.
class InProcessWindow : public Window {
protected:
    void SetUp() override {
        Window::SetUp();
        if (IsSkipped()) return;
        ::setenv("DISPLAY", x.display().c_str(), 1);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
};

SDL_Event Mouse(Uint32 type, Uint32 window, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = window;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.windowID = window;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    return e;
}

TEST_F(InProcessWindow, PointerPositionsMapThroughTheLetterbox) {
    engine::testing::Harness h;
    sdl::BackendOptions options;
    options.window.width = 800;  // square: the canvas is 450 wide, with bars of 175 either side
    options.window.height = 800;
    std::string error;
    auto backend = sdl::Backend::Start(h.app(), options, &error);
    ASSERT_TRUE(backend) << error;
    const Uint32 id = SDL_GetWindowID(backend->window()->handle());

    RectTransform* root = RectTransform::Create("Canvas");
    root->gameObject()->AddComponent<Canvas>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    RectTransform* target = RectTransform::Create("Button", root);
    target->SetLayout({0, 0}, {0, 0}, {0, 0}, {0, 0}, {144, 256});  // the canvas's lower-left corner
    target->gameObject()->AddComponent<Image>();
    int clicks = 0;
    target->gameObject()->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    h.Step();

    SDL_Event centre = Mouse(SDL_MOUSEMOTION, id, 400, 400);
    SDL_PushEvent(&centre);
    h.Step();
    EXPECT_NEAR(Input::mousePosition().x, 360, 2);
    EXPECT_NEAR(Input::mousePosition().y, 640, 2);

    // 45 window pixels into the canvas, 80 above its bottom: canvas (72, 128), inside the button.
    SDL_Event down = Mouse(SDL_MOUSEBUTTONDOWN, id, 175 + 45, 800 - 80);
    SDL_Event up = Mouse(SDL_MOUSEBUTTONUP, id, 175 + 45, 800 - 80);
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
    h.StepFrames(3);
    EXPECT_NEAR(Input::mousePosition().x, 72, 2);
    EXPECT_NEAR(Input::mousePosition().y, 128, 2);
    EXPECT_EQ(clicks, 1);
    // In the bar left of the canvas the same height misses it.
    SDL_Event barDown = Mouse(SDL_MOUSEBUTTONDOWN, id, 100, 800 - 80);
    SDL_Event barUp = Mouse(SDL_MOUSEBUTTONUP, id, 100, 800 - 80);
    SDL_PushEvent(&barDown);
    SDL_PushEvent(&barUp);
    h.StepFrames(3);
    EXPECT_LT(Input::mousePosition().x, 0);
    EXPECT_EQ(clicks, 1);

    // A finger halfway across the window lands halfway across the canvas.
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.windowID = id;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_PushEvent(&finger);
    h.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_NEAR(Input::GetTouch(0).position.x, 360, 2);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 960, 2);

    EXPECT_FALSE(SDL_IsTextInputActive());  // no field has the focus
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    h.Step();
    EXPECT_TRUE(Application::isQuitting());
}

}  // namespace

namespace {

// The sample game in a window, played as a guest by the scripted player, with the given flags after
// the client's own; the last frame goes to `file`.
RunResult PlaySampleGame(const XServer& x, const std::filesystem::path& folder, const std::filesystem::path& file,
                         const std::vector<std::string>& extra, std::chrono::seconds limit = std::chrono::seconds(120)) {
    SampleServer server((folder / "answers").string());
    EXPECT_FALSE(server.url().empty());
    std::vector<std::string> args = apptest::GameCommand((folder / "home-data").string());
    for (const char* a : {"--nosound", "--resolution", "540x960", "--fixed-fps", "40", "--autoplay", "--screenshot"}) args.push_back(a);
    args.push_back(file.string());
    for (const std::string& a : server.ClientFlags()) args.push_back(a);
    for (const std::string& a : extra) args.push_back(a);
    std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
    asan += std::string(asan.empty() ? "" : ":") + "detect_leaks=0";
    return apptest::Run(args, {{"DISPLAY", x.display()}, {"WAYLAND_DISPLAY", ""}, {"ASAN_OPTIONS", asan}}, limit);
}

bool Light(Color c) { return c.r + c.g + c.b > 0.6f; }

// The start-up of the sample game in a window, played as a guest; the last frame is the home screen.
TEST_F(Window, TheSampleGameReachesTheHomeScreenInAWindow) {
    const auto file = folder / "home.png";
    const RunResult r = PlaySampleGame(x, folder, file, {});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(apptest::ErrorLines(r.output), "") << "the game logged errors";
    EXPECT_NE(r.output.find("home screen: "), std::string::npos) << r.output;
    Screenshot shot(file);
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.width(), 540);
    // The money box of the top bar is drawn light over the dark home screen.
    const Rect money{240, 1215, 140, 50};
    EXPECT_GT(shot.Count(money, Light), money.width * money.height * shot.scale() * shot.scale() / 2);
    // Bare sea of the world map, below the first country and above the special maps' markers.
    const Rect empty{200, 340, 240, 100};
    EXPECT_EQ(shot.Count(empty, Light), 0);
}

// The settings button of the home screen's currency bar opens the settings popup over it.
TEST_F(Window, TheSettingsPopupOpensFromTheHomeScreen) {
    const auto file = folder / "settings.png";
    const RunResult r = PlaySampleGame(x, folder, file, {"--set", "autoplay.open=settings"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(apptest::ErrorLines(r.output), "") << "the game logged errors";
    EXPECT_NE(r.output.find("opened: settings"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("has no screen yet"), std::string::npos) << r.output;
    Screenshot shot(file);
    ASSERT_TRUE(shot.ok());
    // The box's orange OK button at the bottom right of the 1000-high box, and the dimmed home
    // screen beside the box.
    auto orange = [](Color c) { return NearColor(c, kOrange); };
    const Rect ok{380, 170, 200, 60};
    EXPECT_GT(shot.Count(ok, orange), ok.width * ok.height * shot.scale() * shot.scale() / 2);
    const Rect margin{0, 400, 50, 400};
    EXPECT_EQ(shot.Count(margin, Light), 0);
}

// The home screen's formation button opens the formation screen on the guest's first team.
TEST_F(Window, TheFormationScreenOpensFromTheHomeScreen) {
    const auto file = folder / "formation.png";
    const RunResult r = PlaySampleGame(x, folder, file, {"--set", "autoplay.open=formation"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(apptest::ErrorLines(r.output), "") << "the game logged errors";
    EXPECT_NE(r.output.find("opened: formation"), std::string::npos) << r.output;
    Screenshot shot(file);
    ASSERT_TRUE(shot.ok());
    // The first team's tab is on (orange), the second off.
    auto orange = [](Color c) { return NearColor(c, kOrange); };
    const Rect first{40, 1060, 120, 40};
    EXPECT_GT(shot.Count(first, orange), first.width * first.height * shot.scale() * shot.scale() / 2);
    const Rect second{210, 1060, 120, 40};
    EXPECT_EQ(shot.Count(second, orange), 0);
}

// The home screen's battle button opens the battle-mode menu on its latest-stage mode.
TEST_F(Window, TheBattleModeMenuOpensFromTheHomeScreen) {
    const auto file = folder / "battle-choice.png";
    const RunResult r = PlaySampleGame(x, folder, file, {"--set", "autoplay.open=battle-choice"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(apptest::ErrorLines(r.output), "") << "the game logged errors";
    EXPECT_NE(r.output.find("opened: battle-choice"), std::string::npos) << r.output;
    Screenshot shot(file);
    ASSERT_TRUE(shot.ok());
    // The orange start button at the bottom of the box, and the mark of the first mode only.
    auto orange = [](Color c) { return NearColor(c, kOrange); };
    const Rect start{200, 210, 300, 60};
    EXPECT_GT(shot.Count(start, orange), start.width * start.height * shot.scale() * shot.scale() / 2);
    const Rect firstMark{72, 960, 10, 60};
    EXPECT_GT(shot.Count(firstMark, orange), firstMark.width * firstMark.height * shot.scale() * shot.scale() / 2);
    const Rect secondMark{72, 850, 10, 60};
    EXPECT_EQ(shot.Count(secondMark, orange), 0);
}

// The world map's marker of the guest's first country selected: its box with the battle button
// unrolled under it.
TEST_F(Window, TheWorldMapSelectsTheCountryOfTheLastStage) {
    const auto file = folder / "world-map.png";
    const RunResult r = PlaySampleGame(x, folder, file, {"--set", "autoplay.open=world-map"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(apptest::ErrorLines(r.output), "") << "the game logged errors";
    EXPECT_NE(r.output.find("opened: world-map"), std::string::npos) << r.output;
    Screenshot shot(file);
    ASSERT_TRUE(shot.ok());
    auto orange = [](Color c) { return NearColor(c, kOrange); };
    const Rect battle{300, 520, 120, 50};
    EXPECT_GT(shot.Count(battle, orange), battle.width * battle.height * shot.scale() * shot.scale() / 2);
}

// The first country's box on the world map leads to its base: a guest's six sites are all locked,
// the first one selected on the detail board with its orange build button.
TEST_F(Window, TheWorldMapsBaseButtonOpensTheFirstCountrysBase) {
    const auto file = folder / "base.png";
    const RunResult r = PlaySampleGame(x, folder, file, {"--set", "autoplay.open=base"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(apptest::ErrorLines(r.output), "") << "the game logged errors";
    EXPECT_NE(r.output.find("opened: base"), std::string::npos) << r.output;
    Screenshot shot(file);
    ASSERT_TRUE(shot.ok());
    // The star over the stars the second site needs.
    auto gold = [](Color c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.35f; };
    const Rect star{345, 785, 30, 30};
    EXPECT_GT(shot.Count(star, gold), 0);
    // The detail board's build button, shown for the locked first site but not to be pressed: a
    // dimmed warm colour, not the bright orange of a press that works.
    auto dimmed = [](Color c) { return c.r > 0.3f && c.r > c.g && c.g > c.b && !NearColor(c, kOrange); };
    const Rect build{540, 55, 110, 35};
    EXPECT_GT(shot.Count(build, dimmed), build.width * build.height * shot.scale() * shot.scale() / 2);
}

// The event groups stay locked for a guest: the run to the event chooser says so and ends.
TEST_F(Window, TheEventChooserIsOutOfReachOfAGuest) {
    const RunResult locked = PlaySampleGame(x, folder, folder / "event-stage.png", {"--set", "autoplay.open=event-stage"});
    ASSERT_EQ(locked.exitCode, 0) << locked.output;
    EXPECT_EQ(apptest::ErrorLines(locked.output), "") << "the game logged errors";
    EXPECT_NE(locked.output.find("not reachable: event-stage"), std::string::npos) << locked.output;
}

// Through the menu's start the stage screen opens on the first stage, at the normal difficulty.
TEST_F(Window, TheStageScreenOpensThroughTheBattleModeMenu) {
    const auto file = folder / "stage.png";
    const RunResult r = PlaySampleGame(x, folder, file, {"--set", "autoplay.open=stage"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(apptest::ErrorLines(r.output), "") << "the game logged errors";
    EXPECT_NE(r.output.find("opened: stage"), std::string::npos) << r.output;
    Screenshot shot(file);
    ASSERT_TRUE(shot.ok());
    auto orange = [](Color c) { return NearColor(c, kOrange); };
    // The start button at the bottom right, beside the enemy board.
    const Rect start{470, 80, 210, 60};
    EXPECT_GT(shot.Count(start, orange), start.width * start.height * shot.scale() * shot.scale() / 2);
    // The normal toggle lit, the hard one not.
    const Rect normal{485, 1050, 80, 36};
    EXPECT_GT(shot.Count(normal, orange), normal.width * normal.height * shot.scale() * shot.scale() / 2);
    const Rect hard{600, 1050, 80, 36};
    EXPECT_EQ(shot.Count(hard, orange), 0);
}

// The main road in a window: the scripted player goes from the home screen through the battle-mode
// menu and the stage screen into stage 1-1, lets it deploy and fight by itself, takes the picture of
// the settled result screen and goes back through the stage screen to the home screen.
TEST_F(Window, TheFirstStageIsPlayedFromTheHomeScreenToItsResultAndBack) {
    const auto file = folder / "result.png";
    // A whole battle played in real time, at the fastest playback.
    const RunResult r = PlaySampleGame(x, folder, file, {"--set", "autoplay.open=first-stage"}, std::chrono::seconds(420));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(apptest::ErrorLines(r.output), "") << "the game logged errors";
    EXPECT_NE(r.output.find("stage start: st0001"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("result screen: win"), std::string::npos) << r.output;
    // Back home with the stage's money reward of the recorded settlement.
    EXPECT_NE(r.output.find("back home screen: Captain LV.1 (0%) money 10,350"), std::string::npos) << r.output;
    Screenshot shot(file);
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.width(), 540);
    // The victory emblem stands in the upper right of the result screen.
    const Rect emblem{450, 900, 240, 250};
    EXPECT_GT(shot.Count(emblem, [](Color c) { return NearColor(c, kGreen); }),
              emblem.width * emblem.height * shot.scale() * shot.scale() / 2);
}

// A battle started on its own with automatic play: the scripted player presses the top bar's pause
// button during the first turn's playback, and the pause popup stands open over the stopped field.
TEST_F(Window, ThePausePopupOpensOverAnAutomaticBattle) {
    const auto file = folder / "pause.png";
    std::filesystem::create_directories(folder / "home-data");
    std::ofstream(folder / "home-data" / "prefs")
        << "gameclient-prefs 1\ni 13:PP_BATTLEAUTO 1\ni 13:PP_AUTODEPLOY 1\ns 14:PP_SELECTSTAGE 6:st0001\n";
    const RunResult r = PlaySampleGame(x, folder, file, {"--scene", "TestBattle2", "--set", "autoplay.open=pause"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(apptest::ErrorLines(r.output), "") << "the game logged errors";
    EXPECT_NE(r.output.find("opened: pause"), std::string::npos) << r.output;
    Screenshot shot(file);
    ASSERT_TRUE(shot.ok());
    // The orange resume button at the bottom right of the 600-high box, the dimmed field beside it.
    auto orange = [](Color c) { return NearColor(c, kOrange); };
    const Rect resume{390, 374, 200, 60};
    EXPECT_GT(shot.Count(resume, orange), resume.width * resume.height * shot.scale() * shot.scale() / 2);
    const Rect margin{0, 400, 40, 400};
    EXPECT_EQ(shot.Count(margin, orange), 0);
}

}  // namespace

namespace {

// The widest amounts the records hold, on the top bar of the home screen in both languages: every
// counter keeps its whole text, and nothing of one box reaches into the gap before the next, the
// settings button included.
TEST_F(Window, TheTopBarKeepsTheWidestAmountsApartInBothLanguages) {
    SampleServer server((folder / "answers").string());
    ASSERT_FALSE(server.url().empty());
    const std::filesystem::path login = folder / "answers" / "user" / "login@user_id=u20001.json";
    std::string user;
    {
        std::ifstream in(login, std::ios::binary);
        user.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"\"money\": 10000", "\"money\": 9223372036854775807"},
             {"\"crystal\": 500", "\"crystal\": 9223372036854775000"},
             {"\"pay_crystal\": 0", "\"pay_crystal\": 807"}}) {
        const auto at = user.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        user.replace(at, from.size(), to);
    }
    std::ofstream(login, std::ios::binary | std::ios::trunc) << user;

    const char* kWidest = "9,223,372,036,854,775,807";
    for (const char* locale : {"ko_KR", "ja_JP"}) {
        SCOPED_TRACE(locale);
        const auto file = folder / (std::string(locale) + ".png");
        std::vector<std::string> args = {GC_GAMECLIENT_BIN, "--data-dir", (folder / locale).string(), "--nosound",
                                         "--resolution", "540x960", "--fixed-fps", "40", "--autoplay", "--screenshot",
                                         file.string(), "--set", std::string("device.locale=") + locale};
        for (const std::string& a : server.ClientFlags()) args.push_back(a);
        std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
        asan += std::string(asan.empty() ? "" : ":") + "detect_leaks=0";
        const RunResult r = apptest::Run(args, {{"DISPLAY", x.display()}, {"WAYLAND_DISPLAY", ""}, {"ASAN_OPTIONS", asan}});
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find(std::string("money ") + kWidest + " crystal " + kWidest), std::string::npos) << r.output;

        Screenshot shot(file);
        ASSERT_TRUE(shot.ok());
        // Boxes are steel blue and texts white; the bar between them is darker than both.
        auto drawn = [](Color c) { return c.b > 0.4f; };
        const float counter = (720.0f - 5 * 8 - 64) / 3;
        // The three gaps between the four boxes.
        for (int gap = 0; gap < 3; ++gap) {
            const float left = 8 + counter + static_cast<float>(gap) * (counter + 8);
            const Rect between{left + 1.5f, 1212, 5, 56};
            EXPECT_EQ(shot.Count(between, drawn), 0) << "something reaches into the gap at x " << left;
        }
        auto white = [](Color c) { return c.r + c.g + c.b > 2.4f; };
        for (int box = 0; box < 3; ++box) {
            const Rect inside{8 + static_cast<float>(box) * (counter + 8) + 4, 1212, counter - 8, 56};
            EXPECT_GT(shot.Count(inside, white), 20) << "box " << box << " shows its amount";
        }
        EXPECT_GT(shot.Count(Rect{652, 1212, 56, 56}, white), 10) << "the settings button shows its label";
    }
}

}  // namespace
