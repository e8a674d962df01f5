/*
 * Formats floats for display, clears a text's accumulated values when it is disabled so a reused
 * one starts from zero, and launches the play routine.
 */
#include "ui/widgets/EffectText.h"

#include <array>

namespace floating {
std::string FloatText(float f) {
    std::array<char, 32> buf{};
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), f);
    return std::string(buf.data(), r.ptr);
}
}  // namespace floating

void EffectText::OnDisable() {
    m_NMsg = 0;
    m_FMsg = 0;
    m_StrMsg.reset();
    _Index = -1;
}

void EffectText::Restart(std::string shown, std::function<void()> action) {
    m_PlayRoutine = StartRoutine(PlayRoutine(std::move(shown), std::move(action)), "EffectText.Play");
}
