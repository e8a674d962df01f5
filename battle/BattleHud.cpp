/*
 * Builds the touch-blocking panel that HUD widgets use as their root, from the shared panel look.
 */
#include "battle/BattleHud.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"

namespace battle {

engine::RectTransform* HudPanel(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
                                engine::Vec2 size) {
    engine::RectTransform* rt = screenui::Panel(name, parent, anchor, pos, size, PopupLook::kPanel);
    // Needs the Image that screenui::Panel puts on the object; the pointer isn't checked.
    rt->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    return rt;
}

}  // namespace battle
