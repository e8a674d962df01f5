#include "boot/LocalSocialClients.h"

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"

#include <charconv>

namespace {

class LocalGoogle final : public GoogleSignInClient {
public:
    explicit LocalGoogle(std::string account) : account_(std::move(account)) {}

    void SignIn(const Options& options, std::function<void(std::optional<Account>)> done) override {
        if (account_.empty()) {
            engine::Log::Info("Google sign-in is not available here (no {})", LocalSocialClients::kGoogleAccount);
            done(std::nullopt);
            return;
        }
        Account account{account_, {}, {}, {}};
        if (options.requestIdToken) account.idToken = "local-id-token";
        if (options.requestAuthCode) account.authCode = "local-auth-code";
        if (options.requestEmail) account.email = account_ + "@localhost";
        done(std::move(account));
    }
    void SignOut() override {}

private:
    std::string account_;
};

class LocalFacebook final : public FacebookClient {
public:
    explicit LocalFacebook(std::string account) : account_(std::move(account)) {}

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)>) override {
        initialized_ = !account_.empty();
        if (!initialized_)
            engine::Log::Info("Facebook sign-in is not available here (no {})", LocalSocialClients::kFacebookAccount);
        if (onInitComplete) onInitComplete();
    }
    bool IsLoggedIn() const override { return loggedIn_; }
    std::string AccessTokenUserId() const override { return loggedIn_ ? account_ : std::string(); }
    void LogInWithReadPermissions(const std::vector<std::string>&, std::function<void()> done) override {
        loggedIn_ = initialized_;
        if (done) done();
    }
    void GraphGet(const std::string&, std::function<void(std::string)> done) override {
        if (done) done(loggedIn_ ? R"({"id":")" + account_ + R"(","name":"local"})" : std::string("{}"));
    }
    void LogOut() override { loggedIn_ = false; }

private:
    std::string account_;
    bool initialized_ = false;
    bool loggedIn_ = false;
};

class LocalTwitter final : public TwitterClient {
public:
    LocalTwitter(std::string account, std::string key, std::string secret)
        : account_(std::move(account)), key_(std::move(key)), secret_(std::move(secret)) {}

    std::string consumerKey() const override { return key_; }
    std::string consumerSecret() const override { return secret_; }
    void Init() override {}
    void LogIn(std::function<void(Session)> success, std::function<void(int)> failure) override {
        int64_t id = 0;
        const char* end = account_.data() + account_.size();
        const bool number = !account_.empty() && std::from_chars(account_.data(), end, id).ptr == end;
        if (!number) {
            engine::Log::Info("Twitter sign-in is not available here (no numeric {})", LocalSocialClients::kTwitterAccount);
            if (failure) failure(0);
            return;
        }
        if (success) success(Session{id, "local"});
    }
    void LogOut() override {}

private:
    std::string account_;
    std::string key_;
    std::string secret_;
};

class LocalGameCenter final : public GameCenterClient {
public:
    explicit LocalGameCenter(std::string account) : account_(std::move(account)) {}

    bool IsAuthenticated() const override { return authenticated_; }
    std::string PlayerId() const override { return authenticated_ ? account_ : std::string(); }
    void Authenticate(std::function<void(bool)> done) override {
        authenticated_ = !account_.empty();
        if (!authenticated_)
            engine::Log::Info("Game Center is not available here (no {})", LocalSocialClients::kGameCenterAccount);
        if (done) done(authenticated_);
    }

private:
    std::string account_;
    bool authenticated_ = false;
};

}  // namespace

SocialClients LocalSocialClients::FromSettings(const engine::Settings& settings) {
    SocialClients clients;
    clients.google = std::make_unique<LocalGoogle>(settings.GetString(kGoogleAccount));
    clients.facebook = std::make_unique<LocalFacebook>(settings.GetString(kFacebookAccount));
    clients.twitter = std::make_unique<LocalTwitter>(settings.GetString(kTwitterAccount),
                                                     settings.GetString(kTwitterConsumerKey),
                                                     settings.GetString(kTwitterConsumerSecret));
    clients.gameCenter = std::make_unique<LocalGameCenter>(settings.GetString(kGameCenterAccount));
    return clients;
}
