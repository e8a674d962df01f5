#pragma once
#include "ui/BasePopup.h"

#include <memory>

namespace engine {
class Button;
class Text;
}  // namespace engine

// The yes/no question over everything. There is one alert: a question asked while another waits
// replaces it, and the replaced question is answered Disagree, so every waiter gets its own answer.
// Waiters hold the Question they asked with, not the alert.
class ButtonAlert : public BasePopup {
public:
    enum class Check { None = 0, Agree = 1, Disagree = 2 };

    // One question put through the alert; reads None until it is answered, then keeps the answer.
    class Question {
    public:
        Question() = default;
        Check isAgree() const { return answer_ ? *answer_ : Check::None; }
        bool answered() const { return isAgree() != Check::None; }

    private:
        friend class ButtonAlert;
        explicit Question(std::shared_ptr<Check> answer) : answer_(std::move(answer)) {}
        std::shared_ptr<Check> answer_;
    };

    static constexpr const char* kTemplate = "ButtonAlert";
    static constexpr const char* kYesLabel = "예";
    static constexpr const char* kNoLabel = "아니오";

    // The look; switched off.
    static ButtonAlert* Build(engine::Transform* parent);

    // The widgets the builder binds.
    struct Widgets {
        engine::Text* _Text = nullptr;
        engine::Button* _Button_OK = nullptr;
        engine::Button* _Button_NO = nullptr;
    };
    Widgets widgets;
    // The answer of the question last shown; None again each time the alert is shown.
    Check isAgree = Check::None;

    // Starts a new question, answering a pending one Disagree.
    Question Ask();
    Question question() const { return Question(current_); }

    void OKClick();
    void NOClick();
    void ResetData();

    void Init() override;
    void Resume() override;
    void Pause() override;
    void Open() override;
    void Dismiss() override;
    void OnDestroy() override;

private:
    void Answer(Check answer);
    std::shared_ptr<Check> current_;
};
