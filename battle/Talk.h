#pragma once
// A unit's speech bubble over the field: the line types itself out a character at a time, the box
// grows with it (wrapping once it is 100 units wide) and the bubble goes 2 seconds after its last
// character. The waits count game time, so the battle speed hastens them and a pause holds them.
#include "battle/Side.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace battle {

class Talk : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "B_Talk";
    // Where the frame sits from the speaker: enemies stand higher on their tiles' pictures.
    static constexpr engine::Vec3 pos_a{-25, 12, 0};
    static constexpr engine::Vec3 pos_e{-25, 63, 0};
    static constexpr float kCharSeconds = 0.05f;
    static constexpr float kLifeSeconds = 2;
    static constexpr float kMinWidth = 30;
    static constexpr float kMaxWidth = 100;
    // The box is the text plus its margins.
    static constexpr engine::Vec2 kPadding{20, 30};
    static constexpr int kFontSize = 16;

    engine::Transform* _Viewport = nullptr;
    engine::RectTransform* _TextBox = nullptr;
    engine::Text* _Text = nullptr;

    // The bubble template (registered once per process).
    static void RegisterTemplate();
    static Talk* Build(engine::Transform* parent);

    // The frame by the speaker's side, the language's font, then the typing starts.
    void SetInfo(Side side, const std::string& text);
    // The text's natural width within 30..100 and its height wrapped at that width.
    void SetTextBoxSize();

private:
    engine::Routine DelaySetInfo(std::string text);
};

}  // namespace battle
