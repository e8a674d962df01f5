// The bundles of an added scene: a failed load is asked again after the retry alert, within the
// retry limit of failed requests, and is never an endless wait.
#include "BootScreenSupport.h"

#include "boot/Localization.h"
#include "boot/SceneBundles.h"
#include "boot/StartServices.h"
#include "engine/core/Application.h"
#include "engine/core/Service.h"
#include "engine/testing/Harness.h"
#include "net/Server.h"
#include "ui/OneButtonAlert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Does nothing itself; it owns the routine that RunLoad starts.
struct Host : engine::Behaviour {};

// Bundle loads that fail a given number of times, then succeed.
class FlakyAssets final : public boot::IStartAssets {
public:
    // Falls by one with each load, and a load succeeds once it is 0 or less: a value of 2 gives
    // fail, fail, success.
    int failures = 0;
    // The name of each load in call order, repeated ones included.
    std::vector<std::string> loads;

    void GetDownloadSize(SizeAction) override {}
    void Load() override {}
    bool IsLoadFailed() const override { return false; }
    bool IsLoadDone() const override { return true; }
    int64_t _DownloadedByte() const override { return 0; }
    int64_t _TotalByte() const override { return 0; }
    engine::Routine TutorialLoad(EndAction end) override { return Answer("tutorial", std::move(end)); }
    engine::Routine StoryLoad(EndAction end) override { return Answer("story", std::move(end)); }
    engine::Routine BattleLoad(EndAction end) override { return Answer("battle", std::move(end)); }
    void UnLoadBattle() override {}
    std::shared_ptr<engine::Sprite> GetSprite(std::string_view) override { return nullptr; }

private:
    // Takes its arguments by value because the coroutine lives on after the caller has returned.
    // The load is noted and its result fixed before the wait, so a change to the counter during
    // the wait no longer affects it.
    engine::Routine Answer(std::string what, EndAction end) {
        loads.push_back(what);
        const bool ok = failures <= 0;
        --failures;
        // Makes the answer arrive in a later frame instead of inside the call.
        co_await engine::WaitForSeconds(0.1);
        end(ok);
    }
};

class SceneBundlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization::SetCurrentLanguage("Korean");
        boottest::MakeTexts({{std::string(Server::kRetryPhrase), "通信エラー", "통신 오류", ""}});
        screen = boottest::MakeScreen();
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    // Runs the load, pressing OK on every retry alert; returns the alerts answered.
    int RunLoad(boot::SceneBundles which, bool* loaded) {
        host->StartRoutine(boot::LoadSceneBundles(which, loaded));
        int alerts = 0;
        // At most 400 steps of 0.05 seconds, 20 seconds in all, so a load that never ends fails
        // the checks instead of hanging the test.
        for (int i = 0; i < 400 && !engine::Application::isQuitting(); ++i) {
            h.StepSeconds(0.05);
            OneButtonAlert* alert = screen.popups->GetOneButtonAlert();
            // An alert already answered may still be active; without the second condition it would
            // be counted again.
            if (alert->gameObject()->activeSelf() && alert->isAgree == OneButtonAlert::Check::None) {
                EXPECT_EQ(alert->widgets._Text->text(), "통신 오류") << "the retry phrase from the sheet";
                ++alerts;
                alert->OKClick();
            }
            if (*loaded) break;
        }
        return alerts;
    }

    FlakyAssets assets;
    // Members go in reverse order: first the harness, then this registration, and last the assets
    // it points to.
    engine::ScopedService<boot::IStartAssets> assetsReg{&assets};
    engine::testing::Harness h;
    boottest::Screen screen;
    Host* host = nullptr;
};

TEST_F(SceneBundlesTest, AFailedLoadAsksThenTriesAgainUntilTheBundlesAreIn) {
    const struct {
        boot::SceneBundles which;
        const char* name;
    } kinds[] = {{boot::SceneBundles::Tutorial, "tutorial"},
                 {boot::SceneBundles::Story, "story"},
                 {boot::SceneBundles::Battle, "battle"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        assets.loads.clear();
        // Two failures mean two alerts and three loads, the third of which succeeds. The three
        // equal names show that a retry asks for the same bundles again.
        assets.failures = 2;
        bool loaded = false;
        EXPECT_EQ(RunLoad(k.which, &loaded), 2);
        EXPECT_TRUE(loaded);
        EXPECT_EQ(assets.loads, std::vector<std::string>(3, k.name));
        EXPECT_FALSE(engine::Application::isQuitting());
    }
}

TEST_F(SceneBundlesTest, ALoadThatKeepsFailingQuitsAfterTheRetryLimit) {
    // Far more failures than the retry limit, so no attempt can succeed.
    assets.failures = 100;
    bool loaded = false;
    // Each alert answered leads to one more load. When the load after the last alert fails too, no
    // further alert comes and the application quits.
    EXPECT_EQ(RunLoad(boot::SceneBundles::Battle, &loaded), Server::kMaxRetries);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(engine::Application::isQuitting());
    EXPECT_EQ(assets.loads.size(), static_cast<size_t>(Server::kMaxRetries + 1)) << "the first try and six more";
}

}  // namespace
