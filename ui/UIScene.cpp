/*
 * Builds the menu's object tree in code under one inactive root, then switches it on. The event
 * system comes first because the panel switcher is constructed with it, and the home panel exists
 * before it is entered in the switcher. Feature screens and sides come from templates, and each
 * one found is registered with its manager. The popup manager is added last, under the active
 * root.
 */
#include "ui/UIScene.h"

#include "ui/BasePanel.h"
#include "ui/BaseSide.h"
#include "ui/MainPanel.h"
#include "ui/PanelManager.h"
#include "ui/PanelServiceAdapters.h"
#include "ui/PopupManager.h"
#include "ui/SideManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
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
    // Halfway between matching the width and matching the height of the 720 x 1280 reference.
    canvas->SetMatchWidthOrHeight(0.5f);
    root->AddComponent<PanelServiceAdapters>();

    auto* events = engine::GameObject::Create("EventSystem", ui)->AddComponent<engine::EventSystem>();

    engine::RectTransform* panels = engine::RectTransform::Create("Panels", ui);
    panels->StretchToParent();
    MainPanel* home = MainPanel::Create(panels);

    auto* switcher = root->AddComponent<PanelManager>(events);
    switcher->SetPanel(Define::Panel::Main, home);
    // The feature screens registered by then, each hidden until opened.
    for (int i = 0; i < PanelManager::kPanelCount; ++i) {
        const auto panel = static_cast<Define::Panel>(i);
        // Main already has its panel from MainPanel::Create. A screen with no template is skipped,
        // and its slot in the switcher is not set here.
        if (panel == Define::Panel::Main || !engine::Templates::Has(Define::kPanelClass[i])) continue;
        engine::GameObject* object = engine::Templates::Instantiate(Define::kPanelClass[i], panels);
        auto* screen = object ? object->GetComponent<BasePanel>() : nullptr;
        if (!screen) continue;
        // Switched off while the root is still inactive, so activating the root does not wake the
        // screen.
        object->SetActive(false);
        switcher->SetPanel(panel, screen);
    }
    auto* sideManager = root->AddComponent<SideManager>();

    engine::RectTransform* sides = engine::RectTransform::Create("Sides", ui);
    sides->StretchToParent();
    // The sides registered by then, each hidden until opened.
    for (int i = 0; i < SideManager::kSideCount; ++i) {
        if (!engine::Templates::Has(Define::kSideClass[i])) continue;
        engine::GameObject* object = engine::Templates::Instantiate(Define::kSideClass[i], sides);
        auto* side = object ? object->GetComponent<BaseSide>() : nullptr;
        // A template without a BaseSide leaves its handle empty; OpenMainSide then logs a warning
        // instead of opening it.
        if (!side) continue;
        object->SetActive(false);
        sideManager->SetSide(static_cast<Define::MainSide>(i), side);
    }

    // From here on the components wake, with the panels and sides already registered.
    root->SetActive(true);
    PopupManager::Create(ui);
    return root;
}
