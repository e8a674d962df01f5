#include "armory/ArmoryScreens.h"

#include "armory/ArmoryDetailPopup.h"
#include "armory/ArmoryLevelUpPopup.h"
#include "armory/ArmoryPanel.h"
#include "armory/ArmoryScrollCon.h"
#include "ui/Define_Panel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace armory {

void RegisterTemplates() {
    ArmoryScrollItem::RegisterTemplate();
    ArmoryLevelUpPopup::RegisterTemplate();
    ArmoryDetailPopup::RegisterTemplate();
    const char* panel = Define::kPanelClass[static_cast<int>(Define::Panel::Armory)];
    if (!engine::Templates::Has(panel))
        engine::Templates::Register(panel, [](engine::Transform* parent) { return ArmoryPanel::Create(parent)->gameObject(); });
}

}  // namespace armory
