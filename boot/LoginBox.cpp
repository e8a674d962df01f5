/*
 * Builds the sign-in box and turns a press into an account through a row of callbacks. A social
 * press goes to SocialLogin and comes back as an event that starts a login, while a guest press
 * starts with a sign-up. SignUp and LogIn hand the same Chain on to each other until Succeed
 * stores the result. The callbacks reach the box through a handle, so an answer that arrives after
 * its destruction does nothing. Event bindings follow the current SocialLogin and are checked
 * again at each Show.
 */
#include "boot/LoginBox.h"

#include "boot/SocialLogin.h"
#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "engine/core/Application.h"
#include "engine/core/DeviceLocale.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/Server.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"

using Define::LoginType;
using engine::RectTransform;

namespace {

constexpr float kBoxHeight = 640;
constexpr float kButtonWidth = 480;
constexpr float kButtonHeight = 88;
constexpr float kButtonGap = 24;

engine::Button* ChoiceButton(RectTransform* box, const std::string& name, const std::string& label, int row,
                             bool primary) {
    RectTransform* rt = RectTransform::Create(name, box);
    // Distance from the box's top edge to the button's centre. Rows are 88 + 24 = 112 apart, so
    // row 0 lies at two margins + 44 and row 4 at two margins + 492.
    const float top = PopupLook::kMargin * 2 + kButtonHeight / 2 + row * (kButtonHeight + kButtonGap);
    rt->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -top}, {kButtonWidth, kButtonHeight});
    rt->gameObject()->AddComponent<engine::Image>()->SetColor(primary ? PopupLook::kAccent : PopupLook::kBorder);
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    RectTransform* text = RectTransform::Create("Text", rt);
    text->StretchToParent();
    PopupLook::StyleText(text->gameObject()->AddComponent<engine::Text>(), PopupLook::kBodySize, PopupLook::kText)
        ->SetText(label);
    return button;
}

}  // namespace

LoginBox* LoginBox::Create(engine::Transform* parent) {
    RectTransform* root = RectTransform::Create("LoginBox", parent);
    root->SetSizeDelta({PopupLook::kWidth, kBoxHeight});
    root->gameObject()->SetActive(false);
    root->gameObject()->AddComponent<engine::Image>()->SetColor(PopupLook::kPanel);

    auto* box = root->gameObject()->AddComponent<LoginBox>();
    box->widgets._Button_Google = ChoiceButton(root, "_Button_Google", "Google", 0, false);
    box->widgets._Button_Facebook = ChoiceButton(root, "_Button_Facebook", "Facebook", 1, false);
    box->widgets._Button_Twitter = ChoiceButton(root, "_Button_Twitter", "Twitter", 2, false);
    box->widgets._Button_GameCenter = ChoiceButton(root, "_Button_GameCenter", "Game Center", 3, false);
    box->widgets._Button_Guest = ChoiceButton(root, "_Button_Guest", "Guest", 4, true);
    box->UISetting();
    return box;
}

void LoginBox::UISetting() {
    // Show calls this every time. Without the guard each show would add another listener to every
    // button, and one press would run its handler several times.
    if (set_) return;
    set_ = true;
    os = engine::Application::platform();
    // The rows have fixed places, so hiding this button leaves row 3 empty between Twitter and
    // Guest.
    if (widgets._Button_GameCenter) widgets._Button_GameCenter->gameObject()->SetActive(false);
    if (widgets._Button_Facebook) widgets._Button_Facebook->onClick.AddListener([this] { FacebookClick(); });
    if (widgets._Button_Google) widgets._Button_Google->onClick.AddListener([this] { GoogleClick(); });
    if (widgets._Button_Twitter) widgets._Button_Twitter->onClick.AddListener([this] { TwitterClick(); });
    if (widgets._Button_Guest) widgets._Button_Guest->onClick.AddListener([this] { GusetClick(); });

    RegisterHandler("GoogleClick", [this] { GoogleClick(); });
    RegisterHandler("FacebookClick", [this] { FacebookClick(); });
    RegisterHandler("TwitterClick", [this] { TwitterClick(); });
    RegisterHandler("GameCenterClick", [this] { GameCenterClick(); });
    RegisterHandler("GusetClick", [this] { GusetClick(); });
    BindSocialEvents();
}

void LoginBox::BindSocialEvents() {
    // Does nothing when already bound or while no SocialLogin exists. Create can therefore run
    // before the sign-in object is there, and Show tries again.
    if (social_ || !SocialLogin::Instance) return;
    SocialLogin* social = SocialLogin::Instance;
    social_ = social;
    // The listeners live in SocialLogin, which may outlast the box. They capture a handle and not
    // `this`, so an event after the box is gone finds null.
    engine::Handle<LoginBox> self(this);
    successListener_ = social->OnLoginSuccess.AddListener([self](LoginType type, const std::string& id) {
        if (LoginBox* box = self.Get()) box->LoginSuccess(type, id);
    });
    failedListener_ = social->OnLoginFailed.AddListener([self](const std::string& error) {
        if (LoginBox* box = self.Get()) box->LoginFailed(error);
    });
}

void LoginBox::UnbindSocialEvents() {
    // When the sign-in object is already gone its listener lists went with it, and only the handle
    // is left to clear. The reset also lets BindSocialEvents bind again.
    if (SocialLogin* social = social_.Get()) {
        social->OnLoginSuccess.RemoveListener(successListener_);
        social->OnLoginFailed.RemoveListener(failedListener_);
    }
    social_.Reset();
}

void LoginBox::OnDestroy() {
    UnbindSocialEvents();
    engine::Service<boot::IStartLoginBox>::Unregister(this);
}

void LoginBox::Show(std::function<void()> signedIn) {
    // Replaces the callback of an earlier show, and is set before the box can be pressed.
    onSignedIn = std::move(signedIn);
    Show();
}

