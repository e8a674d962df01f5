#pragma once
// Easing curves: map the linear progress of a tween (0..1) to the progress of its value.
#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
};

// What a tween uses when its caller names no ease. Sequences run their own timeline linearly.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Exactly 0 at t <= 0 and exactly 1 at t >= 1; the back curves overshoot in between.
float ApplyEase(Ease ease, float t);

}  // namespace engine
