/*
 * Runs the loading scene that covers a change of scenes and checks what is loaded, shown and
 * requested once it has gone. A change starts either from SceneLoader::Transition, run as a
 * caller's routine, or from loading the loading scene and calling Show on it. In these tests 0
 * adds the menus, 1 enters a battle, 2 goes back to the menus and 3 starts the battle over. The
 * flag isLoading is shared by all callers and keeps a second change from starting. Results are
 * read from the scene list, the server's requests and the fixture's records of asset calls and
 * battle builds.
 */
#include "boot/SceneLoader.h"

#include "data/Localized.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "tests/boot/StartFixture.h"

#include <gtest/gtest.h>

namespace {

using boot_test::StartFixture;

class SceneLoaderTest : public StartFixture {
protected:
    // Runs a caller's transition from an object of the test.
    void Transition(int type) {
        auto* caller = engine::GameObject::Create("caller")->AddComponent<engine::Behaviour>();
        caller->StartRoutine(SceneLoader::Transition(type));
    }
    // Once the loading scene came, until it is gone again.
    bool LoaderGone() {
        // The arrival has to be awaited first: right after a transition starts, the loading scene
        // may not be there yet, and a wait for its absence would succeed at once.
        return h.RunUntil([&] { return SceneLoader::Instance != nullptr; }, 5, "the loading scene comes") &&
               h.RunUntil([&] { return !Loaded(SceneLoader::kSceneName); }, 20, "the loading scene unloads");
    }
};

TEST_F(SceneLoaderTest, SequenceZeroAddsTheMenusAndUnloadsTheStartScene) {
    // An empty scene is enough, as only its unloading is checked.
    engine::SceneRegistry::Register("StartScene", 0, [](engine::Scene&) {});
    engine::SceneManager::LoadScene("StartScene", engine::LoadSceneMode::Additive);
    h.Step();
    ASSERT_TRUE(Loaded("StartScene"));
    auto loading = engine::SceneManager::LoadSceneAsync(SceneLoader::kSceneName, engine::LoadSceneMode::Additive);
    ASSERT_TRUE(h.RunUntil([&] { return loading.done(); }, 5, "loading scene"));
    ASSERT_NE(SceneLoader::Instance, nullptr);
    bool loaderShownAtEnd = false;
    // Looks at the scene list at the moment of the callback; after LoaderGone the answer would be
    // false in any case.
    SceneLoader::Instance->Show(0, [&] { loaderShownAtEnd = Loaded(SceneLoader::kSceneName); });
    ASSERT_TRUE(LoaderGone());
    EXPECT_TRUE(Loaded("UIScene"));
    EXPECT_FALSE(Loaded("StartScene"));
    EXPECT_TRUE(loaderShownAtEnd) << "the end callback comes before the picture slides out";
    EXPECT_NE(SceneLoader::UI.Get(), nullptr);
    // The time request travels on its own; give it the frames it needs to arrive.
    EXPECT_TRUE(h.RunUntil([&] { return RequestCount("common/server_now_time") >= 1; }, 5, "the server time is asked"));
    // The wait above ends with the first request; this makes sure no second one came with it.
    EXPECT_EQ(RequestCount("common/server_now_time"), 1);
    ASSERT_FALSE(assets.spritesAsked.empty());
    // A search from position 0 can match only at the start, so this tests the prefix and leaves
    // the rest of the name open.
    EXPECT_EQ(assets.spritesAsked[0].rfind("loading_img0", 0), 0u);
}

TEST_F(SceneLoaderTest, IntoABattleAndBackWithTheFuelRefreshed) {
    SignIn("u7");
    // Differs from the 42 in the answer, so the later value can only come from the server.
    ServerData::Instance->User->current_fuel = 3;
    server.SetAnswer("user/user_fuel_info",
                     R"({"ErrorCode":100,"msg":"","data":{"current_fuel":42,"last_use_fuel_time":"2026-12-27 09:00:00"}})");
    engine::SceneManager::LoadScene("UIScene", engine::LoadSceneMode::Additive);
    h.Step();

    Transition(1);
    EXPECT_TRUE(SceneLoader::isLoading);
    // The single build and the single "battle" call checked below show that this second caller
    // changed nothing.
    Transition(1);  // ignored while the first runs
    ASSERT_TRUE(LoaderGone());
    EXPECT_FALSE(SceneLoader::isLoading);
    EXPECT_EQ(battleBuilds.builds, 1);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    ASSERT_NE(SceneLoader::UI.Get(), nullptr);
    // The menus are hidden, not unloaded, during a battle, so the way back only has to show them
    // again.
    EXPECT_FALSE(SceneLoader::UI->activeSelf());
    EXPECT_EQ(assets.calls, (std::vector<std::string>{"battle"}));

    // Any scale other than 1 will do: the way back has to reset it.
    engine::Time::SetTimeScale(2);
    Transition(2);
    ASSERT_TRUE(LoaderGone());
    EXPECT_FALSE(Loaded("TestBattle2"));
    EXPECT_TRUE(SceneLoader::UI->activeSelf());
    EXPECT_EQ(engine::Application::targetFrameRate(), 40);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(ServerData::Instance->User->current_fuel, 42);
    EXPECT_EQ(ServerData::Instance->User->last_use_fuel_time, "2026-12-27 09:00:00");
    EXPECT_EQ(assets.calls.back(), "unload battle");
    const auto fuel = nettest::RequestsTo(server, "user/user_fuel_info");
    // The count covers both transitions, so the way into the battle asked for no fuel.
    ASSERT_EQ(fuel.size(), 1u);
    EXPECT_EQ(fuel[0].fields, (tools::FormFields{{"user_id", "u7"}, {"session_id", "s-u7"}}));
}

TEST_F(SceneLoaderTest, AFuelErrorEndsTheWayBackAfterItsAlert) {
    SignIn("u7");
    ServerData::Instance->User->current_fuel = 3;
    server.SetAnswer("user/user_fuel_info", nettest::Envelope(10001));
    engine::SceneManager::LoadScene("UIScene", engine::LoadSceneMode::Additive);
    engine::SceneManager::LoadScene("TestBattle2", engine::LoadSceneMode::Additive);
    h.Step();

    Transition(2);
    ASSERT_TRUE(h.RunUntil([&] { return popups->IsAlertShown(); }, 10, "the error alert"));
    h.StepSeconds(3);
    EXPECT_TRUE(Loaded(SceneLoader::kSceneName)) << "waits for the alert's answer";
    PressOneButtonOk();
    ASSERT_TRUE(LoaderGone());
    // A failed refresh leaves the old fuel as it was, yet the menus still come back.
    EXPECT_EQ(ServerData::Instance->User->current_fuel, 3);
    EXPECT_TRUE(SceneLoader::UI->activeSelf());
}

TEST_F(SceneLoaderTest, TheGuardStaysUpUntilTheLoadingSceneIsGone) {
    engine::SceneManager::LoadScene("UIScene", engine::LoadSceneMode::Additive);
    h.Step();
    bool guardAtEnd = false;
    Transition(1);
    ASSERT_TRUE(h.RunUntil([&] { return SceneLoader::Instance != nullptr; }, 5, "loader"));
    h.Step();
    // The callback runs while the loading scene is still there, so the flag it reads must still be
    // set.
    SceneLoader::Instance->OnEnd = [&] { guardAtEnd = SceneLoader::isLoading; };
    // Waits for the flag, not for the scene: as soon as the flag falls, the scene must already be
    // gone.
    ASSERT_TRUE(h.RunUntil([&] { return !SceneLoader::isLoading; }, 20, "guard cleared"));
    EXPECT_TRUE(guardAtEnd);
    EXPECT_FALSE(Loaded(SceneLoader::kSceneName));
}

TEST_F(SceneLoaderTest, TheSameBattleAgainLoadsOnlyOnceTheOldOneIsGone) {
    engine::SceneManager::LoadScene("UIScene", engine::LoadSceneMode::Additive);
    engine::SceneManager::LoadScene("TestBattle2", engine::LoadSceneMode::Additive);
    h.Step();
    ASSERT_EQ(battleBuilds.builds, 1);
    Transition(3);
    ASSERT_TRUE(LoaderGone());
    EXPECT_EQ(battleBuilds.builds, 2);
    // Shows the order: the old battle was unloaded before the new one was built, not after.
    EXPECT_EQ(battleBuilds.builtBesideAnother, 0);
    int battles = 0;
    // Counts by name, because two scenes of the same name could be loaded side by side.
    for (engine::Scene* s : engine::SceneManager::loadedScenes()) battles += s->name() == "TestBattle2" ? 1 : 0;
    EXPECT_EQ(battles, 1);
}

TEST_F(SceneLoaderTest, TheTipIsOneOfTheTipRowsOrEmpty) {
    engine::List<Localize_Info> tips = engine::List<Localize_Info>::Empty();
    // With a single row, whichever row is picked must be this one.
    auto row = engine::MakeRef<Localize_Info>();
    row->key = "tip01";
    row->type = "TIP";
    row->kr_info = "팁 하나";
    tips.push_back(row);
    ServerData::Instance->Dic_LocalizeInfo["TIP"] = tips;
    auto loading = engine::SceneManager::LoadSceneAsync(SceneLoader::kSceneName, engine::LoadSceneMode::Additive);
    ASSERT_TRUE(h.RunUntil([&] { return loading.done(); }, 5, "loading scene"));
    EXPECT_EQ(SceneLoader::Instance->widgets._TextTip->text(), "팁 하나");

    // With no rows left the text must be emptied, not keep the tip shown before.
    ServerData::Instance->Dic_LocalizeInfo["TIP"] = engine::List<Localize_Info>::Empty();
    SceneLoader::Instance->SetTipText();
    EXPECT_EQ(SceneLoader::Instance->widgets._TextTip->text(), "");
}

}  // namespace
