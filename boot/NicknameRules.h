#pragma once
// What the device checks before a nickname goes to the server, for the first nickname and for a
// later change alike, and the alerts of the server's refusals.
#include <string>
#include <string_view>

struct NickChange_Rp;

class NicknameRules {
public:
    static constexpr const char* kLengthPhrase = "닉네임 글자 수 경고";
    static constexpr const char* kCharactersPhrase = "닉네임 특수문자 경고";
    static constexpr const char* kTakenPhrase = "이미 사용 중인 닉네임";
    static constexpr const char* kForbiddenPhrase = "금칙어경고";
    static constexpr int kCodeTaken = 10039;
    static constexpr int kCodeForbidden = 10162;
    // In UTF-16 code units of the text as typed.
    static constexpr size_t kMinLength = 2;
    static constexpr size_t kMaxLength = 8;

    // The phrase of the device's refusal, or empty when the name may be sent: 2 to 8 characters,
    // and no special character or lone Korean consonant or vowel.
    static std::string_view Refusal(std::string_view nick);
    // After a refused change: the server's phrase for 10039 and 10162, else its own message. The
    // server client has already shown its alert for codes it does not hand on.
    static void ShowRefusal(const NickChange_Rp& rp);
};
