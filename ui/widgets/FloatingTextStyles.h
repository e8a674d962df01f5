#pragma once
// Corner colours of the floating-text styles (top-left, top-right, bottom-left, bottom-right).
#include "engine/ui/MeshText.h"

namespace floating {

constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

inline constexpr engine::VertexGradient kStandard{Rgb(255, 0, 0), Rgb(255, 0, 0), Rgb(223, 0, 0), Rgb(223, 0, 0)};
inline constexpr engine::VertexGradient kCritical{Rgb(255, 100, 0), Rgb(255, 111, 0), Rgb(255, 216, 0), Rgb(251, 255, 0)};
inline constexpr engine::VertexGradient kHeal{Rgb(178, 255, 0), Rgb(178, 255, 0), Rgb(40, 255, 0), Rgb(40, 255, 0)};
inline constexpr engine::VertexGradient kBlue{Rgb(0, 118, 255), Rgb(0, 118, 255), Rgb(152, 81, 255), Rgb(152, 81, 255)};
inline constexpr engine::Vec3 kCriticalScale{1.3f, 1.0f, 1.3f};
// The text rectangle's scale after a reset: a little flattened.
inline constexpr engine::Vec3 kRestScale{1.0f, 0.8f, 1.0f};
inline constexpr float kIconSize = 30;
inline constexpr float kPopScale = 1.5f;
inline constexpr float kPopSeconds = 0.1f;
inline constexpr float kHoldSeconds = 1.0f;
inline constexpr float kFadeSeconds = 0.5f;
inline constexpr float kRise = 10;

}  // namespace floating
