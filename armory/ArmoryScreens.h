#pragma once
// The armory screens the menu scene builds.
namespace armory {
// Registers the armory screens' templates (the armory, enhancement, craft and book panels and
// their popups), once.
void RegisterTemplates();
}  // namespace armory
