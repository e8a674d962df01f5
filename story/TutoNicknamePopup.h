#pragma once
// The popup in which a new player picks the first nickname during the first start. The start-up
// waits on _IsNickSet, which turns true once the server has accepted a name and never turns back.
//
// OK is ignored while a question or a request of the popup is under way, so a double tap cannot
// send the name twice.
#include "boot/NicknameRules.h"
#include "boot/StartServices.h"
#include "engine/core/Routine.h"
#include "ui/BasePopup.h"

#include <string>

namespace engine {
class Button;
class InputField;
class Transform;
}  // namespace engine

struct NickChange_Rp;

class TutoNicknamePopup : public BasePopup, public boot::ITutoNickname {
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

    // Reached through engine::Service<boot::ITutoNickname> for as long as it exists.
    TutoNicknamePopup();
    ~TutoNicknamePopup() override;

    static TutoNicknamePopup* Build(engine::Transform* parent);
    // The yes/no question for a name: the name in orange, then the localized question.
    static std::string Question(const std::string& nick);

    engine::Button* _Button_OK = nullptr;
    engine::Button* _Button_InputCheck = nullptr;
    engine::InputField* _InputField = nullptr;
    From from = From::None;

    bool _IsNickSet() const override { return isNickSet_; }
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
    engine::Routine Confirm(std::string nick);
    void OnNickChange(const NickChange_Rp& rp);

    bool isNickSet_ = false;
    bool confirming_ = false;
};
