#include "commanders/CommanderScreens.h"

#include "commanders/CharacterLevelUpPopup.h"
#include "commanders/CharacterPanel.h"
#include "ui/Define_Panel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace commanders {

void RegisterTemplates() {
    CharacterLevelUpPopup::RegisterTemplate();
    const char* panel = Define::kPanelClass[static_cast<int>(Define::Panel::CharacterList)];
    if (!engine::Templates::Has(panel))
        engine::Templates::Register(panel, [](engine::Transform* parent) { return CharacterPanel::Create(parent)->gameObject(); });
}

}  // namespace commanders
