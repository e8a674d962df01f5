/*
 * Runs one sign-in flow per service over the client libraries, all with the same ending. Login
 * raises the overlay and branches to a flow; the flow either finds the player already signed in or
 * asks the client and waits for its callback, then calls Succeed, which lowers the overlay and
 * raises OnLoginSuccess with the id from GetID. A failed or cancelled sign-in lowers the overlay,
 * and only Twitter's error code 0 also raises OnLoginFailed. Callbacks hold a Handle instead of a
 * bare pointer, because a completion can arrive after this object is destroyed.
 */
#include "boot/SocialLogin.h"

#include "boot/LocalSocialClients.h"
#include "boot/LocalizingManager.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/settings/Settings.h"

using Define::LoginType;

// With the other constructor webClientId stays empty, so its owner must set it before the first
// Google sign-in.
SocialLogin::SocialLogin() : SocialLogin(LocalSocialClients::FromSettings(engine::Settings::Global())) {
    webClientId = engine::Settings::Global().GetString(LocalSocialClients::kGoogleWebClientId);
}

SocialLogin::SocialLogin(SocialClients clients) : clients_(std::move(clients)) {}

void SocialLogin::Awake() {
    Instance = this;
    session.reset();
    if (clients_.twitter) clients_.twitter->Init();
}

// A newer SocialLogin may already have taken Instance in its Awake; the check keeps this one from
// clearing it.
void SocialLogin::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SocialLogin::ShowOverlay(bool shown) {
    if (overlay) overlay(shown);
}

// Google and Twitter are answered from the account and session held here, Facebook and Game Center
// by asking the client each time. A Twitter user id of 42 gives "tw42".
std::optional<std::string> SocialLogin::GetID(LoginType type) const {
    switch (type) {
        case LoginType::Google:
            if (googleUser) return "go" + googleUser->userId;
            break;
        case LoginType::Facebook:
            if (clients_.facebook && clients_.facebook->IsLoggedIn()) return "fa" + clients_.facebook->AccessTokenUserId();
            break;
        case LoginType::Twitter:
            if (session) return "tw" + std::to_string(session->userId);
            break;
        case LoginType::GameCenter:
            if (clients_.gameCenter && clients_.gameCenter->IsAuthenticated()) {
                std::string id = clients_.gameCenter->PlayerId();
                // Every "G:" is cut wherever it stands, so "G:1234" ends as "ga1234".
                for (std::size_t at; (at = id.find("G:")) != std::string::npos;) id.erase(at, 2);
                return "ga" + id;
            }
            break;
        case LoginType::Guest: break;
    }
    return std::nullopt;
}

// The overlay goes down before the event, so a listener may raise it again for its own request.
// When GetID has no id, no event is raised.
void SocialLogin::Succeed(LoginType type) {
    ShowOverlay(false);
    if (auto id = GetID(type)) OnLoginSuccess.Invoke(type, *id);
}

// Each flow that returns here owns the overlay from then on and must lower it on every path. Guest
// has no service to ask, so its overlay is lowered at once and no event follows.
void SocialLogin::Login(LoginType type) {
    ShowOverlay(true);
    switch (type) {
        case LoginType::GameCenter: GameCenterFlow(); return;
        case LoginType::Google: GoogleFlow(); return;
        case LoginType::Facebook: FacebookFlow(); return;
        case LoginType::Twitter: TwitterFlow(); return;
        case LoginType::Guest: break;
    }
    ShowOverlay(false);
}

void SocialLogin::Logout() {
    if (session && clients_.twitter) clients_.twitter->LogOut();
    if (googleUser && clients_.google) clients_.google->SignOut();
    if (clients_.facebook && clients_.facebook->IsLoggedIn()) clients_.facebook->LogOut();
}

// ---------------------------------------------------------------- Google

void SocialLogin::GoogleFlow() {
    // Built once, so a webClientId changed after the first Google flow is not picked up.
    if (!configuration) configuration = GoogleSignInClient::Options{webClientId, false, true, false, false};
    if (googleUser) {
        Succeed(LoginType::Google);
        return;
    }
    if (!clients_.google) {
        ShowOverlay(false);
        return;
    }
    configuration->useGameSignIn = false;
    configuration->requestIdToken = true;
    configuration->requestAuthCode = true;
    configuration->requestEmail = true;
    engine::Handle<SocialLogin> self(this);
    clients_.google->SignIn(*configuration, [self](std::optional<GoogleSignInClient::Account> account) {
        SocialLogin* s = self.Get();
        if (!s) return;
        if (!account) {
            s->ShowOverlay(false);
            return;
        }
        // Must be stored before Succeed, since GetID reads the id from it.
        s->googleUser = std::move(account);
        s->Succeed(LoginType::Google);
    });
}

