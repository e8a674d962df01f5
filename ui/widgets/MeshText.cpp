/*
 * Dresses, plays and resets one floating text with its optional icon. Capture finds the mesh and
 * image and records the resting font size, the setters then choose colours and icon, and
 * PlayRoutine pops, holds, rises and fades. Disabling undoes all of that except the colours of
 * gradient and outline, so the object can be played again. SetImage has to come before
 * PlayRoutine, which places the icon once at its start.
 */
#include "ui/widgets/MeshText.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/FloatingTextStyles.h"

namespace tween = engine::tween;

void MeshText::Capture() {
    if (!m_TextMesh) m_TextMesh = GetComponentInChildren<engine::MeshText>(true);
    if (!m_Image) m_Image = GetComponentInChildren<engine::RawImage>(true);
    if (m_TextMesh) {
        // This is the size ResetText returns to and the pop starts from; captured in mid-pop, the
        // enlarged size would become the resting one.
        m_InitFontSize = m_TextMesh->fontSize();
        m_RectText = m_TextMesh->rectTransform();
    }
    if (m_Image) m_ImageRect = m_Image->rectTransform();
}

void MeshText::SetStandard() {
    SetGradient(floating::kStandard);
    SetOutLineColor({0, 0, 0, 1});
}

void MeshText::SetCritical() {
    // The other styles leave the scale alone, so the enlargement lasts until ResetText sets the
    // resting scale.
    if (m_RectText) m_RectText->SetLocalScale(floating::kCriticalScale);
    SetGradient(floating::kCritical);
    SetOutLineColor({0, 0, 0, 1});
}

void MeshText::SetHeal() {
    SetGradient(floating::kHeal);
    SetOutLineColor({0, 0, 0, 1});
}

void MeshText::SetBlue() {
    SetGradient(floating::kBlue);
    SetOutLineColor({0, 0, 0, 1});
}

void MeshText::SetGradient(const engine::VertexGradient& gradient) {
    if (m_TextMesh) m_TextMesh->SetColorGradient(gradient);
}

void MeshText::SetOutLineColor(engine::Color color) {
    if (m_TextMesh) m_TextMesh->SetOutlineColor(color);
}

void MeshText::SetImage(std::shared_ptr<engine::Texture2D> texture) {
    if (!m_Image) return;
    m_IsUseImage = true;
    m_Image->SetTexture(std::move(texture));
    const float f = m_TextMesh ? m_TextMesh->fontSize() : 0;
    // A font size of 1 or less is used as the icon's side, so 0.5 gives a 0.5 square; larger fonts
    // get kIconSize. Without a text mesh the side is 0.
    const float side = f <= 1 ? f : floating::kIconSize;
    if (m_ImageRect) m_ImageRect->SetSizeDelta({side, side});
    m_Image->gameObject()->SetActive(true);
}

void MeshText::ResetText() {
    if (!m_TextMesh) return;
    if (m_RectText) m_RectText->SetLocalScale(floating::kRestScale);
    m_TextMesh->SetFontSize(m_InitFontSize);
    m_TextMesh->SetColor({1, 1, 1, 1});
    tween::Kill(m_TextMesh);
    tween::Kill(gameObject());
    m_TextMesh->SetAlpha(1);
}

void MeshText::ResetImage() {
    if (!m_IsUseImage || !m_Image) return;
    tween::Kill(m_Image);
    m_Image->SetAlpha(1);
}

void MeshText::OnDisable() {
    EffectText::OnDisable();
    ResetText();
    ResetImage();
    if (m_Image) m_Image->gameObject()->SetActive(false);
    // Cleared last, because ResetImage returns early once the flag is off and would leave the icon
    // faded.
    m_IsUseImage = false;
}

engine::Routine MeshText::PlayRoutine(std::string text, std::function<void()> endAction) {
    // A replay without a disable in between would otherwise start with an icon still faded out.
    ResetImage();
    engine::MeshText* mesh = m_TextMesh;
    if (mesh) {
        mesh->SetText(text);
        if (m_IsUseImage && m_ImageRect) {
            // Moves the icon left by half of the text width plus one font size: width 3 and font
            // size 1 give x = -2.
            m_ImageRect->SetLocalPosition({-(mesh->preferredWidth() + mesh->fontSize()) / 2, 0, 0});
        }
        const float init = m_InitFontSize;
        // Grows to kPopScale times the resting size, then shrinks back in a second tween of equal
        // length; the routine does not wait for either.
        tween::Value(mesh, init, init * floating::kPopScale, floating::kPopSeconds,
                     [mesh](float v) { mesh->SetFontSize(v); })
            .OnComplete([mesh, init] { tween::FontSize(mesh, init, floating::kPopSeconds); });
    }
    co_await engine::WaitForSeconds(floating::kHoldSeconds);
    if (mesh) tween::Fade(mesh, 0, floating::kFadeSeconds);
    if (m_IsUseImage && m_Image) tween::Fade(m_Image, 0, floating::kFadeSeconds);
    tween::LocalMoveY(transform(), transform()->localPosition().y + floating::kRise, floating::kFadeSeconds);
    co_await engine::WaitForSeconds(floating::kFadeSeconds);
    if (endAction) endAction();
}
