/*
 * Builds the texts and buttons of popups out of PopupLook's styles and the localized phrases.
 * Button stacks the helpers: Place sets the rectangle, Phrase finds the words and AddText puts
 * them on a stretched child. Texts are set once at creation, so a later change of language does
 * not reach a row already built.
 */
#include "boot/PopupRows.h"

#include "data/Localizing.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupLook.h"

namespace boot::rows {

std::string Phrase(const std::string& key) {
    std::string text = Define::Localizing::GetText(key);
    return text.empty() ? key : text;
}

engine::Text* AddText(engine::RectTransform* rt, const std::string& text, int size, engine::Color color) {
    auto* t = PopupLook::StyleText(rt->gameObject()->AddComponent<engine::Text>(), size, color);
    t->SetFont(Define::Localizing::GetFont(Define::Localizing::LanguageFont()));
    t->SetText(text);
    return t;
}

engine::RectTransform* Place(const std::string& name, engine::Transform* parent, float x, float top, float width,
                             float height) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    // Anchor and pivot both sit at the top centre and y grows upwards, hence the minus. With top
    // 100 and height 64 the rectangle covers 100 to 164 below the parent's top edge.
    rt->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, -top}, {width, height});
    return rt;
}

engine::Button* Button(const std::string& name, engine::Transform* parent, const std::string& labelKey, float x,
                       float top, float width, float height) {
    engine::RectTransform* rt = Place(name, parent, x, top, width, height);
    rt->gameObject()->AddComponent<engine::Image>()->SetColor(PopupLook::kBorder);
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    engine::RectTransform* label = engine::RectTransform::Create("Text", rt);
    label->StretchToParent();
    AddText(label, Phrase(labelKey), PopupLook::kBodySize, PopupLook::kText);
    return button;
}

engine::Button* BottomButton(const PopupLook::Frame& frame, const std::string& name, const std::string& labelKey,
                             float x, bool primary) {
    engine::Button* button = PopupLook::BottomButton(frame, name, labelKey, x, primary);
    // PopupLook has made its own label by now; font and words are replaced here, and a button
    // without a text is returned unchanged.
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) {
        label->SetFont(Define::Localizing::GetFont(Define::Localizing::LanguageFont()));
        label->SetText(Phrase(labelKey));
    }
    return button;
}

void CancelAndOk(const PopupLook::Frame& frame, engine::Button** cancel, engine::Button** ok) {
    // With x as a button's centre, half a width plus 12 on each side leaves a gap of 24 between
    // the two.
    const float x = PopupLook::kButtonWidth / 2 + 12;
    *cancel = BottomButton(frame, "_Button_Cancel", "취소", -x, false);
    *ok = BottomButton(frame, "_Button_OK", "확인", x, true);
}

}  // namespace boot::rows
