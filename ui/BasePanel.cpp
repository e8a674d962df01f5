/*
 * Maps the engine's callbacks onto a panel's Init, Resume, Pause and BackKey. Update polls the
 * back key and starts the panel's routine only if BackKeyAllowed finds nothing else in charge of
 * the input.
 */
#include "ui/BasePanel.h"

#include "ui/PanelManager.h"

#include "engine/ui/EventSystem.h"
#include "ui/PanelServices.h"

#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "ui/PopupManager.h"
#include "engine/ui/Input.h"

// Each check is skipped when its manager or service does not exist, so an absent one never blocks
// the key.
bool BasePanel::BackKeyAllowed() {
    if (PanelManager* pm = PanelManager::Instance) {
        if (engine::GameObject* events = pm->EventSystem(); events && !events->activeInHierarchy()) return false;
    }
    // The popup layer of whichever scene shows one: the start screen's has no panel switcher.
    if (const PopupManager* popups = PopupManager::Instance; popups && popups->BlocksBackKey()) return false;
    if (ServerData* store = ServerData::Instance; store && store->User) {
        // With is_tuto nonzero, a tuto_num of 7 still blocks and 8 passes.
        if (store->User->is_tuto == 0 || store->User->tuto_num < 8) return false;
    }
    if (IPanelTutorial* tuto = engine::Service<IPanelTutorial>::Get()) {
        if (tuto->IsGoToIng() && tuto->IsTriggerIng()) return false;
    }
    return true;
}

void BasePanel::Awake() { Init(); }

// Only showing clears the flag; hiding just reads it. One preserved hide and show thus skip both
// Pause and Resume, and the next pair runs normally.
void BasePanel::OnEnable() {
    if (isPreservation) {
        isPreservation = false;
        return;
    }
    Resume();
}

void BasePanel::OnDisable() {
    if (isPreservation) return;
    Pause();
}

void BasePanel::Update() {
    if (!engine::Input::backKeyDown()) return;
    if (!BackKeyAllowed()) return;
    StartRoutine(BackKey(), "BackKey");
}
