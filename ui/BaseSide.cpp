/*
 * Binds a side panel's back buttons to one shared closing step, OnBack. Init runs once from Awake,
 * which keeps BindBackButtons from adding its listeners twice.
 */
#include "ui/BaseSide.h"

#include "ui/PanelServices.h"
#include "ui/SideManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void BaseSide::Awake() { Init(); }

void BaseSide::BindBackButtons() {
    for (engine::Button* b : {_Button_Back._Button_Background.Get(), _Button_Back._Button_Arrow.Get(),
                              _Button_Back._Button_Bar.Get()}) {
        if (!b) continue;
        // The buttons are children of the side, so they never outlive it.
        b->onClick.AddListener([this] { OnBack(); });
    }
    // The background is left out, so it keeps taking touches over its whole area.
    for (engine::Button* b : {_Button_Back._Button_Arrow.Get(), _Button_Back._Button_Bar.Get()}) {
        if (!b) continue;
        if (auto* image = b->GetComponent<engine::Image>()) image->SetAlphaHitTestMinimumThreshold(0.1f);
    }
}

// Without a SideManager the click and the refresh still happen, but the side stays open.
void BaseSide::OnBack() {
    PlayClickSound();
    RefreshHome();
    if (SideManager* sides = SideManager::Instance) sides->CloseSide();
}
