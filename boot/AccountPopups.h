#pragma once
// The popups around the player's account, all on the popup stack: the game-info popup (nickname,
// legal pages and the entries below), the nickname change (once per account, checked on the
// device and by the server), the two code forms, and the administrator popup.
//
// The nickname and code popups remember where they were opened from until they are hidden; each
// of their exits closes the popup, which shows again the popup it was opened over (the game-info
// or the settings popup).
//
// The administrator popup hands the typed password to the application-version request and then
// forgets it: the field is emptied at once and the text is never logged or kept. The server alone
// judges the password.
#include "engine/core/Routine.h"
#include "ui/BasePopup.h"
#include "ui/PopupFeeds.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
class Transform;
}  // namespace engine

struct AppVersion_Rp;
struct NickChange_Rp;

class GameInfoPopup : public BasePopup {
public:
    static constexpr const char* kTemplate = "GameInfoPopup";
    static constexpr const char* kChangedOncePhrase = "이미 닉변한 유저";

    static GameInfoPopup* Build(engine::Transform* parent);

    // The widgets the builder binds.
    struct Widgets {
        engine::GameObject* _Obj_Popup = nullptr;
        engine::Text* _Text_Nickname = nullptr;
        engine::Button* _Button_OK = nullptr;
        engine::Button* _Button_Change = nullptr;
        engine::Button* _Button_GetCode = nullptr;
        engine::Button* _Button_SetCode = nullptr;
        engine::Button* _Button_UseTerms = nullptr;
        engine::Button* _Button_CommercialLaw = nullptr;
        engine::Button* _Button_PaymentLaw = nullptr;
        engine::GameObject* _Obj_UseTerms = nullptr;
        engine::GameObject* _Obj_CommercialLaw = nullptr;
        engine::GameObject* _Obj_PaymentLaw = nullptr;
        engine::Button* _Button_ContentOK = nullptr;
    };
    Widgets widgets;

    void InitData();
    void SetCategory(bool popup, bool useterms, bool commerciallaw, bool paymentlaw, bool button);
    void UseTermsClick();
    void CommercialLawClick();
    void PaymentLawClick();
    void ContentOKClick();
    void OKClick();
    void ChangeClick();
    void SetCodeClick();
    void GetCodeClick();

    void Init() override;
    void Resume() override { InitData(); }
    void Pause() override {}
    void Open() override;
    void Dismiss() override;
};

class NicknamePopup : public BasePopup, public ui::feed::NicknamePopup {
public:
    static constexpr const char* kTemplate = "NicknamePopup";

    static NicknamePopup* Build(engine::Transform* parent);

    // The widgets the builder binds.
    struct Widgets {
        engine::InputField* _InputField = nullptr;
        engine::Button* _Button_InputCheck = nullptr;
        engine::Button* _Button_OK = nullptr;
        engine::Button* _Button_Cancel = nullptr;
    };
    Widgets widgets;
    // State the tests observe.
    From from = From::None;

    void SetFrom(From where) override { from = where; }
    void ResetData();
    void InputFieldClick();
    void OKClick();
    void CancelClick();
    // A change is under way; OK does nothing meanwhile.
    bool IsSending() const { return sending_; }

    void Init() override;
    void Resume() override {}
    void Pause() override { ResetData(); }
    void Open() override;
    void Dismiss() override;

private:

    void OnNickChange(const NickChange_Rp& rp);
    bool sending_ = false;
};

// The code forms: a password typed twice, or a code with its password. No exchange takes them
// yet, so OK only closes the form; the typed texts are dropped whenever it is hidden.
class CodePopup : public BasePopup {
public:
    // The widgets the builder binds.
    struct Widgets {
        engine::InputField* _InputFirst = nullptr;
        engine::InputField* _InputSecond = nullptr;
        engine::Button* _Button_InputFirst = nullptr;
        engine::Button* _Button_InputSecond = nullptr;
        engine::Button* _Button_OK = nullptr;
        engine::Button* _Button_Cancel = nullptr;
    };
    Widgets widgets;
    From from = From::None;

    void ResetData();
    void OKClick();
    void CancelClick();

    void Init() override;
    void Resume() override {}
    void Pause() override { ResetData(); }
    void Open() override;
    void Dismiss() override;
};

class GetCodePopup : public CodePopup, public ui::feed::GetCodePopup {
public:
    static constexpr const char* kTemplate = "GetCodePopup";
    static GetCodePopup* Build(engine::Transform* parent);
    // The password and its repetition.
    engine::InputField* _InputPassword() const { return widgets._InputFirst; }
    engine::InputField* _InputPasswordCheck() const { return widgets._InputSecond; }
    void SetFrom(From where) override { from = where; }
};

class SetCodePopup : public CodePopup, public ui::feed::SetCodePopup {
public:
    static constexpr const char* kTemplate = "SetCodePopup";
    static SetCodePopup* Build(engine::Transform* parent);
    engine::InputField* _InputCode() const { return widgets._InputFirst; }
    engine::InputField* _InputPassword() const { return widgets._InputSecond; }
    void SetFrom(From where) override { from = where; }
};

class AdminPopup : public BasePopup {
public:
    static constexpr const char* kTemplate = "AdminPopup";
    static constexpr const char* kRefusedPhrase = "관리자 로그인 불가능";

    static AdminPopup* Build(engine::Transform* parent);

    // The widgets the builder binds.
    struct Widgets {
        engine::InputField* _Input_Pass = nullptr;
        engine::Button* _Button_OK = nullptr;
    };
    Widgets widgets;
    // Run when the server accepts the password; set by whoever opens the popup.
    std::function<void()> OnSuccess;

    void OKClick();

    void Init() override;
    void Resume() override {}
    void Pause() override {}
    void Open() override;
    void Dismiss() override;

private:
    void OnAnswer(const AppVersion_Rp& rp);
};
