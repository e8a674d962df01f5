/*
 * Finds the base screen by casting the panel manager's current panel to the interface.
 */
#include "base/BaseScreen.h"

#include "ui/BasePanel.h"
#include "ui/PanelManager.h"

IBaseScreen* CurrentBaseScreen() {
    PanelManager* panels = PanelManager::Instance;
    if (!panels) return nullptr;
    return dynamic_cast<IBaseScreen*>(panels->GetPanel());
}
