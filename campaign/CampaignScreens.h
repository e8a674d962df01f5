#pragma once
// The campaign's screens, registered as templates before the menu scene builds: the stage screen
// (panel Stage), the battle-mode menu inside the home screen and the entry recharge popup. Registering twice keeps the first.
namespace campaign {

void RegisterTemplates();

}  // namespace campaign
