// The scripted player's road through the first stage: from the home screen through the
// battle-mode menu and the stage screen into the battle, which deploys and fights by itself, to the
// settled result screen (its picture taken there) and back through the stage screen to home.
#include "app/AutoPlay.h"

#include "battle/B_Controller.h"
#include "boot/SceneLoader.h"
#include "campaign/BattleChoice.h"
#include "campaign/BattleResultPanel.h"
#include "campaign/StageBoard.h"
#include "campaign/StagePanel.h"
#include "data/PlayerPrefsKey.h"
#include "engine/core/Application.h"
#include "engine/core/ExitStatus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "ui/MainPanel.h"
#include "ui/PanelManager.h"

#include <chrono>

namespace app {
namespace {

std::function<void()>& Capture() {
    static std::function<void()> capture;
    return capture;
}

bool InTheMenus() {
    return !battle::B_Controller::instance() && !engine::SceneManager::IsLoaded(SceneLoader::kSceneName) &&
           !engine::SceneManager::IsLoaded(SceneLoader::kBattleScene);
}

const char* OutcomeName(battle::IBattleResultPanel::STATE s) {
    switch (s) {
        case battle::IBattleResultPanel::STATE::win: return "win";
        case battle::IBattleResultPanel::STATE::draw: return "draw";
        default: return "lose";
    }
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void AutoPlay::SetCapture(std::function<void()> capture) { Capture() = std::move(capture); }

campaign::BattleResultPanel* AutoPlay::SettledResult() {
    const battle::B_Controller* c = battle::B_Controller::instance();
    auto* result = c ? dynamic_cast<campaign::BattleResultPanel*>(c->_ResultPanel) : nullptr;
    return result && result->m_Shown ? result : nullptr;
}

StagePanel* AutoPlay::ShownStage() {
    if (!PanelShown(Define::Panel::Stage)) return nullptr;
    return dynamic_cast<StagePanel*>(PanelManager::Instance->GetPanel());
}

bool AutoPlay::FirstStage(double now) {
    using Key = Define::PlayerPrefsKey;
    enum Step { Home_, Menu, Stage, Battle, Result, StageAgain, HomeAgain };
    MainPanel* home = Home();
    if (roadStep_ == Home_) {
        // The start-up plays as usual until the home screen is up and settled.
        if (!home || engine::SceneManager::IsLoaded(SceneLoader::kSceneName)) return false;
        if (homeSeen_ < 0) homeSeen_ = now;
        if (now - homeSeen_ < 1) return true;
        // The player lets the battle deploy and fight by itself, at the fastest playback with
        // the skills' cut-ins skipped.
        engine::Prefs::SetInt(Key::BattleAuto, 1);
        engine::Prefs::SetInt(Key::AutoDeploy, 1);
        engine::Prefs::SetInt(Key::BattleSpeed, 2);
        engine::Prefs::SetInt(Key::SkillSkip, 1);
        engine::Log::Info("{}", Describe(*home));
        if (Touch(home->widgets._Button_Battle->gameObject())) AdvanceRoad(Menu);
        return true;
    }
    // A step that waits far longer than a battle takes is stuck.
    if (WallSeconds() - roadStepSince_ > kStuckSeconds) {
        engine::Application::Quit(engine::kExitAutoplayUnfinished,
                                  "the scripted player's road through the first stage is stuck at step " +
                                      std::to_string(roadStep_));
        SetEnabled(false);
        return true;
    }
    switch (roadStep_) {
        case Menu: {
            auto* choice = home ? home->widgets._BattleChoice->GetComponentInChildren<BattleChoice>() : nullptr;
            if (!choice || !choice->gameObject()->activeInHierarchy()) return true;
            if (now - roadStepAt_ < 0.5) return true;
            if (Touch(choice->widgets._Button_StartBattle->gameObject())) AdvanceRoad(Stage);
            return true;
        }
        case Stage: {
            StagePanel* stage = ShownStage();
            if (!stage || now - roadStepAt_ < 1) return true;
            const auto& chosen = stage->widgets._StageBoard->_StageInfo();
            if (Touch(stage->widgets._Button_StageStart->gameObject())) {
                engine::Log::Info("stage start: {}", chosen ? chosen->id.str() : std::string("?"));
                AdvanceRoad(Battle);
                startPressedAt_ = WallSeconds();
            }
            return true;
        }
        case Battle: {
            campaign::BattleResultPanel* result = SettledResult();
            if (!result) return true;
            // How long the road from the press to the settled screen took on the wall clock.
            engine::Log::Info("result screen settled {:.1f} s after the start press", WallSeconds() - startPressedAt_);
            AdvanceRoad(Result);
            return true;
        }
        case Result: {
            campaign::BattleResultPanel* result = SettledResult();
            if (!result) return true;
            // The stars light one by one and the record bars grow for some two seconds.
            if (now - roadStepAt_ < 2.5) return true;
            engine::Log::Info("result screen: {} with {} stars and {} rewards", OutcomeName(result->_State),
                              result->m_StarCount, result->m_RewardCount);
            if (const auto& capture = Capture()) capture();
            if (Touch(result->widgets._ButtonBack->gameObject())) AdvanceRoad(StageAgain);
            return true;
        }
        case StageAgain: {
            StagePanel* stage = InTheMenus() ? ShownStage() : nullptr;
            if (!stage || now - roadStepAt_ < 1) return true;
            if (Touch(stage->widgets._ButtonBack->gameObject())) AdvanceRoad(HomeAgain);
            return true;
        }
        case HomeAgain: {
            if (!home || !InTheMenus() || now - roadStepAt_ < 1) return true;
            engine::Log::Info("back {}", Describe(*home));
            MarkReachedHome();
            engine::Application::Quit();
            SetEnabled(false);
            return true;
        }
        default: return true;
    }
}

void AutoPlay::AdvanceRoad(int step) {
    roadStep_ = step;
    roadStepAt_ = engine::Time::unscaledTimeAsDouble();
    roadStepSince_ = WallSeconds();
}

}  // namespace app
