#pragma once
// The battle screen's popups, HUD order widgets and alerts, built over the field and bound to the
// battle UI manager.
namespace engine {
class Transform;
}

namespace battle {

class B_UIManager;

void BuildBattleScreen(B_UIManager& ui, engine::Transform* canvas);

}  // namespace battle
