/*
 * Registers the builders of the armory screens under their template names, so that they can be
 * created by name. Scroll items and popups bring their own RegisterTemplate; panels go through the
 * shared RegisterPanel.
 */
#include "armory/ArmoryScreens.h"

#include "armory/ArmoryBookPanel.h"
#include "armory/ArmoryDetailPopup.h"
#include "armory/ArmoryEnhancePanel.h"
#include "armory/ArmoryEnhancePopup.h"
#include "armory/ArmoryLevelUpPopup.h"
#include "armory/ArmoryPanel.h"
#include "armory/ArmoryScrollCon.h"
#include "armory/BlueprintGachaPopup.h"
#include "armory/CraftPanel.h"
#include "ui/Define_Panel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace armory {

namespace {

template <class Panel>
void RegisterPanel(Define::Panel which) {
    // The panel's number is the index into kPanelClass, so enum and name table must keep the same
    // order, or a panel registers under another's name.
    const char* name = Define::kPanelClass[static_cast<int>(which)];
    // A name already taken keeps its first builder, so repeated calls change nothing for panels.
    if (!engine::Templates::Has(name))
        engine::Templates::Register(name, [](engine::Transform* parent) { return Panel::Create(parent)->gameObject(); });
}

}  // namespace

void RegisterTemplates() {
    ArmoryScrollItem::RegisterTemplate();
    ArmoryLevelUpPopup::RegisterTemplate();
    ArmoryDetailPopup::RegisterTemplate();
    ArmoryEnhancePopup::RegisterTemplate();
    BlueprintGachaPopup::RegisterTemplate();
    RegisterPanel<ArmoryPanel>(Define::Panel::Armory);
    RegisterPanel<ArmoryEnhancePanel>(Define::Panel::ArmoryEnhance);
    CraftScrollItem::RegisterTemplate();
    RegisterPanel<CraftPanel>(Define::Panel::Craft);
    ArmoryBookItem::RegisterTemplate();
    RegisterPanel<ArmoryBookPanel>(Define::Panel::ArmoryBook);
}

}  // namespace armory
