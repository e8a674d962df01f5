#pragma once
// The battle screen's popups, HUD order widgets and alerts, built over the field and bound to the
// battle UI manager.
namespace engine {
class Transform;
}

namespace battle {

class B_UIManager;

void BuildBattleScreen(B_UIManager& ui, engine::Transform* canvas);

// What shows the orders and their playback: the aiming arrow and the drag arrow in their space
// over the field, the order lines' templates, the flow strip and the commander cut-in.
void BuildPlaybackWidgets(B_UIManager& ui, engine::Transform* canvas);

}  // namespace battle
