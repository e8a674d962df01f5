/*
 * Registers the campaign's screens as templates that can be built under a given parent.
 * RegisterTemplates handles the two panels through RegisterPanel and leaves the rest to their own
 * classes.
 */
#include "campaign/CampaignScreens.h"

#include "campaign/BattleChoice.h"
#include "campaign/EventChargePopup.h"
#include "campaign/EventStagePanel.h"
#include "campaign/StagePanel.h"
#include "campaign/WorldMap.h"
#include "ui/Define_Panel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace campaign {

namespace {

template <class P>
void RegisterPanel(Define::Panel panel) {
    const char* name = Define::kPanelClass[static_cast<int>(panel)];
    // A name already registered keeps its maker, so a repeated call does not replace it.
    if (!engine::Templates::Has(name))
        engine::Templates::Register(name, [](engine::Transform* parent) { return P::Create(parent)->gameObject(); });
}

}  // namespace

void RegisterTemplates() {
    RegisterPanel<StagePanel>(Define::Panel::Stage);
    RegisterPanel<EventStagePanel>(Define::Panel::EventStage);
    BattleChoice::RegisterTemplate();
    EventChargePopup::RegisterTemplate();
    WorldMap::RegisterTemplate();
}

}  // namespace campaign
