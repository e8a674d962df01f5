#pragma once
// The commander screens the menu scene builds: the commander panel, the compose result, the
// formation screen, the commander book, and the level-up, medal and explanation popups.
namespace commanders {

// Registers their templates under their class names (leaving any already registered alone);
// call before the menu scene loads.
void RegisterTemplates();

}  // namespace commanders
