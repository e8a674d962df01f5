#include "app/GameSetup.h"

#include "app/IntroVideo.h"
#include "app/StartServiceHost.h"
#include "boot/AnalyticsLogger.h"
#include "boot/AssetBundleManager.h"
#include "boot/BootPopups.h"
#include "boot/PushReceiver.h"
#include "boot/StartPanel.h"
#include "boot/StartScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/settings/Settings.h"
#include "engine/ui/EventSystem.h"
#include "net/Server.h"
#include "net/Services.h"
#include "ui/UIScene.h"
#include "ui/widgets/WidgetTemplates.h"

namespace app {

void RegisterGame() {
    // Templates first: the popup layers are built from what is registered when their scene loads.
    boot::RegisterPopupTemplates();
    ui::RegisterWidgetPopupTemplates();
    StartScene::Register();
    UIScene::Register();
    // The start screen's providers live in its scene, so they go when the start screen goes.
    engine::SceneRegistry::Register("StartScene", StartScene::kBuildIndex, [](engine::Scene& scene) {
        // The server object reports the start as it is made, and its login asks for the token.
        if (!net::Service<net::Analytics>::Get()) engine::DontDestroyOnLoad(AnalyticsLogger::Instance().gameObject());
        if (!engine::GameObject::Find("PushReceiver")) {
            engine::GameObject* push = engine::GameObject::Create("PushReceiver");
            push->AddComponent<PushReceiver>();
            engine::DontDestroyOnLoad(push);
        }
        StartScene::Build(scene);
        if (AssetBundleManager* assets = AssetBundleManager::Instance; assets && Server::Instance) {
            assets->_AndroidWebPath =
                engine::Settings::Global().GetString("assets.video_url", Server::Instance->SERVER() + "files/video/");
        }
        engine::GameObject::Create("StartServices")->AddComponent<StartServiceHost>();
        if (engine::GameObject* panelObject = engine::GameObject::Find("Canvas/StartPanel")) {
            if (auto* panel = panelObject->GetComponent<StartPanel>(); panel && !panel->_Video)
                panel->_Video = engine::GameObject::Create("IntroVideo", panelObject->transform())->AddComponent<IntroVideo>();
        }
        // The start screen takes touches: the sign-in, the agreements and the touch to start.
        if (!engine::EventSystem::current()) engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    });
}

}  // namespace app
