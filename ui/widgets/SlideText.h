#pragma once
// A one-line label that swings sideways inside its box when it is wider than the box.
#include "engine/core/Behaviour.h"

namespace engine {
class RectTransform;
class TextBase;
}  // namespace engine

class SlideText : public engine::Behaviour {
public:
    engine::RectTransform* _Rect_Box = nullptr;
    engine::RectTransform* _Rect_Text = nullptr;
    engine::TextBase* _Text = nullptr;
    float fStandardLength = 50;
    float fStandardTime = 2.5f;
    float fRoutineTime = 0;

    // Call after every change of the label's text.
    void CheckText();

    void OnDisable() override;

private:
    void Sweep(float textWidth, float boxWidth);
};
