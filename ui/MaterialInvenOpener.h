#pragma once
// The material inventory popup shows the player's materials as the server has them now: its
// opener asks for them with the wait overlay, stores them and only then pushes the popup. The
// popup stack itself sends nothing.
class PopupManager;

namespace ui {

// Starts the request on the popup manager's object, so a manager that goes away ends it. An
// answer that went to an alert, or a retry the player gave up, stores and opens nothing. False
// (logged) without the server or a signed-in player.
bool OpenMaterialInven(PopupManager& popups);

}  // namespace ui
