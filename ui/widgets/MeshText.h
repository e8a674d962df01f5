/*
 * Declares the styling setters, the icon setter and the play routine that EffectText's virtual
 * methods lead to. The widget pointers may stay null, in which case the steps that need them are
 * skipped.
 */
#pragma once
// A floating text drawn as mesh text with outline and corner gradient, with an optional icon.
#include "engine/render/Texture.h"
#include "engine/ui/MeshText.h"
#include "ui/widgets/EffectText.h"

#include <memory>

namespace engine {
class RawImage;
class RectTransform;
}  // namespace engine

class MeshText : public EffectText {
public:
    engine::RawImage* m_Image = nullptr;
    engine::MeshText* m_TextMesh = nullptr;
    // Set by SetImage and cleared on disable, so an icon has to be given again after each disable;
    // without it PlayRoutine neither places nor fades the image.
    bool m_IsUseImage = false;
    engine::RectTransform* m_RectText = nullptr;
    engine::RectTransform* m_ImageRect = nullptr;

    void SetStandard() override;
    void SetCritical();
    void SetHeal();
    void SetBlue();
    void SetGradient(const engine::VertexGradient& gradient);
    void SetOutLineColor(engine::Color color);
    void SetImage(std::shared_ptr<engine::Texture2D> texture);

    void OnDisable() override;

protected:
    void Capture() override;
    engine::Routine PlayRoutine(std::string text, std::function<void()> endAction) override;

private:
    void ResetText();
    void ResetImage();
};
