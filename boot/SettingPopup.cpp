/*
 * Builds the settings popup and the logout confirmation entirely in code and connects them to
 * sound, push, language, account linking and support mail. Build only creates the widgets,
 * UISetting attaches the handlers, and InitData fills in the current values and remembers the
 * sound settings. Sound switches act at once, so OK merely closes, while Cancel writes the
 * remembered values back. A link button starts a SocialLogin sign-in, whose result comes back
 * through LoginSuccess to the server and then to OnLinked, which updates the user and redraws the
 * buttons. Logging out passes through LogoutPopup, which runs whatever callback LogoutClick gave
 * it.
 */
#include "boot/SettingPopup.h"

#include "boot/PushReceiver.h"
#include "boot/SocialLogin.h"
#include "data/AmiscReboot.h"
#include "data/EnvelopesActions.h"
#include "data/Localizing.h"
#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/Server.h"
#include "ui/B_SoundManager.h"
#include "boot/PopupRows.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"

#include <sys/utsname.h>

#include <cstdio>

using engine::RectTransform;

namespace {

using boot::rows::AddText;
using boot::rows::Phrase;
using boot::rows::Place;

// The lowest row starts at 772 and is 64 high, so it ends at 836 and leaves 164 below it.
constexpr float kHeight = 1000;
constexpr float kRowWidth = 552;
constexpr float kRowHeight = 64;
constexpr float kHalfWidth = 264;
constexpr float kThirdWidth = 176;
constexpr float kToggleWidth = 128;
// OnLinked accepts a reply only with this code.
constexpr int kCodeOk = 100;
constexpr const char* kJapaneseName = "日本語";
constexpr const char* kKoreanName = "한국어";

// Builds one row: the label takes the left 60 percent and the switch sits at the right edge. The
// ON and OFF marks are both stretched over the switch, so ShowMarks has to pick the one to show.
SettingPopup::Option MakeOption(const std::string& name, engine::Transform* parent, const std::string& labelKey,
                                float top) {
    RectTransform* row = Place(name, parent, 0, top, kRowWidth, kRowHeight);
    RectTransform* label = RectTransform::Create("Text", row);
    label->SetLayout({0, 0}, {0.6f, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    AddText(label, Phrase(labelKey), PopupLook::kBodySize, PopupLook::kText)->SetAlignment(engine::TextAnchor::MiddleLeft);

    RectTransform* sw = RectTransform::Create("_Toggle", row);
    sw->SetLayout({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {kToggleWidth, kRowHeight});
    sw->gameObject()->AddComponent<engine::Image>()->SetColor(PopupLook::kBorder);
    SettingPopup::Option option;
    option._Toggle = sw->gameObject()->AddComponent<engine::Toggle>();
    RectTransform* on = RectTransform::Create("_On", sw);
    on->StretchToParent();
    on->gameObject()->AddComponent<engine::Image>()->SetColor(PopupLook::kAccent);
    RectTransform* onLabel = RectTransform::Create("Text", on);
    onLabel->StretchToParent();
    AddText(onLabel, "ON", PopupLook::kBodySize, PopupLook::kText);
    RectTransform* off = RectTransform::Create("_Off", sw);
    off->StretchToParent();
    RectTransform* offLabel = RectTransform::Create("Text", off);
    offLabel->StretchToParent();
    AddText(offLabel, "OFF", PopupLook::kBodySize, PopupLook::kMuted);
    // The coloured ON panel covers the switch, so it must not take hits itself; they belong to the
    // image on _Toggle below it. _Off has no Image of its own, hence the null check.
    for (RectTransform* mark : {on, off}) {
        if (auto* image = mark->gameObject()->GetComponent<engine::Image>()) image->SetRaycastTarget(false);
    }
    option._On = on->gameObject();
    option._Off = off->gameObject();
    return option;
}

// Keeps exactly one of the two marks active. The marks are separate from the toggle's own value,
// so any code that changes a switch must call this too.
void ShowMarks(const SettingPopup::Option& option, bool on) {
    if (option._On) option._On->SetActive(on);
    if (option._Off) option._Off->SetActive(!on);
}

// Showing the stored value is not a change by the player: no handler, no click.
void SetSwitch(const SettingPopup::Option& option, bool on) {
    if (option._Toggle) option._Toggle->SetIsOnWithoutNotify(on);
    // The handlers that otherwise swap the marks do not run here, so the marks are set directly.
    ShowMarks(option, on);
}

// Reads the stored preference, not the running language that IsJapanese reports. With nothing
// stored the answer is true, because Japanese is the default.
bool SavedLanguageIsJapanese() {
    return engine::Prefs::GetString(Define::PlayerPrefsKey::Language, Define::Localizing::kJapanese) ==
           Define::Localizing::kJapanese;
}

// Switches the holder around a button rather than the button itself. A null button, or one without
// a parent, is ignored.
void SetParentActive(engine::Button* button, bool active) {
    engine::Transform* parent = button ? button->transform()->parent() : nullptr;
    if (parent) parent->gameObject()->SetActive(active);
}

// Joins the kernel's name and release with a space for the support mail, or gives "unknown" if
// uname fails.
std::string OperatingSystem() {
    utsname system{};
    if (::uname(&system) != 0) return "unknown";
    return std::string(system.sysname) + " " + system.release;
}

engine::DateTime LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0, so tm_year 100 with tm_mon 0 becomes
    // year 2000, month 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace

// Lays out fixed rows and stores the widget pointers. No listener is attached and no current value
// is shown yet; UISetting and InitData do that. Since positions are fixed, hiding a row leaves its
// space empty instead of moving the others up.
SettingPopup* SettingPopup::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, kHeight);
    auto* popup = f.root->AddComponent<SettingPopup>();
    PopupLook::Title(f, Phrase("설정"));
    engine::Transform* box = f.box;

    // The first four rows are 76 apart, which leaves 12 between rows 64 high; from 420 on they are
    // 88 apart, which leaves 24.
    popup->widgets._BGM = MakeOption("_BGM", box, "배경음", 104);
    popup->widgets._SE = MakeOption("_SE", box, "효과음", 180);
    popup->widgets._Push = MakeOption("_Push", box, "푸시 알림", 256);

    RectTransform* language = Place("Language", box, 0, 332, kRowWidth, kRowHeight);
    RectTransform* languageLabel = RectTransform::Create("Text", language);
    languageLabel->SetLayout({0, 0}, {0.35f, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    AddText(languageLabel, Phrase("언어"), PopupLook::kBodySize, PopupLook::kText)
        ->SetAlignment(engine::TextAnchor::MiddleLeft);
    RectTransform* languageName = RectTransform::Create("_Text_Language", language);
    languageName->SetLayout({0.35f, 0}, {0.7f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Stays empty until InitLanguage writes the language's name.
    popup->widgets._Text_Language = AddText(languageName, "", PopupLook::kBodySize, PopupLook::kMuted);
    // The offset is 276 - 64 - 24 = 188 and the width 128 + 48 = 176, so the right edge falls at
    // 188 + 88 = 276, flush with the row.
    popup->widgets._Button_Change = boot::rows::Button("_Button_Change", language, "변경", kRowWidth / 2 - kToggleWidth / 2 - 24, 0,
                                      kToggleWidth + 48);

    // Centres are 176 + 12 = 188 apart, so three buttons and two gaps fill 3 * 176 + 2 * 12 = 552,
    // the row width.
    const float third = kThirdWidth + 12;
    popup->widgets._Button_Facebook = boot::rows::Button("_Button_Facebook", box, "Facebook", -third, 420, kThirdWidth);
    popup->widgets._Button_Twitter = boot::rows::Button("_Button_Twitter", box, "Twitter", 0, 420, kThirdWidth);
    popup->widgets._Button_Google = boot::rows::Button("_Button_Google", box, "Google", third, 420, kThirdWidth);

    // Centres lie 132 + 12 = 144 to each side, so two buttons and a gap of 24 fill 2 * 264 + 24 =
    // 552, the row width.
    const float half = kHalfWidth / 2 + 12;
    popup->widgets._Button_GameInfo = boot::rows::Button("_Button_GameInfo", box, "게임 정보", -half, 508, kHalfWidth);
    popup->widgets._Button_Logout = boot::rows::Button("_Button_Logout", box, "로그아웃", half, 508, kHalfWidth);
    popup->widgets._Button_UseTerms = boot::rows::Button("_Button_UseTerms", box, "이용약관", -half, 596, kHalfWidth);
    popup->widgets._Button_Contact = boot::rows::Button("_Button_Contact", box, "문의하기", half, 596, kHalfWidth);

    // Both law buttons share this holder, so InitLanguage can show or hide them with one call.
    // Their own top is 0 because the holder carries the row's position.
    RectTransform* lawBox = Place("_Obj_LawBox", box, 0, 684, kRowWidth, kRowHeight);
    popup->widgets._Obj_LawBox = lawBox->gameObject();
    popup->widgets._Button_CommercialLaw =
        boot::rows::Button("_Button_CommercialLaw", lawBox, "특정상거래법", -half, 0, kHalfWidth);
    popup->widgets._Button_PaymentLaw = boot::rows::Button("_Button_PaymentLaw", lawBox, "자금결제법", half, 0, kHalfWidth);

    // Each sits in an object of its own, which the popup shows or hides.
    RectTransform* coupon = Place("Coupon", box, -half, 772, kHalfWidth, kRowHeight);
    // Offset and top are 0 since the holder is already in place. SetParentActive relies on this
    // holder: without it, hiding the button's parent would hide the whole box.
    popup->widgets._Button_Coupon = boot::rows::Button("_Button_Coupon", coupon, "쿠폰", 0, 0, kHalfWidth);
    RectTransform* crystal = Place("CrystalCheck", box, half, 772, kHalfWidth, kRowHeight);
    popup->widgets._Button_CrystalCheck = boot::rows::Button("_Button_CrystalCheck", crystal, "유료 크리스탈 확인", 0, 0, kHalfWidth);

    boot::rows::CancelAndOk(f, &popup->widgets._Button_Cancel, &popup->widgets._Button_OK);
    return popup;
}

// Open and Dismiss only toggle the object. Listeners and the remembered sound values survive, and
// nothing is refreshed, so current values need a call to InitData.
void SettingPopup::Open() { gameObject()->SetActive(true); }
void SettingPopup::Dismiss() { gameObject()->SetActive(false); }

// Call this once per popup: button and switch listeners are added, not replaced, so a second call
// would make each click run its handler twice. The callbacks hold a handle and look the popup up
// when they fire, doing nothing if it is gone.
void SettingPopup::UISetting() {
    engine::Handle<SettingPopup> self(this);
    auto bind = [self](engine::Button* button, void (SettingPopup::*handler)()) {
        if (!button) return;
        button->onClick.AddListener([self, handler] {
            if (SettingPopup* p = self.Get()) (p->*handler)();
        });
    };
    // The same as bind, for handlers that also receive the switch's new value.
    auto bindSwitch = [self](const Option& option, void (SettingPopup::*handler)(bool)) {
        if (!option._Toggle) return;
        option._Toggle->onValueChanged.AddListener([self, handler](bool on) {
            if (SettingPopup* p = self.Get()) (p->*handler)(on);
        });
    };
    bindSwitch(widgets._BGM, &SettingPopup::BGMValue);
    bindSwitch(widgets._SE, &SettingPopup::SEValue);
    bindSwitch(widgets._Push, &SettingPopup::PushValue);
    bind(widgets._Button_Change, &SettingPopup::ChangeClick);
    bind(widgets._Button_Facebook, &SettingPopup::FacebookClick);
    bind(widgets._Button_Twitter, &SettingPopup::TwitterClick);
    bind(widgets._Button_Google, &SettingPopup::GoogleClick);
    bind(widgets._Button_Logout, &SettingPopup::LogoutClick);
    bind(widgets._Button_UseTerms, &SettingPopup::UseTermsClick);
    bind(widgets._Button_CommercialLaw, &SettingPopup::CommercialLawClick);
    bind(widgets._Button_PaymentLaw, &SettingPopup::PaymentLawClick);
    bind(widgets._Button_Contact, &SettingPopup::ContactClick);
    bind(widgets._Button_Coupon, &SettingPopup::CouponClick);
    bind(widgets._Button_CrystalCheck, &SettingPopup::CrystalCheckClick);
    bind(widgets._Button_GameInfo, &SettingPopup::GameInfoClick);
    bind(widgets._Button_Cancel, &SettingPopup::CancelClick);
    bind(widgets._Button_OK, &SettingPopup::OKClick);

    // From now on a completed sign-in is a link of this account, not a login.
    if (SocialLogin* social = SocialLogin::Instance) {
        // Earlier listeners have to go first, or a sign-in made for linking would also run the
        // login code that was waiting for it.
        social->OnLoginSuccess.RemoveAllListeners();
        social->OnLoginFailed.RemoveAllListeners();
        // The returned numbers are kept so that OnDestroy can remove just these two listeners.
        successListener_ = social->OnLoginSuccess.AddListener([self](Define::LoginType type, std::string id) {
            if (SettingPopup* p = self.Get()) p->LoginSuccess(type, id);
        });
        failedListener_ = social->OnLoginFailed.AddListener([self](std::string error) {
            if (SettingPopup* p = self.Get()) p->LoginFailed(error);
        });
    }
}

// Removes only this popup's own listeners, leaving those that others have added since. A negative
// number means UISetting never subscribed.
void SettingPopup::OnDestroy() {
    if (SocialLogin* social = SocialLogin::Instance) {
        if (successListener_ >= 0) social->OnLoginSuccess.RemoveListener(successListener_);
        if (failedListener_ >= 0) social->OnLoginFailed.RemoveListener(failedListener_);
    }
}

// Besides refreshing the display, this sets what Cancel goes back to. Calling it after the player
// has moved a sound switch would make the changed value the one Cancel restores.
void SettingPopup::InitData() {
    InitSound();
    InitLanguage();
    InitAccount();
    InitCoupon();
}

// cur_BGM and cur_SE are the values from before any change; the switch handlers leave them alone
// so that CancelClick can restore them. Without a sound manager the defaults stand in. Only 1
// counts as on.
void SettingPopup::InitSound() {
    B_SoundManager* sound = B_SoundManager::Instance;
    cur_BGM = sound ? sound->BGM() : Define::PlayerPrefsKey::BGMDefault;
    cur_SE = sound ? sound->SE() : Define::PlayerPrefsKey::SEDefault;
    SetSwitch(widgets._BGM, cur_BGM == 1);
    SetSwitch(widgets._SE, cur_SE == 1);
    SetSwitch(widgets._Push, PushReceiver::PushEnabled());
}

// Two sources are used here: the running language decides whether the law buttons and the crystal
// check appear, while the name shown comes from the stored preference. The two can differ after a
// new choice is stored, until CancelClick puts the running language back.
void SettingPopup::InitLanguage() {
    const bool japanese = Define::Localizing::IsJapanese();
    if (widgets._Obj_LawBox) widgets._Obj_LawBox->SetActive(japanese);
    SetParentActive(widgets._Button_CrystalCheck, japanese);
    if (widgets._Text_Language) {
        widgets._Text_Language->SetText(SavedLanguageIsJapanese() ? kJapaneseName : kKoreanName);
        widgets._Text_Language->SetFont(Define::Localizing::GetFont(Define::Localizing::LanguageFont()));
    }
}

// Redraws the three link buttons from the user's ids, where kUnlinked marks an account that is not
// linked. Without a user all three count as unlinked. OnLinked calls this again after a successful
// link.
void SettingPopup::InitAccount() {
    const ServerData* store = ServerData::Instance;
    const auto* user = store ? store->User.get() : nullptr;
    const std::pair<engine::Button*, std::string> links[] = {
        {widgets._Button_Facebook, user ? user->f_id : std::string(kUnlinked)},
        {widgets._Button_Twitter, user ? user->t_id : std::string(kUnlinked)},
        {widgets._Button_Google, user ? user->g_id : std::string(kUnlinked)},
    };
    for (const auto& [button, id] : links) {
        if (!button) continue;
        const bool linked = id != kUnlinked;
        // A linked account cannot be pressed again, so no second sign-in starts for it from here.
        button->SetInteractable(!linked);
        if (auto* image = button->gameObject()->GetComponent<engine::Image>()) {
            image->SetSprite(linked ? widgets._Sprite_On : widgets._Sprite_Off);
        }
        if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) {
            label->SetColor(linked ? kLinkedLabel : kUnlinkedLabel);
            label->SetFont(Define::Localizing::GetFont(Define::Localizing::LanguageFont()));
        }
    }
}

// The coupon's holder is hidden whatever the language, unlike the crystal check beside it.
void SettingPopup::InitCoupon() { SetParentActive(widgets._Button_Coupon, false); }

// Takes effect immediately rather than on OK. For example, with cur_BGM at 1, switching off calls
// SetBGM(0), and Cancel later calls SetBGM(1).
void SettingPopup::BGMValue(bool on) {
    B_SoundManager::PlayClick();
    if (B_SoundManager* sound = B_SoundManager::Instance) sound->SetBGM(on ? 1 : 0);
    ShowMarks(widgets._BGM, on);
}

void SettingPopup::SEValue(bool on) {
    // Comes before SetSE, so the click is requested while the previous setting still holds.
    B_SoundManager::PlayClick();
    if (B_SoundManager* sound = B_SoundManager::Instance) sound->SetSE(on ? 1 : 0);
    ShowMarks(widgets._SE, on);
}

// The choice goes straight to PushReceiver, the same place InitSound reads it from.
void SettingPopup::PushValue(bool on) {
    B_SoundManager::PlayClick();
    PushReceiver::SetPushEnabled(on);
    ShowMarks(widgets._Push, on);
}

void SettingPopup::ChangeClick() {
    B_SoundManager::PlayClick();
    if (PopupManager* popups = PopupManager::Instance) popups->OpenLanguage();
}

// Only starts the sign-in. The outcome arrives later at LoginSuccess or LoginFailed, through the
// listeners UISetting registered; the other two services work the same way.
void SettingPopup::FacebookClick() {
    B_SoundManager::PlayClick();
    if (SocialLogin::Instance) SocialLogin::Instance->Login(Define::LoginType::Facebook);
}

void SettingPopup::TwitterClick() {
    B_SoundManager::PlayClick();
    if (SocialLogin::Instance) SocialLogin::Instance->Login(Define::LoginType::Twitter);
}

void SettingPopup::GoogleClick() {
    B_SoundManager::PlayClick();
    if (SocialLogin::Instance) SocialLogin::Instance->Login(Define::LoginType::Google);
}

void SettingPopup::UseTermsClick() {
    B_SoundManager::PlayClick();
    if (PopupManager* popups = PopupManager::Instance) popups->OpenUseTerms();
}

void SettingPopup::CommercialLawClick() {
    B_SoundManager::PlayClick();
    if (PopupManager* popups = PopupManager::Instance) popups->OpenCommercialLaw();
}

void SettingPopup::PaymentLawClick() {
    B_SoundManager::PlayClick();
    if (PopupManager* popups = PopupManager::Instance) popups->OpenPaymentLaw();
}

void SettingPopup::CouponClick() {
    B_SoundManager::PlayClick();
    if (PopupManager* popups = PopupManager::Instance) popups->OpenCoupon();
}

void SettingPopup::CrystalCheckClick() {
    B_SoundManager::PlayClick();
    if (PopupManager* popups = PopupManager::Instance) popups->OpenCrystalCheck();
}

void SettingPopup::GameInfoClick() {
    B_SoundManager::PlayClick();
    if (PopupManager* popups = PopupManager::Instance) popups->OpenGameInfo();
}

// Nothing is left to save here, because each switch was applied when it moved.
void SettingPopup::OKClick() {
    B_SoundManager::PlayClick();
    if (PopupManager* popups = PopupManager::Instance) popups->ClosePopup();
}

// Undoes the sound changes with the values InitSound took. The switches themselves are not
// redrawn; the next InitData does that.
void SettingPopup::CancelClick() {
    B_SoundManager::PlayClick();
    if (B_SoundManager* sound = B_SoundManager::Instance) {
        sound->SetSE(cur_SE);
        sound->SetBGM(cur_BGM);
    }
    // Overwrites the stored language with the one actually running, so a choice that was stored
    // but not taken up is dropped.
    if (Define::LocalizingService::Get()) {
        engine::Prefs::SetString(Define::PlayerPrefsKey::Language, Define::LocalizingService::Get()->language());
    }
    if (PopupManager* popups = PopupManager::Instance) popups->ClosePopup();
}

// The action is attached after opening, and on every opening, because LogoutPopup::Dismiss clears
// it. If the popup at that place is missing or of another type, the cast gives null and no action
// is set.
void SettingPopup::LogoutClick() {
    B_SoundManager::PlayClick();
    PopupManager* popups = PopupManager::Instance;
    if (!popups) return;
    popups->OpenLogout();
    if (auto* logout = dynamic_cast<LogoutPopup*>(popups->PopupAt(Define::Popup::Logout))) {
        logout->OnOK = &SettingPopup::Logout;
    }
}

// Runs without a SettingPopup object, so it can serve as a plain callback. Reboot comes last, so
// the restart begins with the preferences already cleared and the sign-out already requested.
void SettingPopup::Logout() {
    Define::PlayerPrefsKey::Clear();
    if (SocialLogin::Instance) SocialLogin::Instance->Logout();
    Define::Amisc::Reboot();
}

// These numbers go to the server and return to the switch in OnLinked, so both must change
// together. Other login types give -1, which OnLinked ignores.
int SettingPopup::LinkNumber(Define::LoginType type) {
    switch (type) {
        case Define::LoginType::Facebook: return 1;
        case Define::LoginType::Twitter: return 2;
        case Define::LoginType::Google: return 3;
        default: return -1;
    }
}

// A finished sign-in only proves the social id; the user's data stays unchanged until the server
// confirms the link. Without a server or a loaded user nothing is sent.
void SettingPopup::LoginSuccess(Define::LoginType type, const std::string& social_id) {
    Server* server = Server::Instance;
    ServerData* store = ServerData::Instance;
    if (!server || !store || !store->User) return;
    const int link = LinkNumber(type);
    engine::Handle<SettingPopup> self(this);
    // The reply comes later, so the id is captured as a copy, not as the caller's reference, and
    // the popup through a handle in case it has been destroyed meanwhile.
    server->RequestLoginLinked(link, social_id, store->User->user_id, [self, link, social_id](const LoginLinked_Rp& rp) {
        if (SettingPopup* p = self.Get()) p->OnLinked(rp, link, social_id);
    });
}

// Looks the user up again, since it may have gone while the request was running. Any code but
// kCodeOk leaves the ids and buttons as they were. With link 2, for example, t_id is set and
// InitAccount then shows Twitter as linked.
void SettingPopup::OnLinked(const LoginLinked_Rp& rp, int link, const std::string& social_id) {
    ServerData* store = ServerData::Instance;
    if (rp.ErrorCode != kCodeOk || !store || !store->User) return;
    switch (link) {
        case 1: store->User->f_id = social_id; break;
        case 2: store->User->t_id = social_id; break;
        case 3: store->User->g_id = social_id; break;
        default: return;
    }
    InitAccount();
}

// Only reports the error. The ids and buttons are untouched, so an unlinked account can be tried
// again.
void SettingPopup::LoginFailed(const std::string& error) {
    if (PopupManager* popups = PopupManager::Instance) popups->OpenOneButtonAlert("", error);
}

// Percent-encodes each byte except ASCII letters, digits and "-", "_", ".", "*". Multi-byte UTF-8
// characters are encoded byte by byte, so "é" becomes "%C3%A9" and "a&b" becomes "a%26b". Empty
// text stays empty.
std::string SettingPopup::EscapeURL(std::string_view text) {
    std::string out;
    // A byte grows to three characters at most, so the string never has to reallocate.
    out.reserve(text.size() * 3);
    // The byte must be unsigned: a signed one above 0x7F would be widened to a negative int and
    // print as more than two hex digits.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '*') {
            out += static_cast<char>(c);
        } else {
            // Form style would write a space as "+"; mail programs read "+" literally.
            char hex[4];
            // Writes a percent sign, two hex digits and the terminator, which exactly fill the
            // four bytes.
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += c == ' ' ? std::string("%20") : std::string(hex);
        }
    }
    return out;
}

// Puts together the mailto link. Only the subject and body are escaped; the address is inserted as
// given.
std::string SettingPopup::ContactMail(const std::string& address, const engine::DateTime& now,
                                      const std::string& user_id, const std::string& version,
                                      const std::string& model, const std::string& os) {
    char date[32];
    // Fields are padded with zeros, so hour 9 and minute 5 give "09:05". Seconds are left out.
    std::snprintf(date, sizeof date, "%04d.%02d.%02d %02d:%02d", now.year, now.month, now.day, now.hour, now.minute);
    const std::string subject = EscapeURL(Define::Localizing::GetText(kContactTitleKey));
    // The values are filled in before escaping, so an "&" or a line break inside one of them
    // cannot cut the body short. Their order is part of the contract with the localized text:
    // date, user id, version, model, system.
    const std::string body = EscapeURL(
        engine::Tolerant(Define::Localizing::GetText(kContactContentKey), {std::string(date), user_id, version, model, os}));
    return "mailto:" + address + "?subject=" + subject + "&body=" + body;
}

// Opens a mail draft with details support can use. The mailbox follows the stored language, and a
// setting can replace either built-in address. The user id is empty when no user is loaded.
void SettingPopup::ContactClick() {
    B_SoundManager::PlayClick();
    const engine::Settings& settings = engine::Settings::Global();
    const std::string address = SavedLanguageIsJapanese()
                                    ? settings.GetString(kJapaneseMailSetting, kDefaultJapaneseMail)
                                    : settings.GetString(kKoreanMailSetting, kDefaultKoreanMail);
    const ServerData* store = ServerData::Instance;
    const std::string user_id = store && store->User ? store->User->user_id : std::string();
    utsname system{};
    // uname's machine field names the hardware type, such as "arm64". It is only the fallback for
    // when "device.model" is not set.
    const std::string model = ::uname(&system) == 0 ? system.machine : "unknown";
    engine::Application::OpenURL(ContactMail(address, LocalNow(), user_id, settings.GetString("app.version", "1.0.0"),
                                             settings.GetString("device.model", model), OperatingSystem()));
}

// ---- LogoutPopup ----

LogoutPopup* LogoutPopup::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, 360);
    auto* popup = f.root->AddComponent<LogoutPopup>();
    PopupLook::Title(f, Phrase("로그아웃"));
    PopupLook::Body(f, "_Text_Message", true)->SetText(Phrase("로그아웃 확인"));
    boot::rows::CancelAndOk(f, &popup->widgets._Button_Cancel, &popup->widgets._Button_OK);
    return popup;
}

// Capturing this directly is enough here, as the buttons are part of the popup's own frame. Call
// it once, or each click would run its handler twice.
void LogoutPopup::Init() {
    if (widgets._Button_OK) widgets._Button_OK->onClick.AddListener([this] { OKClick(); });
    if (widgets._Button_Cancel) widgets._Button_Cancel->onClick.AddListener([this] { CancelClick(); });
}

void LogoutPopup::Open() { gameObject()->SetActive(true); }

// Drops the action along with the popup, so one left from this opening cannot run in a later one.
// Whoever opens the popup has to set OnOK again.
void LogoutPopup::Dismiss() {
    OnOK = nullptr;
    gameObject()->SetActive(false);
}

// Does not close the popup; what follows is up to the action. With none set, only the click
// sounds.
void LogoutPopup::OKClick() {
    B_SoundManager::PlayClick();
    if (OnOK) OnOK();
}

// Closes through the manager without running OnOK, so the player stays logged in.
void LogoutPopup::CancelClick() {
    B_SoundManager::PlayClick();
    if (PopupManager* popups = PopupManager::Instance) popups->ClosePopup();
}
