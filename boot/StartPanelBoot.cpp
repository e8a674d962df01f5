// The boot routine: from launch to the menus.
#include "boot/StartPanel.h"

#include "boot/Localization.h"
#include "boot/SceneBundles.h"
#include "boot/SceneLoader.h"
#include "boot/StartServices.h"
#include "data/ServerData.h"
#include "engine/core/Application.h"
#include "engine/core/ExitStatus.h"
#include "engine/core/Handover.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/format/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Input.h"
#include "data/PlayerPrefsKey.h"
#include "net/Server.h"
#include "ui/ButtonAlert.h"
#include "ui/Define.h"
#include "ui/OneButtonAlert.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"

namespace {

constexpr double kStagePause = 0.2;

// The image prefetch so far, for the loading bar.
struct Fetched {
    int done = 0;
    int total = 1;
};

// An error answer is asked again after its alert instead of leaving the start-up without one.
template <class Answer>
Server::Reply<Answer> AskUntilAnswered(Server& server, const net::Route<Answer>& route,
                                       std::vector<std::string> values) {
    Server::ResendErrorAnswers resend(server);
    return server.Call(route, std::move(values));
}

bool TutorialOver() {
    ServerData* store = ServerData::Instance;
    if (!store || !store->User) return false;
    return store->User->is_tuto != 0 && store->User->tuto_num >= 8 && boot::TutorialGuides().CheckSaveTrigger(-1);
}

}  // namespace

engine::Routine StartPanel::TutorialScene() {
    bool loaded = false;
    co_await boot::LoadSceneBundles(boot::SceneBundles::Tutorial, &loaded);
    if (loaded) engine::SceneManager::LoadScene("TutoScene", engine::LoadSceneMode::Additive);
}

engine::Routine StartPanel::StoryScene() {
    bool loaded = false;
    co_await boot::LoadSceneBundles(boot::SceneBundles::Story, &loaded);
    if (loaded) engine::SceneManager::LoadScene("StoryScene", engine::LoadSceneMode::Additive);
}

