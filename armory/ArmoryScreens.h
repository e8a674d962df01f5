#pragma once
// The armory screens the menu scene builds.
namespace armory {
// Registers the armory screen's template (panel Armory), once.
void RegisterTemplates();
}  // namespace armory
