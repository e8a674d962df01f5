#pragma once
// The battle HUD's widgets that the order step uses: the unit bar and the ready popup, and the
// panel both are built on.
#include "battle/BattleReadyPop.h"
#include "battle/BottomInfo.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace battle {

// A steel panel that takes the touches over it, so a tap on a bar never reaches a tile beneath.
engine::RectTransform* HudPanel(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
                                engine::Vec2 size);

}  // namespace battle
