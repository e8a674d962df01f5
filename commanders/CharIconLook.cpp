/*
 * Builds the widget tree of one commander icon and hands back pointers to its parts, which hang
 * under the given parent.
 */
#include "commanders/CharIconLook.h"

#include "commanders/CharLook.h"
#include "ui/PopupLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace commanders {

Char_Icon MakeCharIcon(engine::Transform* parent, float side) {
    constexpr engine::Vec2 kCentre{0.5f, 0.5f};
    // The corner marks and the level line scale with the icon: at the default side of 100 they are
    // 24 units high.
    const float mark = side * 0.24f;
    Char_Icon icon;
    engine::RectTransform* body = charui::Box("_Parent", parent, kCentre, {0, 0}, {side, side});
    icon._Parent = body->gameObject();
    icon._Image_Char = body->gameObject()->AddComponent<engine::Image>();
    icon._Text_Lv = charui::Label("_Text_Lv", body, {0.5f, 0}, {0, 2}, {side - 4, mark}, PopupLook::kSmallSize);
    icon._Image_Grade = charui::Panel("_Image_Grade", body, {0, 1}, {2, -2}, {mark, mark}, PopupLook::kAccent)
                            ->gameObject()
                            ->GetComponent<engine::Image>();
    icon._Image_Property = charui::Panel("_Image_Property", body, {1, 1}, {-2, -2}, {mark, mark}, PopupLook::kBorder)
                               ->gameObject()
                               ->GetComponent<engine::Image>();
    // Since the cover does not hang from the body, switching `_Parent` off does not switch the
    // cover off with it.
    engine::RectTransform* cover = charui::Panel("_Image_Cover", parent, kCentre, {0, 0}, {side, side}, {1, 1, 1, 0});
    icon._Image_Cover = cover->gameObject();
    return icon;
}

}  // namespace commanders
