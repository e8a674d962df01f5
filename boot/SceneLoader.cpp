/*
 * Carries the game from one scene to another behind a loading scene that is itself built in code
 * and loaded on top of the others. Transition raises isLoading, loads that scene and calls Show,
 * which covers the screen and starts the sequence for the given type. Each sequence swaps the
 * scenes and finishes with End, which moves the picture away and unloads the loading scene.
 * Destroying the loader lowers isLoading again. The static UI handle outlives a single loader, so
 * a menu hidden by one transition can be shown by a later one.
 */
#include "boot/SceneLoader.h"

#include "boot/SceneBundles.h"

#include "boot/StartServices.h"
#include "data/AmiscTexts.h"
#include "data/Localized.h"
#include "data/ServerData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Time.h"
#include "engine/format/Format.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/Route.h"
#include "net/Server.h"
#include "net/Services.h"
#include "ui/B_SoundManager.h"
#include "ui/PanelManager.h"

#include <fmt/format.h>

namespace {

// The fuel refresh also hears of its error codes, so the sequence can go on after their alert.
inline constexpr net::Route<UserFuelInfo_Rp> kFuelRefresh{
    "user/user_fuel_info", net::Verb::Post, {"user_id", "session_id"}, net::Handling::CallbackThenAlertUnlisted, {},
    net::Overlay::Caller};

constexpr engine::Vec2 kCanvasSize{720, 1280};

engine::RectTransform* Rect(engine::GameObject* go) {
    // Reuses the rectangle if the object already has one, so a second call does not add another.
    auto* rt = go->GetComponent<engine::RectTransform>();
    return rt ? rt : go->AddComponent<engine::RectTransform>();
}

void PlayMenuMusic() {
    if (B_SoundManager* sound = B_SoundManager::Instance) sound->PlayBGM("M02", 0);
}

void SetMenuShown(bool shown) {
    if (engine::GameObject* ui = SceneLoader::UI.Get()) ui->SetActive(shown);
}

void BuildLoadingScene() {
    engine::GameObject* root = engine::GameObject::Create("LoadingScene");
    // Stays inactive until the widgets are bound at the end of this function, because OnEnable
    // puts a sprite and a tip into them.
    root->SetActive(false);
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera", root->transform());
    auto* camera = cameraObject->AddComponent<engine::Camera>();

    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas", root->transform());
    Rect(canvasObject)->SetSizeDelta(kCanvasSize);
    canvasObject->AddComponent<engine::Canvas>()->SetSortingOrder(200);

    engine::GameObject* picture = engine::GameObject::Create("_Image", canvasObject->transform());
    // The picture is 860 wide on a canvas of 720, which leaves 70 to spare on each side for the
    // slow drift in Show.
    Rect(picture)->SetSizeDelta({860, 1280});
    auto* image = picture->AddComponent<engine::Image>();

    engine::GameObject* tipPanel = engine::GameObject::Create("_ImageTip", canvasObject->transform());
    engine::RectTransform* tipRect = Rect(tipPanel);
    tipRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    tipRect->SetAnchoredPosition({0, 120});
    tipRect->SetSizeDelta({680, 120});
    auto* tipImage = tipPanel->AddComponent<engine::Image>();
    tipImage->SetColor({0.18f, 0.23f, 0.29f, 0.9f});
    engine::GameObject* tipText = engine::GameObject::Create("_TextTip", tipPanel->transform());
    Rect(tipText)->SetSizeDelta({640, 100});
    auto* text = tipText->AddComponent<engine::Text>();
    text->SetFontSize(24);

    auto* loader = root->AddComponent<SceneLoader>();
    loader->widgets._Camera = camera;
    loader->widgets._Image = image;
    loader->widgets._ImageTip = tipImage;
    loader->widgets._TextTip = text;
    root->SetActive(true);
}

}  // namespace

void SceneLoader::Register() {
    engine::SceneRegistry::Register(std::string(kSceneName), kBuildIndex, [](engine::Scene&) { BuildLoadingScene(); });
}

