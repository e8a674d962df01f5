#pragma once
// The language choice: one button per language with its check mark. A choice is confirmed with a
// question, stored in "PP_LANGUAGE" and applied by restarting the game, which is the only way the
// language changes during a run.
#include "boot/LanguageChoice.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "ui/BasePopup.h"

#include <vector>

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

class LanguagePopup : public BasePopup {
public:
    using Language = LanguageChoice::Language;
    static constexpr const char* kTemplate = "LanguagePopup";
    static constexpr const char* kConfirmPhrase = "변경된 ~ 실행합니다.";

    // The look, switched off, with the buttons of Japanese and Korean.
    static LanguagePopup* Build(engine::Transform* parent);

    // The widgets the builder binds.
    struct Widgets {
        engine::Button* _ButtonBack = nullptr;
        // In Language order; the check marks beside them, same order.
        std::vector<engine::Button*> _Button_Language;
        std::vector<engine::Image*> _Image_Check;
    };
    Widgets widgets;
    // State the tests observe.
    Language cur_Laguage = Language::Korean;

    void BackClick();
    void LanguageClick(int index);

    void Init() override;
    void Resume() override;
    void Pause() override {}
    void Open() override;
    void Dismiss() override;

private:
    engine::Color none_Color = LanguageChoice::kNoneColor;

    void Mark(int index);
    // Asks even when the language is the current one: a restart follows every yes.
    engine::Routine ChangeRoutine(int index);
};
