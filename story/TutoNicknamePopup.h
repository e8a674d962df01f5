#pragma once
// The popup in which a new player picks the first nickname during the first start. Its routine
// sends the name and receives the answer; once the server accepts a name it stores it, sets
// _IsNickSet (which never turns back) and closes, which lets the start-up go on.
//
// OK is ignored while a question or a request of the popup is under way, so a double tap cannot
// send the name twice.
#include "boot/NicknameRules.h"
#include "engine/core/Routine.h"
#include "ui/BasePopup.h"

#include <string>

namespace engine {
class Button;
class InputField;
class Transform;
}  // namespace engine

class TutoNicknamePopup : public BasePopup {
public:
    static constexpr const char* kTemplate = "TutoNicknamePopup";
    static constexpr const char* kLengthPhrase = NicknameRules::kLengthPhrase;
    static constexpr const char* kCharactersPhrase = NicknameRules::kCharactersPhrase;
    static constexpr const char* kQuestionPhrase = "튜토 닉네임 경고";
    static constexpr const char* kTakenPhrase = NicknameRules::kTakenPhrase;
    static constexpr const char* kForbiddenPhrase = NicknameRules::kForbiddenPhrase;
    static constexpr const char* kQuestionFormat = "<color=#ffa500ff>{0}</color>{1}";
    static constexpr size_t kMinLength = NicknameRules::kMinLength;
    static constexpr size_t kMaxLength = NicknameRules::kMaxLength;

    static TutoNicknamePopup* Build(engine::Transform* parent);
    // The yes/no question for a name: the name in orange, then the localized question.
    static std::string Question(const std::string& nick);

    // The widgets the builder binds.
    struct Widgets {
        engine::Button* _Button_OK = nullptr;
        engine::Button* _Button_InputCheck = nullptr;
        engine::InputField* _InputField = nullptr;
    };
    Widgets widgets;

    bool _IsNickSet() const { return isNickSet_; }
    // A confirmation (question or request) runs; OK does nothing meanwhile.
    bool IsConfirming() const { return confirming_; }

    void OKClick();
    void InputFieldClick();
    void SetFrom(From where) { from = where; }
    void ResetData();

    void Init() override;
    void Resume() override {}
    void Pause() override { ResetData(); }
    void Open() override;
    void Dismiss() override;

private:
    From from = From::None;

    // The checks, the question, the request and its answer, in one routine of the popup.
    engine::Routine Confirm(std::string nick);

    bool isNickSet_ = false;
    bool confirming_ = false;
};
