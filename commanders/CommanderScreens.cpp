/*
 * Gives the engine's template registry a way to build the commander screens by name. The popups
 * are left to their own static registration, while each panel gets a factory here that creates the
 * panel under a given parent and hands back its game object. No panel is built at this point; the
 * registry only receives the factories.
 */
#include "commanders/CommanderScreens.h"

#include "commanders/ChArExplainPopup.h"
#include "commanders/CharComposeResultPanel.h"
#include "commanders/CharacterBookPanel.h"
#include "commanders/CharacterLevelUpPopup.h"
#include "commanders/CharacterPanel.h"
#include "commanders/FormationPanel.h"
#include "commanders/MedalPopup.h"
#include "ui/Define_Panel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace commanders {

void RegisterTemplates() {
    CharacterLevelUpPopup::RegisterTemplate();
    MedalPopup::RegisterTemplate();
    ChArExplainPopup::RegisterTemplate();
    // The key is looked up by the panel's enum value, so kPanelClass must keep the order of the
    // enum; otherwise a panel would be registered under another one's name.
    const char* panel = Define::kPanelClass[static_cast<int>(Define::Panel::CharacterList)];
    if (!engine::Templates::Has(panel))
        engine::Templates::Register(panel, [](engine::Transform* parent) { return CharacterPanel::Create(parent)->gameObject(); });
    const char* formation = Define::kPanelClass[static_cast<int>(Define::Panel::Formation)];
    if (!engine::Templates::Has(formation))
        engine::Templates::Register(formation, [](engine::Transform* parent) { return FormationPanel::Create(parent)->gameObject(); });
    const char* result = Define::kPanelClass[static_cast<int>(Define::Panel::CharComposeResult)];
    if (!engine::Templates::Has(result))
        engine::Templates::Register(result, [](engine::Transform* parent) { return CharComposeResultPanel::Create(parent)->gameObject(); });
    const char* book = Define::kPanelClass[static_cast<int>(Define::Panel::CharacterBook)];
    if (!engine::Templates::Has(book))
        engine::Templates::Register(book, [](engine::Transform* parent) { return CharacterBookPanel::Create(parent)->gameObject(); });
}

}  // namespace commanders
