#pragma once
// The client libraries of the sign-in services, as SocialLogin drives them. Completions may come
// later than the call; they come on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GoogleSignInClient {
public:
    struct Options {
        std::string webClientId;
        bool useGameSignIn = false;
        bool requestIdToken = false;
        bool requestAuthCode = false;
        bool requestEmail = false;
    };
    struct Account {
        std::string userId;
        std::string idToken;
        std::string authCode;
        std::string email;
    };

    virtual ~GoogleSignInClient() = default;
    // None when the sign-in failed or the player cancelled it.
    virtual void SignIn(const Options& options, std::function<void(std::optional<Account>)> done) = 0;
    virtual void SignOut() = 0;
};

class FacebookClient {
public:
    virtual ~FacebookClient() = default;
    virtual bool IsInitialized() const = 0;
    // onHideUnity(true) while the client's own screen covers the game, false when it is gone.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity) = 0;
    virtual bool IsLoggedIn() const = 0;
    // The user id of the current access token; empty when not logged in.
    virtual std::string AccessTokenUserId() const = 0;
    // Ends when the player is logged in, cancelled or it failed; IsLoggedIn tells which.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> done) = 0;
    virtual void GraphGet(const std::string& query, std::function<void(std::string)> done) = 0;
    virtual void LogOut() = 0;
};

class TwitterClient {
public:
    struct Session {
        int64_t userId = 0;
        std::string userName;
    };

    virtual ~TwitterClient() = default;
    // The client's own settings; the sign-in needs both.
    virtual std::string consumerKey() const = 0;
    virtual std::string consumerSecret() const = 0;
    virtual void Init() = 0;
    // Error code 0: the service's application is not on the device.
    virtual void LogIn(std::function<void(Session)> success, std::function<void(int errorCode)> failure) = 0;
    virtual void LogOut() = 0;
};

class GameCenterClient {
public:
    virtual ~GameCenterClient() = default;
    virtual bool IsAuthenticated() const = 0;
    // The local player's id, such as "G:1234".
    virtual std::string PlayerId() const = 0;
    virtual void Authenticate(std::function<void(bool)> done) = 0;
};

struct SocialClients {
    std::unique_ptr<GoogleSignInClient> google;
    std::unique_ptr<FacebookClient> facebook;
    std::unique_ptr<TwitterClient> twitter;
    std::unique_ptr<GameCenterClient> gameCenter;
};
