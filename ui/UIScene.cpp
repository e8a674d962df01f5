#include "ui/UIScene.h"

#include "ui/MainPanel.h"
#include "ui/PanelManager.h"
#include "ui/PanelServiceAdapters.h"
#include "ui/PopupManager.h"
#include "ui/SideManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

void UIScene::Register() {
    engine::SceneRegistry::Register(kName, kBuildIndex, [](engine::Scene&) { Build(); });
}

engine::GameObject* UIScene::Build() {
    engine::RectTransform* ui = engine::RectTransform::Create("UI");
    engine::GameObject* root = ui->gameObject();
    // Everything is bound before anything wakes, as a loaded scene would be.
    root->SetActive(false);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetScaleMode(engine::Canvas::ScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution({720, 1280});
    canvas->SetMatchWidthOrHeight(0.5f);
    root->AddComponent<PanelServiceAdapters>();

    auto* events = engine::GameObject::Create("EventSystem", ui)->AddComponent<engine::EventSystem>();

    engine::RectTransform* panels = engine::RectTransform::Create("Panels", ui);
    panels->StretchToParent();
    MainPanel* home = MainPanel::Create(panels);

    auto* switcher = root->AddComponent<PanelManager>(events);
    switcher->SetPanel(Define::Panel::Main, home);
    root->AddComponent<SideManager>();

    engine::RectTransform* sides = engine::RectTransform::Create("Sides", ui);
    sides->StretchToParent();

    root->SetActive(true);
    PopupManager::Create(ui);
    return root;
}
