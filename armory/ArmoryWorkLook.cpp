/*
 * Builds the small widgets the work boards are put together from, each by creating a panel or box
 * under the given parent and adding engine components to it. The functions keep no state: the
 * caller gets pointers into the widget tree and drives them from then on. Gauges start at zero and
 * slot pictures start hidden, so nothing shows until the board sets a fill or activates an image.
 */
#include "armory/ArmoryWorkLook.h"

#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace worklook {

engine::RectTransform* Board(const std::string& name, engine::Transform* parent) {
    return screenui::Panel(name, parent, {0.5f, 1}, {0, 0}, {700, 270}, PopupLook::kPanel);
}

MaterialArmIcon Slot(const std::string& name, engine::Transform* parent, engine::Vec2 pos) {
    MaterialArmIcon slot;
    slot._Parent = screenui::Panel(name, parent, {0, 1}, pos, {76, 76}, engine::Color::FromHex(0x1B2430));
    // The button sits on this same object, so its panel image has to receive the taps; the
    // pictures laid over it give theirs up below.
    slot._Parent->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    slot._Button = slot._Parent->gameObject()->AddComponent<engine::Button>();
    slot._ImageBack = screenui::Picture("_ImageBack", slot._Parent, {0.5f, 0.5f}, {0, 0}, {74, 74});
    slot._ImageIcon = screenui::Picture("_ImageIcon", slot._Parent, {0.5f, 0.5f}, {0, 6}, {64, 48});
    slot._ImageGrade = screenui::Picture("_ImageGrade", slot._Parent, {0, 1}, {2, -2}, {22, 22});
    slot._Text_Level = screenui::Label("_Text_Level", slot._Parent, {0.5f, 0}, {0, 2}, {74, 20}, 14);
    // The pictures stay hidden until the caller activates them again, while the level label is
    // left active.
    for (engine::RawImage* image : {slot._ImageBack, slot._ImageIcon, slot._ImageGrade}) {
        image->SetRaycastTarget(false);
        image->gameObject()->SetActive(false);
    }
    return slot;
}

engine::Image* Gauge(const std::string& name, engine::Transform* parent, engine::Vec2 pos, engine::Vec2 size) {
    engine::RectTransform* track = screenui::Panel(name + "Back", parent, {0, 1}, pos, size, PopupLook::kBorder);
    engine::RectTransform* bar = screenui::Box(name, track, {0.5f, 0.5f}, {0, 0}, size);
    auto* fill = bar->gameObject()->AddComponent<engine::Image>();
    fill->SetColor(PopupLook::kAccent);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetRaycastTarget(false);
    fill->SetFillAmount(0);
    return fill;
}

// The bar copies the button's size at this moment, so size the button first; a later resize is not
// followed.
engine::Image* ButtonFill(engine::Button* button) {
    engine::RectTransform* rt = engine::RectTransform::Of(button->gameObject());
    engine::RectTransform* bar = screenui::Box("_ImageButtonFill", rt, {0.5f, 0.5f}, {0, 0}, rt->sizeDelta());
    auto* fill = bar->gameObject()->AddComponent<engine::Image>();
    fill->SetColor({1, 1, 1, 0.35f});
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // The bar covers the whole button and would otherwise take its taps.
    fill->SetRaycastTarget(false);
    fill->SetFillAmount(0);
    return fill;
}

}  // namespace worklook