engine::Routine SceneLoader::Transition(int type) {
    // A call during a running transition is dropped, not queued.
    if (isLoading) co_return;
    isLoading = true;
    // Additive, so the scene being left stays loaded underneath until the sequence removes it.
    auto op = engine::SceneManager::LoadSceneAsync(kSceneName, engine::LoadSceneMode::Additive);
    co_await op;
    if (SceneLoader* loader = Instance) {
        loader->Show(type);
    } else {
        engine::Log::Error("the loading scene has no loader");
        // No loader means no OnDestroy to lower the guard, so it is lowered here; otherwise every
        // later transition would be refused.
        isLoading = false;
    }
}

void SceneLoader::Awake() {
    Instance = this;
    // Searched only while the handle is empty. On the way from the start scene the menu may not
    // exist yet, and MenusAfterStart looks again.
    if (!UI.Get()) UI = engine::GameObject::Find("UI");
}

void SceneLoader::OnEnable() {
    if (widgets._Image) {
        // The upper bound is exclusive, as the index draw in SetTipText also relies on, so n runs
        // from 1 to 7; 3 gives "loading_img03".
        const int n = engine::Random::Range(1, 8);
        widgets._Image->SetSprite(boot::StartAssets().GetSprite(fmt::format("loading_img{:02d}", n)));
        // Puts the picture beside the screen, where the slide in Show starts.
        Rect(widgets._Image->gameObject())->SetAnchoredPosition({kOffScreenX, 0});
    }
    SetTipText();
}

// The guard falls only when the loading scene is gone, so the next transition never meets the
// old loader still sliding out.
void SceneLoader::OnDestroy() {
    // A loader that is no longer the current one must not clear the pointer or the guard of its
    // successor.
    if (Instance != this) return;
    Instance = nullptr;
    isLoading = false;
}

void SceneLoader::SetTipText() {
    if (!widgets._TextTip) return;
    ServerData* store = ServerData::Instance;
    const std::string_view sheet = Define::LocalizedName(Define::Localized::TIP);
    std::vector<std::string> keys;
    if (store) {
        if (auto it = store->Dic_LocalizeInfo.find(std::string(sheet)); it != store->Dic_LocalizeInfo.end()) {
            for (const auto& row : it->second) {
                if (row) keys.push_back(row->key);
            }
        }
    }
    // Covers a missing store, a missing sheet and a sheet of null rows alike. It also keeps the
    // draw below from indexing an empty list.
    if (keys.empty()) {
        widgets._TextTip->SetText({});
        return;
    }
    const std::string& key = keys[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(keys.size())))];
    Define::Amisc::SetLocalizedText(widgets._TextTip, Define::Localized::TIP, key, true);
}

void SceneLoader::Show(int type, std::function<void()> onEnd) {
    OnEnd = std::move(onEnd);
    // Types 0 to 3 first cover the screen with the picture; their sequence starts when the slide
    // of 0.2 seconds is over, so the scenes change behind it. Type 4 skips the slide and shows the
    // arena's own screen.
    if (type >= 0 && type <= 3) {
        engine::RectTransform* picture = widgets._Image ? Rect(widgets._Image->gameObject()) : nullptr;
        // With no picture there is no slide to wait for, so the sequence starts at once.
        if (!picture) {
            StartRoutine(Sequence(type), "SceneLoader.Sequence");
            return;
        }
        engine::Handle<SceneLoader> self(this);
        slide_ = engine::tween::AnchorPosX(picture, 0, 0.2f).OnComplete([self, type] {
            SceneLoader* loader = self.Get();
            if (!loader) return;
            // Drifts over the spare width: at -70 a centred picture spans -500 to 360, and its
            // right edge just meets the canvas edge at 360. Going further would uncover a strip.
            engine::tween::AnchorPosX(Rect(loader->widgets._Image->gameObject()), -70, 5.0f);
            loader->StartRoutine(loader->Sequence(type), "SceneLoader.Sequence");
        });
    } else if (type == 4) {
        StartRoutine(IntoArenaBattle(), "SceneLoader.Sequence");
    }
}

engine::Routine SceneLoader::Sequence(int type) {
    switch (type) {
        case 0: return MenusAfterStart();
        case 1: return IntoBattle();
        case 2: return BackToMenus();
        // Show passes only 0 to 3, so this is type 3.
        default: return SameBattleAgain();
    }
}

