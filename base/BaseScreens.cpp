/*
 * Registers the harvest panel's builder under its panel class name, then has six further popups
 * and panels register their own.
 */
#include "base/BaseScreens.h"

#include "base/DispatchPanel.h"
#include "base/HarvestPanel.h"
#include "base/HarvestPopup.h"
#include "base/MaterialInvenPopup.h"
#include "base/SellItemPopup.h"
#include "base/SideDispatch.h"
#include "base/StoragePanel.h"
#include "ui/Define_Panel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace base {

void RegisterTemplates() {
    const char* name = Define::kPanelClass[static_cast<int>(Define::Panel::Harvest)];
    // Only this name is checked here, so a second call leaves the first builder in place; the
    // calls below run each time.
    if (!engine::Templates::Has(name))
        engine::Templates::Register(name, [](engine::Transform* parent) { return HarvestPanel::Create(parent)->gameObject(); });
    HarvestPopup::RegisterTemplate();
    StoragePanel::RegisterTemplate();
    SellItemPopup::RegisterTemplate();
    MaterialInvenPopup::RegisterTemplate();
    DispatchPanel::RegisterTemplate();
    SideDispatch::RegisterTemplate();
}

}  // namespace base
