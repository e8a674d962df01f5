#pragma once
// The one object that talks to the sign-in services (Google, Facebook, Twitter, Game Center). A
// completed sign-in raises OnLoginSuccess with its kind and the social id, the service's user id
// behind a two-letter prefix ("go", "fa", "tw", "ga"); nothing is sent to the game server here.
#include "boot/LoginType.h"
#include "boot/SocialClients.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Event.h"

#include <functional>
#include <optional>
#include <string>

class SocialLogin : public engine::Behaviour {
public:
    static inline SocialLogin* Instance = nullptr;

    // The local stand-ins, configured by engine::Settings::Global().
    SocialLogin();
    explicit SocialLogin(SocialClients clients);

    engine::Event<Define::LoginType, std::string> OnLoginSuccess;
    // With a text to show to the player.
    engine::Event<std::string> OnLoginFailed;

    // The request-wait overlay: shown when a sign-in starts, hidden when its flow ends.
    std::function<void(bool)> overlay;

    // The id under which the game is registered with Google; a setting, never logged.
    std::string webClientId;
    std::optional<GoogleSignInClient::Options> configuration;
    std::optional<GoogleSignInClient::Account> googleUser;
    bool IsTwitterInit = false;
    std::optional<TwitterClient::Session> session;
    std::string fbResult;

    // Starts the flow of the kind; the outcome comes through the events.
    void Login(Define::LoginType type);
    // Null when that service has no signed-in player.
    std::optional<std::string> GetID(Define::LoginType type) const;
    bool IsTwitterLoged() const { return session.has_value(); }
    bool IsGoogleInit() const { return configuration.has_value(); }
    bool IsGoogleLogged() const { return googleUser.has_value(); }
    // Signs out of every service with a signed-in player; the held account and session stay
    // until the restart that follows.
    void Logout();

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowOverlay(bool shown);
    void Succeed(Define::LoginType type);
    void GoogleFlow();
    void FacebookFlow();
    void FacebookInitialized();
    void FacebookLoggedIn();
    void FacebookQueryProfile();
    void TwitterFlow();
    void GameCenterFlow();

    SocialClients clients_;
};