engine::Routine SceneLoader::MenusAfterStart() {
    // The menus are loaded before the start scene is unloaded, and only then can "UI" be found if
    // Awake missed it.
    auto menus = engine::SceneManager::LoadSceneAsync(kMenuScene, engine::LoadSceneMode::Additive);
    co_await menus;
    if (!UI.Get()) UI = engine::GameObject::Find("UI");
    engine::SceneManager::UnloadSceneAsync(kStartScene);
    co_await engine::WaitForSeconds(1);
    PlayMenuMusic();
    End();
}

engine::Routine SceneLoader::IntoBattle() {
    // Stays in force through the battle and any SameBattleAgain, until BackToMenus sets the menu
    // rate.
    engine::Application::SetTargetFrameRate(kBattleFrameRate);
    bool loaded = false;
    co_await boot::LoadSceneBundles(boot::SceneBundles::Battle, &loaded);
    if (!loaded) co_return;  // the load has given up and quit the game
    auto battle = engine::SceneManager::LoadSceneAsync(kBattleScene, engine::LoadSceneMode::Additive);
    co_await battle;
    co_await engine::WaitForSeconds(1);
    // The menu is hidden rather than unloaded, so BackToMenus only has to show it again.
    SetMenuShown(false);
    End();
}

void SceneLoader::ReturnBattleEffects() {
    // Both callers do this before they unload the battle scene, so the pool collects its effects
    // while that scene still exists.
    if (boot::IEffectPool* pool = engine::Service<boot::IEffectPool>::Require("the battle's way out")) pool->Collect();
}

engine::Routine SceneLoader::BackToMenus() {
    engine::Application::SetTargetFrameRate(kMenuFrameRate);
    ReturnBattleEffects();
    // Stops the tweens of the battle before their targets are unloaded. The picture's drift ends
    // with them, so it stands still until End.
    engine::tween::KillAll();
    auto unload = engine::SceneManager::UnloadSceneAsync(kBattleScene);
    // The battle's assets are released on the next line, so the scene that uses them has to be
    // gone first.
    co_await unload;
    boot::StartAssets().UnLoadBattle();
    // Cleared before the refresh starts. Without a server or player RefreshFuel can finish in its
    // first step, and clearing the flag afterwards would leave the wait below without an end.
    refreshed_ = false;
    if (m_RefreshRoutine.valid()) StopRoutine(m_RefreshRoutine);
    engine::Handle<SceneLoader> self(this);
    m_RefreshRoutine = StartRoutine(RefreshFuel([self] {
                                        // Music, menu and time scale are restored even if the
                                        // loader is gone; only the flag needs it.
                                        PlayMenuMusic();
                                        SetMenuShown(true);
                                        engine::Time::SetTimeScale(1);
                                        if (SceneLoader* loader = self.Get()) loader->refreshed_ = true;
                                    }),
                                    "SceneLoader.RefreshFuel");
    auto refreshed = engine::WaitUntil([this] { return refreshed_; });
    co_await refreshed;
    co_await engine::WaitForSeconds(1);
    End();
}

engine::Routine SceneLoader::RefreshFuel(std::function<void()> endCallback) {
    // Both flags are reset before the request goes out, so a quick answer is not overwritten.
    fuelAnswered_ = false;
    fuelAlert_ = false;
    Server* server = Server::Instance;
    ServerData* store = ServerData::Instance;
    if (server && store && store->User) {
        engine::Handle<SceneLoader> self(this);
        server->Send<UserFuelInfo_Rp>(
            kFuelRefresh, {store->User->user_id},
            [self](const UserFuelInfo_Rp& rp) {
                SceneLoader* loader = self.Get();
                if (!loader) return;
                // 100 is the code taken as success. The new fuel values are copied into the stored
                // user, which is looked up again because it may have changed while the request was
                // under way.
                if (rp.ErrorCode == 100) {
                    if (ServerData* s = ServerData::Instance; s && s->User && rp.data) {
                        s->User->current_fuel = rp.data->current_fuel;
                        s->User->last_use_fuel_time = rp.data->last_use_fuel_time;
                    }
                } else {
                    // For any other code the route shows an alert after this callback, and the
                    // flag makes the routine wait for the player to close it.
                    loader->fuelAlert_ = true;
                }
                // Set on failure too, otherwise the wait below would not end.
                loader->fuelAnswered_ = true;
            },
            false);
        auto answered = engine::WaitUntil([this] { return fuelAnswered_; });
        co_await answered;
        if (fuelAlert_) {
            auto confirmed = engine::WaitUntil([] {
                net::MenuAlerts* alerts = engine::Service<net::MenuAlerts>::Get();
                // Zero means no answer yet. With no alert service nobody could answer, so the wait
                // ends.
                return !alerts || alerts->OneButtonAlertAnswer() != 0;
            });
            co_await confirmed;
        }
    } else {
        engine::Log::Error("no server or player for the fuel refresh");
    }
    // Runs after a good answer, a confirmed error or a missing server, because BackToMenus waits
    // for what the callback sets.
    if (endCallback) endCallback();
}