// ---------------------------------------------------------------- Facebook

void SocialLogin::FacebookFlow() {
    FacebookClient* fb = clients_.facebook.get();
    if (!fb) {
        ShowOverlay(false);
        return;
    }
    if (fb->IsInitialized()) {
        FacebookInitialized();
        return;
    }
    engine::Handle<SocialLogin> self(this);
    fb->Init(
        [self] {
            if (SocialLogin* s = self.Get()) s->FacebookInitialized();
        },
        // The client's own screen covers the game: hold the game meanwhile.
        [](bool hidden) { engine::Time::SetTimeScale(hidden ? 0.0f : 1.0f); });
}

// Runs beside the sign-in: Succeed does not wait for it, so fbResult may still be empty when
// OnLoginSuccess is raised.
void SocialLogin::FacebookQueryProfile() {
    engine::Handle<SocialLogin> self(this);
    clients_.facebook->GraphGet("me?fields=email,name", [self](std::string result) {
        if (SocialLogin* s = self.Get()) s->fbResult = std::move(result);
    });
}

void SocialLogin::FacebookInitialized() {
    FacebookClient* fb = clients_.facebook.get();
    // Also reached from Init's completion, which does not itself tell whether the client became
    // usable.
    if (!fb->IsInitialized()) {
        ShowOverlay(false);
        return;
    }
    if (fb->IsLoggedIn()) {
        FacebookQueryProfile();
        Succeed(LoginType::Facebook);
        return;
    }
    engine::Handle<SocialLogin> self(this);
    fb->LogInWithReadPermissions({}, [self] {
        if (SocialLogin* s = self.Get()) s->FacebookLoggedIn();
    });
}

// The login callback carries no result, so the client is asked whether the player got in.
void SocialLogin::FacebookLoggedIn() {
    if (!clients_.facebook->IsLoggedIn()) {
        ShowOverlay(false);
        return;
    }
    FacebookQueryProfile();
    Succeed(LoginType::Facebook);
}

// ---------------------------------------------------------------- Twitter

void SocialLogin::TwitterFlow() {
    TwitterClient* tw = clients_.twitter.get();
    if (!tw || tw->consumerKey().empty() || tw->consumerSecret().empty()) {
        ShowOverlay(false);
        return;
    }
    if (!IsTwitterInit) {
        tw->Init();
        IsTwitterInit = true;
    }
    if (session) {
        Succeed(LoginType::Twitter);
        return;
    }
    engine::Handle<SocialLogin> self(this);
    tw->LogIn(
        [self](TwitterClient::Session signedIn) {
            SocialLogin* s = self.Get();
            if (!s) return;
            s->session = signedIn;
            s->Succeed(LoginType::Twitter);
        },
        [self](int errorCode) {
            SocialLogin* s = self.Get();
            if (!s) return;
            s->ShowOverlay(false);
            // Other errors end quietly with the overlay down. Code 0 still raises the event
            // without a LocalizingManager, then with an empty text.
            if (errorCode != 0) return;
            const LocalizingManager* texts = LocalizingManager::Instance;
            s->OnLoginFailed.Invoke(texts ? texts->GetText("트위터 설치 필요") : std::string());
        });
}

// ---------------------------------------------------------------- Game Center

void SocialLogin::GameCenterFlow() {
    GameCenterClient* gc = clients_.gameCenter.get();
    if (!gc) {
        ShowOverlay(false);
        return;
    }
    if (gc->IsAuthenticated()) {
        Succeed(LoginType::GameCenter);
        return;
    }
    engine::Handle<SocialLogin> self(this);
    gc->Authenticate([self](bool ok) {
        SocialLogin* s = self.Get();
        if (!s) return;
        if (ok)
            s->Succeed(LoginType::GameCenter);
        else
            s->ShowOverlay(false);
    });
}
