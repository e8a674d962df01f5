/*
 * Loads the bundles of one scene in a loop of try, alert and wait. Each round starts a fresh load
 * and awaits it; a failure opens the retry alert, and the player's answer starts the next round.
 * The caller must check *loaded, since the routine also ends normally after giving up.
 */
#include "boot/SceneBundles.h"

#include "boot/StartServices.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "net/Server.h"
#include "ui/OneButtonAlert.h"
#include "ui/PopupManager.h"

#include <memory>

namespace boot {
namespace {

const char* NameOf(SceneBundles which) {
    switch (which) {
        case SceneBundles::Tutorial: return "tutorial";
        case SceneBundles::Story: return "story";
        case SceneBundles::Battle: return "battle";
    }
    return "scene";
}

engine::Routine Load(SceneBundles which, IStartAssets::EndAction onEnd) {
    IStartAssets& assets = StartAssets();
    switch (which) {
        case SceneBundles::Tutorial: return assets.TutorialLoad(std::move(onEnd));
        case SceneBundles::Story: return assets.StoryLoad(std::move(onEnd));
        case SceneBundles::Battle: break;
    }
    return assets.BattleLoad(std::move(onEnd));
}

}  // namespace

engine::Routine LoadSceneBundles(SceneBundles which, bool* loaded) {
    *loaded = false;
    for (int failures = 0;; ++failures) {
        // Shared with the callback, so the flag stays valid for as long as either side holds it.
        // Each try gets its own, and an older callback cannot change a newer result.
        auto ok = std::make_shared<bool>(false);
        engine::Routine load = Load(which, [ok](bool result) { *ok = result; });
        co_await load;
        if (*ok) {
            *loaded = true;
            co_return;
        }
        PopupManager* popups = PopupManager::Instance;
        // failures counts the failed tries before this one. If the limit were 3, tries 1 to 4
        // would run and the fourth failure would quit.
        if (failures >= Server::kMaxRetries || !popups) {
            engine::Log::Error("the {} bundles failed to load {} times; quitting", NameOf(which), failures + 1);
            engine::Application::Quit();
            co_return;
        }
        popups->OpenOneButtonAlert(std::string(Server::kRetryPhrase), "");
        auto confirmed = engine::WaitUntil([] {
            // Looked up anew at each check, because the popup layer may vanish during the wait. A
            // missing alert counts as answered, otherwise the loop would hang here.
            const PopupManager* current = PopupManager::Instance;
            const OneButtonAlert* alert = current ? current->GetOneButtonAlert() : nullptr;
            return !alert || alert->isAgree != OneButtonAlert::Check::None;
        });
        co_await confirmed;
    }
}

}  // namespace boot
