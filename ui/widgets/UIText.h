#pragma once
// A floating text drawn as plain UI text (whole-number font sizes), with an optional icon.
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "ui/widgets/EffectText.h"

#include <memory>

namespace engine {
class Font;
class RawImage;
class RectTransform;
class Text;
}  // namespace engine

class UIText : public EffectText {
public:
    engine::RawImage* m_Image = nullptr;
    engine::Text* m_Text = nullptr;
    bool m_IsUseImage = false;
    engine::RectTransform* m_ImageRect = nullptr;

    void SetStandard() override;
    void SetFont(std::shared_ptr<engine::Font> font);
    void SetColor(engine::Color color);
    void SetImage(std::shared_ptr<engine::Texture2D> texture);

    void OnDisable() override;

protected:
    void Capture() override;
    engine::Routine PlayRoutine(std::string text, std::function<void()> endAction) override;

private:
    void ResetText();
    void ResetImage();
};
