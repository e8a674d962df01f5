#pragma once
// The rows of the settings and account popups, on the shared popup look: texts in the current
// language's font, and buttons placed from the top of the box.
#include "engine/core/Math.h"

#include <string>

#include "ui/PopupLook.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace boot::rows {

inline constexpr float kHeight = 64;

// A phrase in the current language; the key itself where the sheet has none, so no label is blank.
std::string Phrase(const std::string& key);
// A text filling `rt`, in the current language's font.
engine::Text* AddText(engine::RectTransform* rt, const std::string& text, int size, engine::Color color);
// A rectangle `top` below the parent's top edge, centred `x` from its middle.
engine::RectTransform* Place(const std::string& name, engine::Transform* parent, float x, float top, float width,
                             float height);
// A bordered button labelled with the phrase of `labelKey`.
engine::Button* Button(const std::string& name, engine::Transform* parent, const std::string& labelKey, float x,
                       float top, float width, float height = kHeight);

// PopupLook's bottom button, labelled in the current language.
engine::Button* BottomButton(const PopupLook::Frame& frame, const std::string& name, const std::string& labelKey,
                             float x, bool primary);
// Cancel on the left and OK on the right of the bottom edge.
void CancelAndOk(const PopupLook::Frame& frame, engine::Button** cancel, engine::Button** ok);

}  // namespace boot::rows
