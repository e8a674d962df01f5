/*
 * Builds the object tree of a popup from plain rectangles, images and texts. MakeFrame comes first
 * and returns the frame; the title, body and button builders then hang their parts under its box
 * and lay them out against the box's edges, so they fit any height that leaves room for them. The
 * texts all pass through StyleText. The frame is returned switched off, and showing it is left to
 * the caller.
 */
#include "ui/PopupLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupEffect.h"
#include "ui/UiServices.h"

using engine::RectTransform;
using engine::Vec2;

namespace {
constexpr float kBorderWidth = 3;
constexpr float kTitleBand = 64;
}  // namespace

PopupLook::Frame PopupLook::MakeFrame(const std::string& name, engine::Transform* parent, float height) {
    Frame f;
    RectTransform* root = RectTransform::Create(name, parent);
    root->StretchToParent();
    f.root = root->gameObject();
    // Switched off before PopupEffect is added, so the pop first runs when the popup is shown and
    // _Popup is already set.
    f.root->SetActive(false);
    f.root->AddComponent<engine::Image>()->SetColor(kBackdrop);

    f.box = RectTransform::Create("Box", root);
    f.box->SetSizeDelta({kWidth, height});
    f.box->gameObject()->AddComponent<engine::Image>()->SetColor(kBorder);
    RectTransform* panel = RectTransform::Create("Panel", f.box);
    // The box's own image is the border: the panel is inset by 3 on each side, so a 600 by 360 box
    // holds a 594 by 354 panel.
    panel->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * kBorderWidth, -2 * kBorderWidth});
    panel->gameObject()->AddComponent<engine::Image>()->SetColor(kPanel);

    f.root->AddComponent<PopupEffect>()->_Popup = f.box;
    return f;
}

engine::Text* PopupLook::StyleText(engine::Text* text, int size, engine::Color color) {
    text->SetFont(ui::GetFont());
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Texts let touches through, so a press on a label reaches the button under it.
    text->SetRaycastTarget(false);
    return text;
}

engine::Text* PopupLook::Title(const Frame& frame, const std::string& text) {
    RectTransform* rt = RectTransform::Create("_Text_Title", frame.box);
    // Hangs from the top edge with a gap of 12, so the 64 high band ends 76 below the top.
    rt->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, -kMargin / 2}, {-2 * kMargin, kTitleBand});
    auto* t = StyleText(rt->gameObject()->AddComponent<engine::Text>(), kTitleSize, kText);
    t->SetText(text);
    return t;
}

engine::Text* PopupLook::Body(const Frame& frame, const std::string& name, bool belowTitle) {
    // With a title, top is 24 + 64 = 88 and bottom is 48 + 80 = 128. In a 360 high box that leaves
    // 144 for the text, moved up by 20 from the centre.
    const float top = kMargin + (belowTitle ? kTitleBand : 0);
    const float bottom = 2 * kMargin + kButtonHeight;
    RectTransform* rt = RectTransform::Create(name, frame.box);
    // Stretched between the title band and the buttons, with the side margins.
    rt->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (bottom - top) / 2}, {-2 * kMargin, -(top + bottom)});
    return StyleText(rt->gameObject()->AddComponent<engine::Text>(), kBodySize, kText);
}

engine::Button* PopupLook::BottomButton(const Frame& frame, const std::string& name, const std::string& labelKey,
                                        float x, bool primary) {
    RectTransform* rt = RectTransform::Create(name, frame.box);
    // The pivot is the middle of the button's bottom edge, so x places its centre. Beyond 180
    // either way, a 240 wide button would stick out of the 600 wide box.
    rt->SetLayout({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, kMargin}, {kButtonWidth, kButtonHeight});
    rt->gameObject()->AddComponent<engine::Image>()->SetColor(primary ? kAccent : kBorder);
    auto* button = rt->gameObject()->AddComponent<engine::Button>();

    RectTransform* label = RectTransform::Create("Text", rt);
    label->StretchToParent();
    StyleText(label->gameObject()->AddComponent<engine::Text>(), kBodySize, kText)->SetText(ui::LabelText(labelKey));
    return button;
}
