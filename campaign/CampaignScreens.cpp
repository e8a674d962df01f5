#include "campaign/CampaignScreens.h"

#include "campaign/BattleChoice.h"
#include "campaign/EventChargePopup.h"
#include "campaign/StagePanel.h"
#include "ui/Define_Panel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace campaign {

void RegisterTemplates() {
    const char* stage = Define::kPanelClass[static_cast<int>(Define::Panel::Stage)];
    if (!engine::Templates::Has(stage))
        engine::Templates::Register(stage, [](engine::Transform* parent) { return StagePanel::Create(parent)->gameObject(); });
    BattleChoice::RegisterTemplate();
    EventChargePopup::RegisterTemplate();
}

}  // namespace campaign
