/*
 * Prepares what a start-up test needs before its panel runs, and offers helpers to sign in, press
 * alerts and count requests. SetUp works in a fixed order: recorded server, scene registrations,
 * Server object, the BeforePopups hook, then the popup layer. FakeAssets reaches the code under
 * test through a scoped service registration, and tests steer it through its public fields. Scenes
 * registered with RegisterCounted write their load counts into the fixture's SceneBuilds members.
 */
#pragma once
// A headless app with the server object pointed at a recorded server, the real popup layer for the
// alerts, and fakes of the start-up's neighbours.
#include "boot/SceneLoader.h"
#include "boot/StandInScenes.h"
#include "boot/StartServices.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "net/Server.h"
#include "tests/net/NetTestSupport.h"
#include "tools/server/RecordedServer.h"
#include "ui/ButtonAlert.h"
#include "ui/OneButtonAlert.h"
#include "ui/PopupManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace boot_test {

// Load settles its whole outcome inside the call, and the getters then report that state until the
// next Load.
class FakeAssets : public boot::IStartAssets {
public:
    void GetDownloadSize(SizeAction sizeAction) override {
        ++sizeQueries;
        if (sizeAction) sizeAction(sizeText);
    }
    void Load() override {
        ++loads;
        // The count is raised first, so with failingLoads at 1 the first call fails (1 <= 1) and
        // the second succeeds (2 > 1).
        failed = loads <= failingLoads;
        done = !failed && !holdLoad;
        // A held load also has all its bytes here while done stays false, so a test can finish it
        // later by setting done.
        if (!failed) downloaded = total;
    }
    bool IsLoadFailed() const override { return failed; }
    bool IsLoadDone() const override { return done; }
    int64_t _DownloadedByte() const override { return downloaded; }
    int64_t _TotalByte() const override { return total; }
    engine::Routine TutorialLoad(EndAction isEndAction) override { return Report("tutorial", std::move(isEndAction)); }
    engine::Routine StoryLoad(EndAction isEndAction) override { return Report("story", std::move(isEndAction)); }
    engine::Routine BattleLoad(EndAction isEndAction) override { return Report("battle", std::move(isEndAction)); }
    void UnLoadBattle() override { calls.push_back("unload battle"); }
    std::shared_ptr<engine::Sprite> GetSprite(std::string_view name) override {
        spritesAsked.emplace_back(name);
        return nullptr;
    }

    std::string sizeText = "0";
    int64_t downloaded = 0;
    int64_t total = 0;
    int sizeQueries = 0;
    int loads = 0;
    // The first `failingLoads` loads stop on an error; `holdLoad` keeps a load from finishing.
    int failingLoads = 0;
    bool holdLoad = false;
    bool failed = false;
    bool done = false;
    std::vector<std::string> calls;
    std::vector<std::string> spritesAsked;

private:
    // The end action comes a frame later, as from a real load. It is taken by value and so
    // survives the wait; what is a bare pointer, and the callers pass string literals.
    engine::Routine Report(const char* what, EndAction isEndAction) {
        calls.emplace_back(what);
        co_await engine::NextFrame();
        if (isEndAction) isEndAction(true);
    }
};

// Counts the loads of a stand-in scene and whether another of its name was still loaded then.
struct SceneBuilds {
    int builds = 0;
    int builtBesideAnother = 0;
};

// The counts are held by reference and must outlive the registration, whereas name and extra are
// copied into the callback.
inline void RegisterCounted(const std::string& name, int index, SceneBuilds& counts,
                            std::function<void()> extra = nullptr) {
    engine::SceneRegistry::Register(name, index, [name, &counts, extra](engine::Scene& scene) {
        ++counts.builds;
        for (engine::Scene* s : engine::SceneManager::loadedScenes()) {
            // The scene being built may already be in the list, so it is told apart by address and
            // not by name.
            if (s != &scene && s->name() == name) ++counts.builtBesideAnother;
        }
        if (extra) extra();
    });
}

class StartFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        nettest::ConfigureServer(server);
        h.SetWallTimePerFrame(std::chrono::microseconds(500));
        // The answer is a JSON string, so its quotes are part of the body.
        server.SetAnswer("common/server_now_time", "\"2026-12-27 10:00:00\"");
        boot::StandInScenes::Register();
        SceneLoader::Register();
        RegisterCounted("UIScene", 2, menuBuilds, [] { engine::GameObject::Create("UI"); });
        RegisterCounted("TestBattle2", 7, battleBuilds);
        srv = Server::Spawn();
        BeforePopups();
        popups = PopupManager::Create();
    }
    // Popup templates go in here, before the popup layer is built.
    virtual void BeforePopups() {}
    void TearDown() override {
        // Static state of SceneLoader outlives the test and would otherwise leak into the next
        // one.
        SceneLoader::isLoading = false;
        SceneLoader::UI.Reset();
    }

    bool Loaded(std::string_view scene) const { return engine::SceneManager::IsLoaded(scene); }
    // Puts a user straight into the store with no request; user "7" gets session "s-7".
    void SignIn(const std::string& userId) {
        auto user = engine::MakeRef<User_Info>();
        user->user_id = userId;
        user->session_id = "s-";
        user->session_id += userId;
        ServerData::Instance->User = user;
    }
    void PressOneButtonOk() {
        if (OneButtonAlert* a = popups->GetOneButtonAlert()) a->OKClick();
    }
    int RequestCount(const std::string& route) const {
        return static_cast<int>(nettest::RequestsTo(server, route).size());
    }

    tools::RecordedServer server;
    FakeAssets assets;
    // Declared after the fake, so the registration is withdrawn before the fake is destroyed.
    engine::ScopedService<boot::IStartAssets> assetsReg{&assets};
    SceneBuilds menuBuilds;
    SceneBuilds battleBuilds;
    engine::testing::Harness h;
    Server* srv = nullptr;
    PopupManager* popups = nullptr;
};

}  // namespace boot_test
