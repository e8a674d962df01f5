/*
 * Maps a progress value to an eased one, by the curve chosen. ApplyEase settles the ends first and
 * then evaluates one closed formula, with no state between calls. The power curves share three
 * helpers, in which the Out form is the In form turned about the middle and the InOut form joins a
 * half-size copy of each.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <cmath>

namespace engine {
namespace {
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// The product starts at t, so n must be at least 1.
float Pow(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}
float InPow(float t, int n) { return Pow(t, n); }
float OutPow(float t, int n) { return 1.0f - Pow(1.0f - t, n); }
// Both halves meet at 0.5. With n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOutPow(float t, int n) {
    if (t < 0.5f) return Pow(2.0f * t, n) / 2.0f;
    return 1.0f - Pow(2.0f - 2.0f * t, n) / 2.0f;
}
}  // namespace

// Input outside 0..1 is held to the ends, and NaN reads as 0 because it fails the first
// comparison. The formulas therefore see t strictly between 0 and 1, which keeps the square roots
// real. The result itself may leave 0..1 with the Back curves.
float ApplyEase(Ease ease, float t) {
    // The curves below only approach their ends through rounding; callers rely on exact ends.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        // Near t = 0 this is still about 0.001 (2 to the power -10), so the exact start comes from
        // the check above.
        case Ease::InExpo: return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) / 2.0f;
        // Dips below zero before it rises, to about -0.1 near t = 0.42.
        case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
        // The same curve turned about the middle: u runs from -1 to 0, and the result peaks at
        // about 1.1 near t = 0.58.
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            // u covers 0..1 in the first half; in the second it is shifted to run from -1 to 0. At
            // t = 0.25 the result is about -0.1.
            float u = 2.0f * t;
            if (t < 0.5f) return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
            u -= 2.0f;
            return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
        }
    }
    // Reached for a value that matches no case, which then eases linearly.
    return t;
}

}  // namespace engine
