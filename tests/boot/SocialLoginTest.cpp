/*
 * Drives SocialLogin through its sign-in and sign-out paths with scripted provider clients in
 * place of the real ones. The fakes call their callbacks before returning, so a test can check
 * results straight after Login without stepping frames. Each fake's ownership moves into the
 * component while the test keeps a bare pointer for changing its answers and reading its counts.
 * The fixture records the overlay, success and failure reports in three vectors, and their
 * contents and order are what the tests compare. Later tests build the clients from settings
 * instead, through LocalSocialClients.
 */
#include "boot/LocalSocialClients.h"
#include "boot/LocalizingManager.h"
#include "boot/SocialLogin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/settings/Settings.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Define::LoginType;

// A Google client that counts its sign-ins and answers as told.
class CountingGoogle final : public GoogleSignInClient {
public:
    int signIns = 0;
    int signOuts = 0;
    // Left empty, this is a sign-in that the player cancelled; a held account is a successful one.
    std::optional<Account> answer;
    Options lastOptions;
    void SignIn(const Options& options, std::function<void(std::optional<Account>)> done) override {
        ++signIns;
        // Copied before done runs, since the callback is called from inside this method.
        lastOptions = options;
        done(answer);
    }
    void SignOut() override { ++signOuts; }
};

// Its callbacks carry no result: done is called the same way whether the step worked or not. The
// caller has to read IsInitialized, IsLoggedIn and AccessTokenUserId afterwards, and initOk and
// loginOk decide what those report.
class ScriptedFacebook final : public FacebookClient {
public:
    bool initOk = true;
    bool loginOk = true;
    bool initialized = false;
    bool loggedIn = false;
    std::vector<std::string> queries;
    int logOuts = 0;
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> done, std::function<void(bool)> onHide) override {
        // The state is settled before done is called, so code in the callback already sees the
        // outcome.
        initialized = initOk;
        onHide(true);  // its screen came up during the initialisation
        // Sampled between the two onHide calls, the one moment when the game should be paused.
        // Reading the scale after Init would show the restored value instead.
        hiddenScale = engine::Time::timeScale();
        onHide(false);
        done();
    }
    bool IsLoggedIn() const override { return loggedIn; }
    std::string AccessTokenUserId() const override { return loggedIn ? "555" : ""; }
    void LogInWithReadPermissions(const std::vector<std::string>&, std::function<void()> done) override {
        loggedIn = loginOk;
        done();
    }
    void GraphGet(const std::string& query, std::function<void(std::string)> done) override {
        queries.push_back(query);
        done(R"({"name":"x"})");
    }
    void LogOut() override {
        ++logOuts;
        loggedIn = false;
    }
    // Starts at a value no pause produces, so a test expecting 0 also proves that Init ran.
    float hiddenScale = -1;
};

class ScriptedTwitter final : public TwitterClient {
public:
    std::string key = "k";
    std::string secret = "s";
    // The code handed to the fail callback; empty means that the login succeeds.
    std::optional<int> failure;
    int inits = 0;
    int logIns = 0;
    int logOuts = 0;
    std::string consumerKey() const override { return key; }
    std::string consumerSecret() const override { return secret; }
    void Init() override { ++inits; }
    void LogIn(std::function<void(Session)> success, std::function<void(int)> fail) override {
        ++logIns;
        // Asks whether a code is held, not whether it is nonzero. A failure of 0 therefore still
        // takes the fail branch, which the missing-app test depends on.
        if (failure)
            fail(*failure);
        else
            success(Session{9876543210LL, "t"});
    }
    void LogOut() override { ++logOuts; }
};

class SocialLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One row of the text table: the key first, then its texts by language. The missing-app
        // failure is expected to come out as the third cell, so the table has to be in place
        // before such a login.
        auto sheet = std::make_shared<const LocalNomal>(std::vector<LocalNomal::Sheet>{
            {"Text", {{"트위터 설치 필요", "インストールしてください", "설치해 주세요", ""}}}});
        engine::GameObject::Create("LocalizingManager")->AddComponent<LocalizingManager>(sheet);
    }

    SocialLogin* Make(SocialClients clients) {
        auto* social = engine::GameObject::Create("SocialLogin")->AddComponent<SocialLogin>(std::move(clients));
        // Listeners are attached once the component exists, so anything it reports while being
        // added is not recorded.
        Watch(social);
        return social;
    }
    SocialLogin* MakeFromSettings(const engine::Settings& settings) {
        return Make(LocalSocialClients::FromSettings(settings));
    }
    void Watch(SocialLogin* social) {
        // One finished login is expected to leave a true and then a false here, whatever its
        // outcome.
        social->overlay = [this](bool shown) { overlays.push_back(shown); };
        social->OnLoginSuccess.AddListener([this](LoginType type, const std::string& id) {
            successes.emplace_back(type, id);
        });
        social->OnLoginFailed.AddListener([this](const std::string& text) { failures.push_back(text); });
    }

    std::vector<bool> overlays;
    std::vector<std::pair<LoginType, std::string>> successes;
    std::vector<std::string> failures;
    // Declared last and so destroyed first: a callback raised while the harness goes down still
    // finds the vectors above alive.
    engine::testing::Harness h;
};