// Unlike BackToMenus this does not release the battle's assets, so the scene can be loaded again
// without LoadSceneBundles.
engine::Routine SceneLoader::SameBattleAgain() {
    ReturnBattleEffects();
    engine::tween::KillAll();
    // Loading again before the old battle is gone would leave two of its scenes side by side.
    auto unload = engine::SceneManager::UnloadSceneAsync(kBattleScene);
    co_await unload;
    auto battle = engine::SceneManager::LoadSceneAsync(kBattleScene, engine::LoadSceneMode::Additive);
    co_await battle;
    co_await engine::WaitForSeconds(1);
    End();
}

engine::Routine SceneLoader::IntoArenaBattle() {
    engine::Application::SetTargetFrameRate(kBattleFrameRate);
    // Clearing depth alone leaves the picture of the cameras below in place. With the tip and the
    // loading picture hidden as well, the versus screen opened next can be seen.
    if (widgets._Camera) widgets._Camera->clearFlags = engine::CameraClearFlags::Depth;
    if (widgets._ImageTip) widgets._ImageTip->gameObject()->SetActive(false);
    if (widgets._Image) widgets._Image->gameObject()->SetActive(false);
    if (PanelManager* panels = PanelManager::Instance) {
        panels->OpenPvPLoad();
    } else {
        engine::Log::Error("no panel manager for the arena versus screen");
    }
    co_await engine::WaitForSeconds(2);
    bool loaded = false;
    co_await boot::LoadSceneBundles(boot::SceneBundles::Battle, &loaded);
    if (!loaded) co_return;  // the load has given up and quit the game
    auto battle = engine::SceneManager::LoadSceneAsync(kBattleScene, engine::LoadSceneMode::Additive);
    co_await battle;
    co_await engine::WaitForSeconds(1);
    // Done after the battle has loaded and before the menu is hidden, so the panel changes while
    // the menu is still active.
    if (PanelManager* panels = PanelManager::Instance) panels->OpenPvpMain(false);
    SetMenuShown(false);
    End();
}

void SceneLoader::End() {
    if (ServerData* store = ServerData::Instance) store->RefrashTime(true);
    engine::Handle<SceneLoader> self(this);
    // Captures nothing, so it can run whatever has become of the loader by then.
    auto unloadSelf = [] { engine::SceneManager::UnloadSceneAsync(kSceneName); };
    // False after IntoArenaBattle, which hid the picture; the unload then simply follows after the
    // same 0.2 seconds.
    if (widgets._Image && widgets._Image->gameObject()->activeInHierarchy()) {
        // The drift lasts 5 seconds and may still be running. Left alive, it would pull the
        // picture towards -70 against the slide out.
        engine::tween::Kill(widgets._Image->gameObject());
        slide_ = engine::tween::AnchorPosX(Rect(widgets._Image->gameObject()), kOffScreenX, 0.2f).OnComplete(unloadSelf);
    } else {
        Invoke("UnloadSelf", 0.2f, unloadSelf);
    }
    // Called while the picture is still leaving and isLoading is still true, so a Transition
    // started directly from OnEnd is dropped by its guard.
    if (OnEnd) OnEnd();
}
