#pragma once
// The settings popup, opened from the settings button of the top currency bar: the music, sound
// effect and push switches, the language, the links of the account to Facebook, Twitter and
// Google, logout, the legal pages, the contact mail and, for Japanese players, the paid-crystal
// check. Cancel undoes the sound switches changed since the popup was last shown; links,
// language and logout are not undone.
//
// LogoutPopup asks before the logout; its OK runs what the opener set.
#include "boot/LoginType.h"
#include "engine/core/Math.h"
#include "engine/format/DateTime.h"
#include "ui/BasePopup.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class Sprite;
class Text;
class Toggle;
class Transform;
}  // namespace engine

struct LoginLinked_Rp;

class SettingPopup : public BasePopup {
public:
    static constexpr const char* kTemplate = "SettingPopup";
    static constexpr const char* kContactTitleKey = "contact_title";
    static constexpr const char* kContactContentKey = "contact_content";
    // Settings of the application: the support addresses of each language.
    static constexpr std::string_view kJapaneseMailSetting = "support.mail_japanese";
    static constexpr std::string_view kKoreanMailSetting = "support.mail_korean";
    static constexpr const char* kDefaultJapaneseMail = "support-jp@example.com";
    static constexpr const char* kDefaultKoreanMail = "support-kr@example.com";
    static constexpr std::string_view kUnlinked = "-";
    static constexpr engine::Color kUnlinkedLabel{0, 1, 1, 1};
    static constexpr engine::Color kLinkedLabel{1, 235 / 255.0f, 4 / 255.0f, 1};

    struct Option {
        engine::Toggle* _Toggle = nullptr;
        engine::GameObject* _On = nullptr;
        engine::GameObject* _Off = nullptr;
    };

    // The look, switched off, with every control.
    static SettingPopup* Build(engine::Transform* parent);

    // The widgets the builder binds.
    struct Widgets {
        Option _BGM, _SE, _Push;
        engine::Text* _Text_Language = nullptr;
        engine::Button* _Button_Change = nullptr;
        engine::Button* _Button_Facebook = nullptr;
        engine::Button* _Button_Twitter = nullptr;
        engine::Button* _Button_Google = nullptr;
        std::shared_ptr<engine::Sprite> _Sprite_On, _Sprite_Off;
        engine::Button* _Button_Logout = nullptr;
        engine::GameObject* _Obj_LawBox = nullptr;
        engine::Button* _Button_UseTerms = nullptr;
        engine::Button* _Button_CommercialLaw = nullptr;
        engine::Button* _Button_PaymentLaw = nullptr;
        engine::Button* _Button_Contact = nullptr;
        engine::Button* _Button_Coupon = nullptr;
        engine::Button* _Button_CrystalCheck = nullptr;
        // The account's nickname and codes; the only way the game reaches that popup.
        engine::Button* _Button_GameInfo = nullptr;
        engine::Button* _Button_OK = nullptr;
        engine::Button* _Button_Cancel = nullptr;
    };
    Widgets widgets;

    // The link number of the link request for a sign-in kind: Facebook 1, Twitter 2, Google 3,
    // any other -1.
    static int LinkNumber(Define::LoginType type);
    // "mailto:" with the escaped subject and body; `now` is the local time of the press.
    static std::string ContactMail(const std::string& address, const engine::DateTime& now, const std::string& user_id,
                                   const std::string& version, const std::string& model, const std::string& os);
    // Form-style URL escaping with every "+" then written "%20".
    static std::string EscapeURL(std::string_view text);

    void UISetting();
    void InitData();
    void InitSound();
    void InitLanguage();
    void InitAccount();
    void InitCoupon();

    void BGMValue(bool on);
    void SEValue(bool on);
    void PushValue(bool on);
    void ChangeClick();
    void FacebookClick();
    void TwitterClick();
    void GoogleClick();
    void LogoutClick();
    void UseTermsClick();
    void CommercialLawClick();
    void PaymentLawClick();
    void ContactClick();
    void CouponClick();
    void CrystalCheckClick();
    void GameInfoClick();
    void OKClick();
    void CancelClick();
    void LoginSuccess(Define::LoginType type, const std::string& social_id);
    void LoginFailed(const std::string& error);

    // Forgets the preferences a logout clears, signs out of every service and restarts the game.
    static void Logout();

    void Init() override { UISetting(); }
    void Resume() override { InitData(); }
    void Pause() override {}
    void Open() override;
    void Dismiss() override;
    void OnDestroy() override;

private:
    int cur_BGM = 1;
    int cur_SE = 1;

    void OnLinked(const LoginLinked_Rp& rp, int link, const std::string& social_id);
    int successListener_ = -1;
    int failedListener_ = -1;
};

class LogoutPopup : public BasePopup {
public:
    static constexpr const char* kTemplate = "LogoutPopup";

    static LogoutPopup* Build(engine::Transform* parent);

    // The widgets the builder binds.
    struct Widgets {
        engine::Button* _Button_OK = nullptr;
        engine::Button* _Button_Cancel = nullptr;
    };
    Widgets widgets;
    // Run by OK; cleared whenever the popup is hidden.
    std::function<void()> OnOK;

    void OKClick();
    void CancelClick();

    void Init() override;
    void Resume() override {}
    void Pause() override {}
    void Open() override;
    void Dismiss() override;
};
