#pragma once
// The campaign's screens, registered as templates before the menu scene builds: the stage screen
// (panel Stage), the event stage chooser (panel EventStage), the entry recharge popup, and inside
// the home screen the battle-mode menu and the world map. Registering twice keeps the first.
namespace campaign {

void RegisterTemplates();

}  // namespace campaign
