#pragma once
// The shared look of popups and alerts, built in code: a dimmed full-screen backdrop that takes
// the touches behind it, a centred box 600 wide, the title at the top, the buttons at the bottom
// with "yes" on the right.
#include "engine/core/Math.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class PopupLook {
public:
    static constexpr engine::Color kBackdrop{0, 0, 0, 0.6f};
    static constexpr engine::Color kPanel = engine::Color::FromHex(0x2E3B4A);
    static constexpr engine::Color kBorder = engine::Color::FromHex(0x4A5D73);
    static constexpr engine::Color kAccent = engine::Color::FromHex(0xF28C28);
    static constexpr engine::Color kDisabled = engine::Color::FromHex(0x6B7480);
    static constexpr engine::Color kText = engine::Color::FromHex(0xF2F4F7);
    static constexpr engine::Color kMuted = engine::Color::FromHex(0xA9B4C2);

    static constexpr float kWidth = 600;
    static constexpr float kMargin = 24;
    static constexpr int kTitleSize = 32;
    static constexpr int kBodySize = 24;
    static constexpr int kSmallSize = 18;
    static constexpr float kButtonWidth = 240;
    static constexpr float kButtonHeight = 80;

    struct Frame {
        engine::GameObject* root = nullptr;  // the backdrop, stretched over the parent
        engine::RectTransform* box = nullptr;
    };

    // The backdrop and the box `height` high, switched off; the pop effect is on the root.
    static Frame MakeFrame(const std::string& name, engine::Transform* parent, float height);
    // A title along the top of the box.
    static engine::Text* Title(const Frame& frame, const std::string& text);
    // The message area between the title band (when `belowTitle`) and the buttons.
    static engine::Text* Body(const Frame& frame, const std::string& name, bool belowTitle);
    // A button on the bottom edge of the box, its centre `x` from the box's centre; primary
    // buttons are accent orange. The label is a phrase key.
    static engine::Button* BottomButton(const Frame& frame, const std::string& name, const std::string& labelKey,
                                        float x, bool primary);
    // A text styled as the look's, filling its rectangle.
    static engine::Text* StyleText(engine::Text* text, int size, engine::Color color);
};