engine::Routine StartPanel::StartGame() {
    using Key = Define::PlayerPrefsKey;
    engine::Handle<StartPanel> self(this);

    // 1-2: the server client, the language and the version check.
    auto serverUp = engine::WaitUntil([] { return Server::Instance != nullptr; });
    co_await serverUp;
    SetLanguage();
    version = engine::Settings::Global().GetString("app.version", "1.0.0");
    auto versionReply = AskUntilAnswered(*Server::Instance, net::routes::url_info_app_version, {""});
    std::optional<AppVersion_Rp> app = co_await versionReply;
    // Without an answer the maintenance stop or the retry limit has ended the run.
    if (!app) co_return;
    if (!app->data) {
        engine::Log::Error("the version answer holds no version; the start-up stops");
        co_return;
    }
    if (app->data->server_state != 1) {
        co_await CheckGame();
        co_return;
    }
    if (app->data->android_ver != version) {
        co_await DifferentVer();
        co_return;
    }

    // 3-7: the logos and the title.
    engine::Prefs::SetString(Key::Warning, "");
    PlayLogos();
    co_await engine::WaitForSeconds(5);
    PlayTitleImage();
    co_await engine::WaitForSeconds(1);
    PlayTitleLogo();
    co_await engine::WaitForSeconds(1.6);
    PlayTitleMusic();
    co_await engine::WaitForSeconds(1);

    // 8-10: sign-in, the localization table and the game data.
    bool signedIn = false;
    co_await CheckLogin(signedIn);
    // A refused login leaves its alert up and the start-up where it is.
    if (!signedIn) co_return;
    GetVersionData();
    SetLoadingBar([self] {
        StartPanel* panel = self.Get();
        ServerData* store = ServerData::Instance;
        if (!panel || !store) return;
        panel->SetLoadingBarGage(store->progressNum / store->dataListNum, static_cast<int>(store->progressNum),
                                 static_cast<int>(store->dataListNum), false, "데이터 받아오는 중");
    });
    auto dataLoaded = engine::WaitUntil([this] { return isLoading; });
    co_await dataLoaded;
    co_await engine::WaitForSeconds(kStagePause);

    // 11-12: the image prefetch.
    auto images = std::make_shared<Fetched>();
    SetLoadingBar([self, images] {
        StartPanel* panel = self.Get();
        if (!panel) return;
        // Nothing to fetch is a finished stage, not 0 of 0.
        const double fraction = images->total == 0 ? 1.0 : static_cast<double>(images->done) / images->total;
        panel->SetLoadingBarGage(fraction, images->done, images->total, false, "서버 이미지 받아오는 중");
    });
    engine::Routine fetch = GetWebImage([images](int done, int total) {
        images->done = done;
        images->total = total;
    });
    co_await fetch;
    auto imagesShown = engine::WaitUntil([this] { return isLoading; });
    co_await imagesShown;
    co_await engine::WaitForSeconds(kStagePause);

    // 13-16: the download size, the question and the bundle load.
    SetOnlyLoadingText("업데이트 확인중");
    engine::Handover<std::string> sized;
    boot::StartAssets().GetDownloadSize(sized.Receiver());
    const std::string downSize = co_await sized;
    if (downSize != "0") {
        PopupManager* popups = PopupManager::Instance;
        if (!popups) {
            engine::Log::Error("no alert to ask for the download; quitting");
            engine::Application::Quit(engine::kExitFailure, "no alert could ask before the download");
            co_return;
        }
        const std::string question = engine::Composite("{0} {1}", {downSize, ui::GetText("다운로드 용량 확인")});
        ButtonAlert::Question q = popups->OpenButtonAlert("", question);
        auto answered = engine::WaitUntil([q] { return q.answered(); });
        co_await answered;
        if (q.isAgree() != ButtonAlert::Check::Agree) {
            engine::Application::Quit();
            co_return;
        }
    }
    boot::StartAssets().Load();
    SetLoadingBar([self] {
        StartPanel* panel = self.Get();
        if (!panel) return;
        const boot::IStartAssets& assets = boot::StartAssets();
        // No bytes to fetch is a finished stage once the cached files are in place, not 0 of 0.
        const double fraction = assets._TotalByte() == 0 ? (assets.IsLoadDone() ? 1.0 : 0.0)
                                                        : static_cast<double>(assets._DownloadedByte()) /
                                                              static_cast<double>(assets._TotalByte());
        panel->SetLoadingBarGage(fraction, 0, -1, true, "리소스 받아오는 중");
    });
    // A load that stops on an error is asked again after the retry alert, as a failed request is.
    for (int failures = 0;; ++failures) {
        auto resourcesLoaded = engine::WaitUntil([this] { return isLoading || boot::StartAssets().IsLoadFailed(); });
        co_await resourcesLoaded;
        if (isLoading) break;
        PopupManager* popups = PopupManager::Instance;
        if (failures >= Server::kMaxRetries || !popups) {
            engine::Log::Error("the download failed {} times; quitting", failures + 1);
            engine::Application::Quit(engine::kExitServerUnreachable,
                                      "the download failed " + std::to_string(failures + 1) + " times");
            co_return;
        }
        popups->OpenOneButtonAlert(std::string(Server::kRetryPhrase), "");
        auto confirmed = engine::WaitUntil([popups] {
            const OneButtonAlert* alert = popups->GetOneButtonAlert();
            return !alert || alert->isAgree != OneButtonAlert::Check::None;
        });
        co_await confirmed;
        boot::StartAssets().Load();
    }
    co_await engine::WaitForSeconds(kStagePause);

    // 17-19: the first-start notices, the tutorial and the story.
    StartRoutine(OpenWarning(), "StartPanel.OpenWarning");
    auto agreed = engine::WaitUntil([this] { return isWarningAgree; });
    co_await agreed;
    if (!TutorialOver()) co_await TutorialScene();
    co_await StoryScene();

    // 20-22: the touch, the intro of a new account and its first nickname.
    ShowTouch();
    auto touched = engine::WaitUntil([] { return engine::Input::primaryUp(); });
    co_await touched;
    ServerData* store = ServerData::Instance;
    if (store && store->User && store->User->tuto_num == 1) {
        const char* file = Localization::CurrentLanguage() == "Japanese" ? "/intro_jp.mp4" : "/intro_kr.mp4";
        if (widgets._Video) widgets._Video->url = engine::Application::persistentDataPath().string() + file;
        isIntroEnd = false;
        StartRoutine(IntroVideo(), "StartPanel.IntroVideo");
        auto introOver = engine::WaitUntil([this] { return isIntroEnd; });
        co_await introOver;
    }
    store = ServerData::Instance;
    if (store && store->User && store->User->is_nick != 1) {
        PopupManager* popups = PopupManager::Instance;
        if (popups) {
            popups->OpenTutoNickname();
            // The popup's own routine sends the name and closes it once the server accepts one.
            auto named = engine::WaitUntil([] {
                return !PopupManager::Instance || !PopupManager::Instance->IsOnStack(Define::Popup::TutoNickname);
            });
            co_await named;
        } else {
            engine::Log::Error("no popup to choose the first nickname with");
        }
    }

    // 23: the loading scene takes over.
    auto loading = engine::SceneManager::LoadSceneAsync(SceneLoader::kSceneName, engine::LoadSceneMode::Additive);
    co_await loading;
    if (SceneLoader* loader = SceneLoader::Instance) {
        loader->Show(0);
    } else {
        engine::Log::Error("the loading scene has no loader");
    }
}
