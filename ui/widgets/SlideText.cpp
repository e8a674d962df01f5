/*
 * Slides a label to and fro when its preferred width exceeds the width of its box. CheckText first
 * kills the running tween and puts the label back at the origin, so each new text is measured and
 * started from rest. Sweep then runs one leg to the left end and loops from there.
 */
#include "ui/widgets/SlideText.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"

namespace {
// Both ends stop this far inside the box.
constexpr float kMargin = 10;
}  // namespace

void SlideText::CheckText() {
    if (!_Rect_Text) return;
    engine::tween::Kill(_Rect_Text);
    _Rect_Text->SetAnchoredPosition({0, 0});
    if (!_Text || !_Rect_Box) return;
    const float w = _Text->preferredWidth();
    const float b = _Rect_Box->size().x;
    if (w > b) Sweep(w, b);
}

void SlideText::Sweep(float w, float b) {
    // Time grows with distance, which keeps the speed constant: with the default fields, a label
    // 300 wide in a box of 200 travels 300 - 200 + 20 = 120 and takes 2.5 * 120 / 50 = 6 seconds.
    fRoutineTime = fStandardTime * (w - b + 2 * kMargin) / fStandardLength;
    engine::RectTransform* label = _Rect_Text;
    const float seconds = fRoutineTime;
    engine::tween::AnchorPosX(label, b - w - kMargin, seconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([label, seconds] {
            // The endless loop starts where the first leg ended, so it covers the full path
            // between both ends; the first leg began at 0, not at kMargin.
            engine::tween::AnchorPosX(label, kMargin, seconds)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Yoyo);
        });
}

void SlideText::OnDisable() {
    if (_Rect_Text) _Rect_Text->SetAnchoredPosition({0, 0});
}
