/*
 * Builds the basic pieces of the home screen in code, each as a new child of the given parent. Box
 * makes the bare rectangle, and the other makers start from it and add their image, text or button
 * components to its object, so a change to Box moves them all.
 */
#include "ui/MainPanelWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupLook.h"
#include "ui/UiServices.h"

namespace homeui {

engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
                           engine::Vec2 size) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    // The same point serves as both anchors and the pivot, so the size stays fixed whatever the
    // parent's size. With anchor x 1 and pos x -20, the right edge sits 20 units inside the
    // parent's right edge.
    rt->SetLayout(anchor, anchor, anchor, pos, size);
    return rt;
}

engine::RectTransform* Panel(const std::string& name, engine::Transform* parent, engine::Vec2 anchor,
                             engine::Vec2 pos, engine::Vec2 size, engine::Color color) {
    engine::RectTransform* rt = Box(name, parent, anchor, pos, size);
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return rt;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
                    engine::Vec2 size, int fontSize) {
    engine::RectTransform* rt = Box(name, parent, anchor, pos, size);
    return PopupLook::StyleText(rt->gameObject()->AddComponent<engine::Text>(), fontSize, PopupLook::kText);
}

// An empty labelKey makes a button with no text child. The primary flag changes only the fill
// colour.
engine::Button* Button(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
                       engine::Vec2 size, const std::string& labelKey, bool primary) {
    engine::RectTransform* rt = Box(name, parent, anchor, pos, size);
    rt->gameObject()->AddComponent<engine::Image>()->SetColor(primary ? PopupLook::kAccent : PopupLook::kBorder);
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    if (!labelKey.empty()) {
        engine::RectTransform* label = engine::RectTransform::Create("Text", rt);
        // Fills the button, so the label follows its size.
        label->StretchToParent();
        PopupLook::StyleText(label->gameObject()->AddComponent<engine::Text>(), PopupLook::kSmallSize,
                             PopupLook::kText)
            ->SetText(ui::LabelText(labelKey));
    }
    return button;
}

}  // namespace homeui
