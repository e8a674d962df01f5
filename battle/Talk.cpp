/*
 * Runs a speech bubble from its template to its removal. Build nests a frame, a box and a text
 * under the root; SetInfo places the frame and starts the routine that types the line. After each
 * character the routine has SetTextBoxSize measure the text again, and at the end it destroys the
 * bubble's object.
 */
#include "battle/Talk.h"

#include "data/Localizing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

#include <algorithm>

namespace battle {

namespace {

constexpr engine::Color kBubble{0.96f, 0.97f, 0.98f, 0.95f};
constexpr engine::Color kInk = engine::Color::FromHex(0x1B2430);

}  // namespace

void Talk::RegisterTemplate() {
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) { return Build(parent)->gameObject(); });
}

Talk* Talk::Build(engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create("Talk", parent);
    root->SetSizeDelta({0, 0});
    auto* talk = root->gameObject()->AddComponent<Talk>();
    engine::RectTransform* frame = engine::RectTransform::Create("_Viewport", root);
    frame->SetSizeDelta({0, 0});
    talk->_Viewport = frame;
    // The box grows up and to the right from the frame's corner, so a longer line never covers
    // the speaker.
    engine::RectTransform* box = engine::RectTransform::Create("_TextBox", frame);
    // The starting size is the bare margins, 20 by 30, as the text is still empty.
    box->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, kPadding);
    auto* back = box->gameObject()->AddComponent<engine::Image>();
    back->SetColor(kBubble);
    back->SetRaycastTarget(false);
    talk->_TextBox = box;
    engine::RectTransform* textRect = engine::RectTransform::Create("_Text", box);
    textRect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* text = textRect->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(kFontSize);
    text->SetColor(kInk);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    text->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    // With rich text off, anything in a line that looks like a tag is typed out as plain
    // characters.
    text->SetSupportRichText(false);
    text->SetRaycastTarget(false);
    text->SetText("");
    talk->_Text = text;
    return talk;
}

void Talk::SetInfo(Side side, const std::string& text) {
    if (_Viewport) _Viewport->SetLocalPosition(side == Side::Enemy ? pos_e : pos_a);
    if (_Text) {
        const bool japanese = Define::Localizing::IsJapanese();
        // When no font comes back, the text keeps the one it has.
        if (auto font = Define::Localizing::GetFont(Define::Localizing::LanguageFont())) _Text->SetFont(std::move(font));
        _Text->SetLineSpacing(japanese ? 1.1f : 1.0f);
    }
    // Meant for one call per bubble: the routine appends to the text Build left empty and destroys
    // the object when done.
    StartRoutine(DelaySetInfo(text), "DelaySetInfo");
}

void Talk::SetTextBoxSize() {
    if (!_Text) return;
    // The height depends on the width, so the width is clamped first. A natural width of 12
    // becomes 30 and the box 50 wide; 140 becomes 100, the text wraps and the box is 120 wide.
    const float width = std::clamp(_Text->preferredWidth(), kMinWidth, kMaxWidth);
    const float height = _Text->PreferredHeightAt(width);
    if (auto* rect = engine::RectTransform::Of(_Text->gameObject())) rect->SetSizeDelta({width, height});
    if (_TextBox) _TextBox->SetSizeDelta({width + kPadding.x, height + kPadding.y});
}

// The text is taken by value because the routine goes on after the caller's string may be gone.
engine::Routine Talk::DelaySetInfo(std::string text) {
    size_t i = 0;
    while (i < text.size()) {
        const size_t start = i;
        // Next moves i past one whole UTF-8 character, so a Korean syllable of 3 bytes is added in
        // one piece, never as a broken sequence.
        engine::utf8::Next(text, i);
        if (_Text) _Text->SetText(_Text->text() + text.substr(start, i - start));
        SetTextBoxSize();
        auto typed = engine::WaitForSeconds(kCharSeconds);
        co_await typed;
    }
    // An empty line skips the typing and still waits here. Ten characters take about 0.5 seconds
    // to type, so that bubble lasts about 2.5.
    auto read = engine::WaitForSeconds(kLifeSeconds);
    co_await read;
    engine::Destroy(gameObject());
}

}  // namespace battle
