#include "ui/widgets/MaterialInfo.h"

#include "engine/ui/Button.h"
#include "ui/PopupManager.h"

// The owning screen binds the widgets after adding the component, so bind at the first frame.
void MaterialInfo::Start() {
    if (_ButtonItem) _ButtonItem->onClick.AddListener([this] { OnClick(); });
}

void MaterialInfo::OnClick() {
    if (m_id.empty() || m_id == "0") return;
    if (PopupManager::Instance) PopupManager::Instance->OpenItemExplain(m_id);
}