// The second press must report success again without reaching the client. The reported id is the
// provider's prefix joined to the account id: "go" and "1234" give "go1234".
TEST_F(SocialLoginTest, GoogleSignsInOnceAndASecondPressAnswersFromTheHeldAccount) {
    auto google = std::make_unique<CountingGoogle>();
    CountingGoogle* g = google.get();
    g->answer = GoogleSignInClient::Account{"1234", "token", "code", "a@b"};
    SocialClients clients;
    clients.google = std::move(google);
    SocialLogin* social = Make(std::move(clients));
    // Set after the component was made, so the check on lastOptions also shows that the id is read
    // at login time.
    social->webClientId = "web-client";

    social->Login(LoginType::Google);
    social->Login(LoginType::Google);
    EXPECT_EQ(g->signIns, 1);
    EXPECT_EQ(successes, (std::vector<std::pair<LoginType, std::string>>{{LoginType::Google, "go1234"},
                                                                        {LoginType::Google, "go1234"}}));
    // The press answered from the held account still shows and hides the overlay.
    EXPECT_EQ(overlays, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(g->lastOptions.webClientId, "web-client");
    EXPECT_TRUE(g->lastOptions.requestIdToken && g->lastOptions.requestAuthCode && g->lastOptions.requestEmail);
    EXPECT_FALSE(g->lastOptions.useGameSignIn);
    EXPECT_TRUE(social->IsGoogleInit() && social->IsGoogleLogged());

    social->Logout();
    EXPECT_EQ(g->signOuts, 1);
    EXPECT_EQ(social->GetID(LoginType::Google), "go1234") << "kept until the restart";
}

// Google answers with no account, because the fake's answer is never set. Facebook initialises but
// stays logged out. Neither may raise a success or a failure, yet the overlay has to be taken down
// both times.
TEST_F(SocialLoginTest, ACancelledSignInEndsSilently) {
    auto google = std::make_unique<CountingGoogle>();
    auto facebook = std::make_unique<ScriptedFacebook>();
    facebook->loginOk = false;
    SocialClients clients;
    clients.google = std::move(google);
    clients.facebook = std::move(facebook);
    SocialLogin* social = Make(std::move(clients));
    social->Login(LoginType::Google);
    social->Login(LoginType::Facebook);
    EXPECT_TRUE(successes.empty());
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(overlays, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(social->GetID(LoginType::Facebook), std::nullopt);
}

// Follows one press through initialisation, login, success report and profile query. The answer to
// the query is kept as raw text in fbResult.
TEST_F(SocialLoginTest, FacebookInitialisesLogsInAndAsksForTheProfile) {
    auto facebook = std::make_unique<ScriptedFacebook>();
    ScriptedFacebook* fb = facebook.get();
    SocialClients clients;
    clients.facebook = std::move(facebook);
    SocialLogin* social = Make(std::move(clients));
    social->Login(LoginType::Facebook);
    EXPECT_EQ(successes, (std::vector<std::pair<LoginType, std::string>>{{LoginType::Facebook, "fa555"}}));
    EXPECT_EQ(fb->queries, (std::vector<std::string>{"me?fields=email,name"}));
    EXPECT_EQ(social->fbResult, R"({"name":"x"})");
    EXPECT_EQ(fb->hiddenScale, 0.0f) << "the game holds while the client's screen covers it";
    // The second onHide call has to bring the time scale back, or the game would stay frozen after
    // the login.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // Already logged in: the profile query again, no new login.
    social->Login(LoginType::Facebook);
    EXPECT_EQ(successes.size(), 2u);
    EXPECT_EQ(fb->queries.size(), 2u);
    social->Logout();
    EXPECT_EQ(fb->logOuts, 1);
}

// Separates two kinds of failure by code: 7 ends without a word, while 0 gives the localised text
// from the fixture's table. Both take the overlay down.
TEST_F(SocialLoginTest, TwitterReportsAMissingAppAndIsSilentOnOtherFailures) {
    auto twitter = std::make_unique<ScriptedTwitter>();
    ScriptedTwitter* tw = twitter.get();
    tw->failure = 7;
    SocialClients clients;
    clients.twitter = std::move(twitter);
    SocialLogin* social = Make(std::move(clients));
    EXPECT_EQ(tw->inits, 1) << "the client's own start-up step runs when the object is made";

    social->Login(LoginType::Twitter);
    EXPECT_TRUE(failures.empty());
    tw->failure = 0;
    social->Login(LoginType::Twitter);
    EXPECT_EQ(failures, (std::vector<std::string>{"설치해 주세요"}));
    EXPECT_EQ(overlays, (std::vector<bool>{true, false, true, false}));

    tw->failure.reset();
    social->Login(LoginType::Twitter);
    // This id does not fit in 32 bits, so a narrower type on the way to the text would change its
    // digits.
    EXPECT_EQ(successes, (std::vector<std::pair<LoginType, std::string>>{{LoginType::Twitter, "tw9876543210"}}));
    EXPECT_TRUE(social->IsTwitterLoged());
    social->Login(LoginType::Twitter);
    // Four presses in all: code 7, code 0 and the success each reach the client, which makes
    // three.
    EXPECT_EQ(tw->logIns, 3) << "the held session answers the fourth press";
    EXPECT_EQ(tw->inits, 2) << "started once more on the first sign-in of the run";
}

// The key is still set, so one blank half of the pair is enough to stop the login before LogIn.
TEST_F(SocialLoginTest, TwitterWithoutItsConsumerSettingsEndsBeforeAskingTheClient) {
    auto twitter = std::make_unique<ScriptedTwitter>();
    ScriptedTwitter* tw = twitter.get();
    tw->secret.clear();
    SocialClients clients;
    clients.twitter = std::move(twitter);
    SocialLogin* social = Make(std::move(clients));
    social->Login(LoginType::Twitter);
    EXPECT_EQ(tw->logIns, 0);
    EXPECT_TRUE(successes.empty() && failures.empty());
    EXPECT_EQ(overlays, (std::vector<bool>{true, false}));
}

// Accounts come from settings and get each provider's prefix. Google's "g-77" is kept whole and
// becomes "gog-77", while Game Center's "G:1234" loses its "G:" and becomes "ga1234".
TEST_F(SocialLoginTest, TheStandInsSignInToTheConfiguredAccounts) {
    engine::Settings settings;
    settings.Set(std::string(LocalSocialClients::kGoogleAccount), "g-77");
    settings.Set(std::string(LocalSocialClients::kFacebookAccount), "f-88");
    settings.Set(std::string(LocalSocialClients::kTwitterAccount), "99");
    settings.Set(std::string(LocalSocialClients::kTwitterConsumerKey), "ck");
    settings.Set(std::string(LocalSocialClients::kTwitterConsumerSecret), "cs");
    settings.Set(std::string(LocalSocialClients::kGameCenterAccount), "G:1234");
    SocialLogin* social = MakeFromSettings(settings);
    for (LoginType type : {LoginType::Google, LoginType::Facebook, LoginType::Twitter, LoginType::GameCenter})
        social->Login(type);
    EXPECT_EQ(successes, (std::vector<std::pair<LoginType, std::string>>{{LoginType::Google, "gog-77"},
                                                                        {LoginType::Facebook, "faf-88"},
                                                                        {LoginType::Twitter, "tw99"},
                                                                        {LoginType::GameCenter, "ga1234"}}));
    social->Login(LoginType::Guest);
    EXPECT_EQ(successes.size(), 4u);
    // Five logins at two reports each. Guest is the fifth: it opens and closes the overlay but
    // adds no success.
    EXPECT_EQ(overlays.size(), 10u);
    EXPECT_FALSE(overlays.back());
}

TEST_F(SocialLoginTest, WithoutConfiguredAccountsTheStandInsReportNotAvailable) {
    engine::Settings settings;
    // The consumer pair is given so that Twitter gets past its settings check and fails on the
    // absent account instead.
    settings.Set(std::string(LocalSocialClients::kTwitterConsumerKey), "ck");
    settings.Set(std::string(LocalSocialClients::kTwitterConsumerSecret), "cs");
    SocialLogin* social = MakeFromSettings(settings);
    for (LoginType type : {LoginType::Google, LoginType::Facebook, LoginType::Twitter, LoginType::GameCenter})
        social->Login(type);
    EXPECT_TRUE(successes.empty());
    // Twitter's "not available" is the missing application, which the player is told about.
    EXPECT_EQ(failures, (std::vector<std::string>{"설치해 주세요"}));
    EXPECT_EQ(overlays, (std::vector<bool>{true, false, true, false, true, false, true, false}));
    for (LoginType type : {LoginType::Google, LoginType::Facebook, LoginType::Twitter, LoginType::GameCenter})
        EXPECT_EQ(social->GetID(type), std::nullopt);
}

// All three values share the marker "secret-", so one search per log line covers them all. Every
// provider is tried, then a logout, with the log at Debug so that the detailed lines are caught
// too.
TEST_F(SocialLoginTest, ProviderSecretsNeverReachTheLog) {
    std::vector<std::string> lines;
    engine::Log::SetLevel(engine::LogLevel::Debug);
    // The line arrives as a view, so it is copied into a string before being kept.
    engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    engine::Settings::Global().Set(std::string(LocalSocialClients::kGoogleWebClientId), "secret-web-client-id");
    engine::Settings::Global().Set(std::string(LocalSocialClients::kTwitterConsumerKey), "secret-consumer-key");
    engine::Settings::Global().Set(std::string(LocalSocialClients::kTwitterConsumerSecret), "secret-consumer-secret");
    // Built without clients and without Make, so that the component takes its values from the
    // global settings filled above.
    auto* social = engine::GameObject::Create("SocialLogin")->AddComponent<SocialLogin>();
    EXPECT_EQ(social->webClientId, "secret-web-client-id");
    for (LoginType type : {LoginType::Google, LoginType::Facebook, LoginType::Twitter, LoginType::GameCenter})
        social->Login(type);
    social->Logout();
    // The sink refers to the local vector, so it is removed before that vector goes out of scope.
    // The level is global as well and is set back for later tests.
    engine::Log::SetSink({});
    engine::Log::SetLevel(engine::LogLevel::Info);
    // Without this check the search below would pass on an empty log.
    EXPECT_FALSE(lines.empty()) << "the stand-ins say why they cannot sign in";
    for (const std::string& line : lines) EXPECT_EQ(line.find("secret-"), std::string::npos) << line;
}

}  // namespace
