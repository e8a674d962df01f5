/*
 * Creates the menu screens' widgets in code and guards the opening of popups that may have no
 * screen. Box makes the positioned rectangle, and the panel, label, picture and button makers each
 * add their components to one. The popup helpers depend on two things: a live PopupManager and a
 * registered template for the popup's class.
 */
#include "ui/ScreenLook.h"

#include "ui/Define.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"
#include "ui/widgets/DisableButton.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace screenui {

engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
                           engine::Vec2 size) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    // One anchor fills all three leading arguments, so a box has a fixed size at one point of its
    // parent; a child that should fill its parent uses StretchToParent, as the button label does.
    rt->SetLayout(anchor, anchor, anchor, pos, size);
    return rt;
}

engine::RectTransform* Panel(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
                             engine::Vec2 size, engine::Color color) {
    engine::RectTransform* rt = Box(name, parent, anchor, pos, size);
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    // Panels are backdrops and must not catch touches meant for what lies behind them.
    image->SetRaycastTarget(false);
    return rt;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
                    engine::Vec2 size, int fontSize) {
    engine::RectTransform* rt = Box(name, parent, anchor, pos, size);
    auto* text = PopupLook::StyleText(rt->gameObject()->AddComponent<engine::Text>(), fontSize, PopupLook::kText);
    text->SetRaycastTarget(false);
    return text;
}

engine::RawImage* Picture(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
                          engine::Vec2 size) {
    engine::RectTransform* rt = Box(name, parent, anchor, pos, size);
    auto* picture = rt->gameObject()->AddComponent<engine::RawImage>();
    picture->SetRaycastTarget(false);
    return picture;
}

// The definition stays in this source file, so a further button type needs its own explicit
// instantiation below, or its callers fail to link.
template <class B>
B* MakeButton(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
              engine::Vec2 size, const std::string& labelKey, bool primary) {
    engine::RectTransform* rt = Box(name, parent, anchor, pos, size);
    // This image's raycast setting is left as created, unlike a panel's, because the button is
    // there to be touched.
    rt->gameObject()->AddComponent<engine::Image>()->SetColor(primary ? PopupLook::kAccent : PopupLook::kBorder);
    auto* button = rt->gameObject()->AddComponent<B>();
    // An empty key leaves the button without a text child, and LabelOf then returns null for it.
    if (!labelKey.empty()) {
        engine::RectTransform* label = engine::RectTransform::Create("Text", rt);
        label->StretchToParent();
        auto* text = PopupLook::StyleText(label->gameObject()->AddComponent<engine::Text>(), PopupLook::kSmallSize,
                                          PopupLook::kText);
        // Touches on the caption fall through to the button's own image.
        text->SetRaycastTarget(false);
        text->SetText(ui::LabelText(labelKey));
    }
    return button;
}

template engine::Button* MakeButton<engine::Button>(const std::string&, engine::Transform*, engine::Vec2, engine::Vec2,
                                                    engine::Vec2, const std::string&, bool);
template DisableButton* MakeButton<DisableButton>(const std::string&, engine::Transform*, engine::Vec2, engine::Vec2,
                                                  engine::Vec2, const std::string&, bool);

engine::Button* Button(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
                       engine::Vec2 size, const std::string& labelKey, bool primary) {
    return MakeButton<engine::Button>(name, parent, anchor, pos, size, labelKey, primary);
}

void OpenHelp(const std::string& page, bool isClick) {
    // The template is checked first because opening a popup without one logs an error. Passing
    // false for isForce below keeps the manager's tutorial and guide gates in effect.
    if (!PopupManager::Instance || !engine::Templates::Has(Define::PopupClass(Define::Popup::Help))) return;
    PopupManager::Instance->OpenHelp(page, isClick, false);
}

bool PopupBuilt(int popup) {
    // The number must be a Define::Popup value, as the cast does not check its range. The test
    // reads the template registry, not the manager's Popups entry.
    return PopupManager::Instance && engine::Templates::Has(Define::PopupClass(static_cast<Define::Popup>(popup)));
}

engine::Text* LabelOf(engine::Button* button) {
    if (!button) return nullptr;
    // Looks at direct children only and takes the first with a Text, so a text nested deeper is
    // not found.
    for (engine::Transform* child : button->transform()->children())
        if (auto* text = child->gameObject()->GetComponent<engine::Text>()) return text;
    return nullptr;
}

}  // namespace screenui