void LoginBox::Show() {
    UISetting();
    // The sign-in object of a restarted run is a new one.
    if (social_.Get() != SocialLogin::Instance) UnbindSocialEvents();
    // Binds to the new object after the unbinding above, or for the first time if none existed at
    // set-up. An intact binding is left as it is.
    BindSocialEvents();
    gameObject()->SetActive(true);
    InitData();
}

// SignUp sends this code, so Show refreshes it before a press can start a request.
void LoginBox::InitData() { c_code = engine::DeviceLocale::RegionCode(); }

// ---- presses ----

void LoginBox::SocialClick(LoginType type) {
    B_SoundManager::PlayClick();
    // The sound has played by now, so an ignored press is still heard. This check covers requests
    // to the game server: a social press starts no chain itself, that happens in LoginSuccess.
    if (IsChainRunning()) return;
    if (!SocialLogin::Instance) {
        engine::Log::Error("no social sign-in object; the sign-in is not started");
        return;
    }
    SocialLogin::Instance->Login(type);
}

void LoginBox::GoogleClick() { SocialClick(LoginType::Google); }
void LoginBox::FacebookClick() { SocialClick(LoginType::Facebook); }
void LoginBox::TwitterClick() { SocialClick(LoginType::Twitter); }
void LoginBox::GameCenterClick() { SocialClick(LoginType::GameCenter); }

void LoginBox::GusetClick() {
    B_SoundManager::PlayClick();
    if (IsChainRunning()) return;
    // A guest has no earlier account to look up, so the chain begins with the sign-up. The id "0"
    // goes into both requests, and the login then names the account by the user_id from the
    // sign-up answer.
    if (auto chain = StartChain(LoginType::Guest, "0", false)) SignUp(chain);
}

void LoginBox::LoginSuccess(LoginType type, const std::string& id) {
    // A result event that comes in while a chain is running is dropped, so it cannot start a
    // second login beside the first.
    if (IsChainRunning()) return;
    // The user id is not known yet, so "0" is sent with the social id. If the server knows no
    // account, the sign-up action runs and leads to a second LogIn with the real user_id.
    if (auto chain = StartChain(type, id, true)) LogIn(chain, "0", true);
}

void LoginBox::LoginFailed(const std::string& error) {
    if (PopupManager::Instance) {
        PopupManager::Instance->OpenAlert("", error);
    } else {
        engine::Log::Error("no popup layer for the sign-in failure");
    }
}

// ---- the chain ----

std::shared_ptr<LoginBox::Chain> LoginBox::StartChain(LoginType type, std::string id, bool social) {
    // Checked before the chain is made. A null return tells the caller to send nothing, and the
    // buttons stay usable.
    if (!Server::Instance) {
        engine::Log::Error("no server client; the sign-in chain is not started");
        return nullptr;
    }
    auto chain = std::make_shared<Chain>(Chain{type, std::move(id), social});
    // chain_ is a weak pointer and only observes. If the box owned the chain, IsChainRunning would
    // stay true after the last answer and all later presses would be ignored.
    chain_ = chain;
    return chain;
}

// The callbacks hold the chain: once the server client lets go of them (answered, or dropped
// behind an error alert) the chain is over.
void LoginBox::SignUp(const std::shared_ptr<Chain>& chain) {
    Server* server = Server::Instance;
    if (!server) return;
    engine::Handle<LoginBox> self(this);
    server->RequestSignUp(static_cast<int>(chain->type), chain->id, c_code, os, [self, chain](const SignUp_Rp& rp) {
        LoginBox* box = self.Get();
        if (!box) return;
        // Returning without a new request lets the chain end with this callback, so the player can
        // press again.
        if (!rp.data) {
            engine::Log::Error("the sign-up answer {} carries no account; the chain stops", rp.ErrorCode);
            return;
        }
        // The second login passes false: an account just created must be known, and a further
        // sign-up from here could go round in a loop.
        box->LogIn(chain, rp.data->user_id, false);
    });
}

void LoginBox::LogIn(const std::shared_ptr<Chain>& chain, const std::string& user_id, bool signUpWhenUnknown) {
    Server* server = Server::Instance;
    if (!server) return;
    engine::Handle<LoginBox> self(this);
    // Left empty on the login after a sign-up, so that request has no sign-up to fall back on.
    Server::Action signUp;
    if (signUpWhenUnknown) {
        signUp = [self, chain] {
            if (LoginBox* box = self.Get()) box->SignUp(chain);
        };
    }
    server->RequestLogin(
        static_cast<int>(chain->type), chain->id, user_id,
        [self, chain](const Login_Rp& rp) {
            if (LoginBox* box = self.Get()) box->Succeed(*chain, rp);
        },
        std::move(signUp));
}

void LoginBox::Succeed(const Chain& chain, const Login_Rp& answer) {
    // Checked before any write, so an answer without an account leaves the stored user and the
    // preferences as they were, and the box stays open.
    if (!answer.data) {
        engine::Log::Error("the login answer carries no account; nothing is stored");
        return;
    }
    if (ServerData::Instance) ServerData::Instance->User = answer.data;
    engine::Prefs::SetString(Define::PlayerPrefsKey::UserId, answer.data->user_id);
    // A guest chain leaves both social preferences untouched and writes the user id alone.
    if (chain.social) {
        engine::Prefs::SetInt(Define::PlayerPrefsKey::LoginType, static_cast<int>(chain.type));
        engine::Prefs::SetString(Define::PlayerPrefsKey::LoginID, chain.id);
    }
    // A guest's user id is its only credential: on disk before anything else happens.
    engine::Prefs::Save();
    gameObject()->SetActive(false);
    if (onSignedIn) onSignedIn();
}
