/*
 * Forwards help, sound and tutorial calls made through the three service interfaces to whichever
 * manager exists at the moment of the call. No manager is cached, so one may appear or go away
 * between calls; while it is absent, sounds and help pages do nothing and the tutorial questions
 * answer false. Awake and OnDestroy bound the time in which the interfaces can be found.
 */
#include "ui/PanelServiceAdapters.h"

#include "ui/B_SoundManager.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"

#include "engine/core/Scene.h"
#include "engine/core/Service.h"

void PanelServiceAdapters::Awake() {
    engine::Service<IPanelPopups>::Register(this);
    engine::Service<IPanelSound>::Register(this);
    engine::Service<IPanelTutorial>::Register(this);
}

void PanelServiceAdapters::OnDestroy() {
    engine::Service<IPanelPopups>::Unregister(this);
    engine::Service<IPanelSound>::Unregister(this);
    engine::Service<IPanelTutorial>::Unregister(this);
}

void PanelServiceAdapters::OpenHelp(const std::string& page, bool isClick, bool isForce) {
    // Until the help popup has a screen, an opener's page is dropped quietly, as a button's is.
    if (!engine::Templates::Has(Define::PopupClass(Define::Popup::Help))) return;
    if (PopupManager* popups = PopupManager::Instance) popups->OpenHelp(page, isClick, isForce);
}

void PanelServiceAdapters::PlaySE(const std::string& clip, const std::string& mixerGroup, float delay) {
    // The interface has no channel argument, so each effect requested through it plays as
    // SFX_Type::Effect.
    if (B_SoundManager* sound = B_SoundManager::Instance) {
        sound->PlaySE(B_SoundManager::SFX_Type::Effect, clip, mixerGroup, delay);
    }
}

void PanelServiceAdapters::PlayBGM(const std::string& name, float startTime) {
    if (B_SoundManager* sound = B_SoundManager::Instance) sound->PlayBGM(name, startTime);
}

bool PanelServiceAdapters::IsGoToIng() const {
    const ui::TutorialGuides* guides = engine::Service<ui::TutorialGuides>::Get();
    return guides && guides->IsGoToIng();
}

bool PanelServiceAdapters::IsTriggerIng() const {
    const ui::TutorialGuides* guides = engine::Service<ui::TutorialGuides>::Get();
    return guides && guides->IsTriggerIng();
}
