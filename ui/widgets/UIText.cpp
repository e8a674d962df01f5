/*
 * Plays a floating text on a UI label: a brief growth and shrinking of the font, a hold, then a
 * fade while the object rises. Capture finds the label and icon and records the font size that
 * every reset returns to. Styling, including SetImage, has to come before PlayRoutine, which lays
 * out the icon only if m_IsUseImage is already set. OnDisable restores the look, so that a pooled
 * text can be used again.
 */
#include "ui/widgets/UIText.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/FloatingTextStyles.h"

namespace tween = engine::tween;

void UIText::Capture() {
    // Passing true is meant to include inactive children, which matters because the icon object is
    // switched off between uses.
    if (!m_Text) m_Text = GetComponentInChildren<engine::Text>(true);
    if (!m_Image) m_Image = GetComponentInChildren<engine::RawImage>(true);
    if (m_Text) m_InitFontSize = static_cast<float>(m_Text->fontSize());
    if (m_Image) m_ImageRect = m_Image->rectTransform();
}

void UIText::SetStandard() { SetColor({1, 1, 1, 1}); }

void UIText::SetFont(std::shared_ptr<engine::Font> font) {
    if (m_Text) m_Text->SetFont(std::move(font));
}

void UIText::SetColor(engine::Color color) {
    if (m_Text) m_Text->SetColor(color);
}

void UIText::SetImage(std::shared_ptr<engine::Texture2D> texture) {
    if (!m_Image) return;
    m_IsUseImage = true;
    m_Image->SetTexture(std::move(texture));
    const int f = m_Text ? m_Text->fontSize() : 0;
    const float side = f < 2 ? static_cast<float>(f) : floating::kIconSize;
    if (m_ImageRect) m_ImageRect->SetSizeDelta({side, side});
    m_Image->gameObject()->SetActive(true);
}

void UIText::ResetText() {
    if (!m_Text) return;
    m_Text->SetFontSize(static_cast<int>(m_InitFontSize));
    m_Text->SetColor({1, 1, 1, 1});
    // Running tweens are stopped before the alpha is set, or a fade still in progress could lower
    // it again.
    tween::Kill(m_Text);
    tween::Kill(gameObject());
    m_Text->SetAlpha(1);
}

void UIText::ResetImage() {
    if (!m_IsUseImage || !m_Image) return;
    tween::Kill(m_Image);
    m_Image->SetAlpha(1);
}

void UIText::OnDisable() {
    EffectText::OnDisable();
    ResetText();
    // Must run before m_IsUseImage is cleared below, because ResetImage returns early when the
    // flag is false.
    ResetImage();
    if (m_Image) m_Image->gameObject()->SetActive(false);
    m_IsUseImage = false;
}

// Both parameters are taken by value, since the routine goes on after the caller has returned.
engine::Routine UIText::PlayRoutine(std::string text, std::function<void()> endAction) {
    ResetText();
    ResetImage();
    engine::Text* label = m_Text;
    if (label) {
        label->SetText(text);
        if (m_IsUseImage && m_ImageRect) {
            const float size = static_cast<float>(label->fontSize());
            // Shifts the icon left by half the text width plus half the font size: width 80 at
            // size 20 gives x = -50.
            m_ImageRect->SetLocalPosition({-(label->preferredWidth() + size) / 2, 0, 0});
        }
        const float init = m_InitFontSize;
        // whole sizes only: every tweened value is cut, not rounded
        auto cut = [label](float v) { label->SetFontSize(static_cast<int>(v)); };
        tween::Value(label, init, init * floating::kPopScale, floating::kPopSeconds, cut)
            .OnComplete([label, init, cut] {
                // The way back starts from the label's current whole size and ends at the recorded
                // one.
                tween::Value(label, static_cast<float>(label->fontSize()), init, floating::kPopSeconds, cut);
            });
    }
    // The growth and shrinking are not awaited, so the hold time counts from their start.
    co_await engine::WaitForSeconds(floating::kHoldSeconds);
    if (label) tween::Fade(label, 0, floating::kFadeSeconds);
    if (m_IsUseImage && m_Image) tween::Fade(m_Image, 0, floating::kFadeSeconds);
    // The rise lasts as long as the fades, and the wait below covers them all.
    tween::LocalMoveY(transform(), transform()->localPosition().y + floating::kRise, floating::kFadeSeconds);
    co_await engine::WaitForSeconds(floating::kFadeSeconds);
    // Comes last because the callback from TextLibrary pushes the text back to its pool, which
    // deactivates this object.
    if (endAction) endAction();
}
