/*
 * Checks what the analytics logger and the push receiver leave behind in the events file, a text
 * file with one JSON object per line in the harness's data folder. The logger tests raise events,
 * parse the lines back and compare names, order and parameters, with special care that account ids
 * appear as hashes. The push tests run the receiver either without a service or with a fake one
 * that is moved into it, and follow the token and the on/off switch. Both the token and the switch
 * are reached through static calls and so do not depend on one receiver.
 */
#include "boot/AnalyticsLogger.h"
#include "boot/PushReceiver.h"
#include "engine/prefs/Prefs.h"
#include "engine/assets/Sha256.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <simdjson.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

// A file that does not exist gives an empty list: the stream fails to open and the loop ends at
// once.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Hex(std::string_view text) { return engine::Sha256::Hex(std::vector<uint8_t>(text.begin(), text.end())); }

// One line of the events file, parsed.
struct Line {
    std::string event, userId, property, value;
    // A list and not a map, so the order in which the parameters were written can be compared too.
    std::vector<std::pair<std::string, std::string>> params;  // integers as their digits
};

// Reads one line into plain strings. The get calls of simdjson return an error code that is zero
// on success, hence the negations; a key that is missing leaves its field empty. The views point
// into the parser's memory, so they are copied into the Line before the parser goes.
Line Parse(const std::string& text) {
    simdjson::dom::parser parser;
    simdjson::dom::element root = parser.parse(text);
    Line line;
    std::string_view s;
    if (!root["event"].get(s)) line.event = s;
    if (!root["user_id"].get(s)) line.userId = s;
    if (!root["user_property"].get(s)) line.property = s;
    if (!root["value"].get(s)) line.value = s;
    simdjson::dom::object params;
    if (!root["params"].get(params))
        for (auto [key, value] : params) {
            int64_t n = 0;
            // A string is tried first, then an integer. A value of another kind, such as a
            // fraction, is left out, so the comparison of the parameters would fail on it.
            if (!value.get(s))
                line.params.emplace_back(key, s);
            else if (!value.get(n))
                line.params.emplace_back(key, std::to_string(n));
        }
    return line;
}

class AnalyticsTest : public ::testing::Test {
protected:
    std::filesystem::path EventsPath() const { return h.dataFolder() / EventsFile::kFileName; }
    std::vector<Line> Events() const {
        std::vector<Line> out;
        for (const std::string& l : Lines(EventsPath())) out.push_back(Parse(l));
        return out;
    }
    AnalyticsLogger& Logger() {
        AnalyticsLogger& logger = AnalyticsLogger::Instance();
        return logger;
    }

    engine::testing::Harness h;
};

// Plays a first start in the order the app would call it. The fifteen lines are the start (0), the
// registration (1), the user id with five properties (2 to 7), the login (8), and again the id
// with five properties (9 to 14).
TEST_F(AnalyticsTest, AFirstGuestStartWritesStartSignUpAndLoginWithTheHashedId) {
    const std::string userId = "7f3c9a-guest-credential";
    AnalyticsLogger& logger = Logger();
    logger.EventAppStart();
    logger.EventRegistered(userId, "0");
    logger.InitUserProperty(userId);
    logger.EventLogin(userId, "0");
    logger.UpdateUserProperty(userId, 12);

    // Searches the raw text instead of the parsed lines, so the id would be found in a field that
    // Parse does not read as well.
    const std::string raw = [&] {
        std::ifstream in(EventsPath());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    EXPECT_EQ(raw.find(userId), std::string::npos) << "the credential itself is never sent";

    const std::vector<Line> events = Events();
    ASSERT_EQ(events.size(), 15u);
    const std::regex date(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})");
    EXPECT_EQ(events[0].event, "AppStart");
    ASSERT_EQ(events[0].params.size(), 1u);
    EXPECT_EQ(events[0].params[0].first, "Date");
    EXPECT_TRUE(std::regex_match(events[0].params[0].second, date)) << events[0].params[0].second;

    EXPECT_EQ(events[1].event, "Registered");
    ASSERT_EQ(events[1].params.size(), 2u);
    EXPECT_EQ(events[1].params[0], (std::pair<std::string, std::string>{"SignUpMethod", "0"}));
    EXPECT_EQ(events[1].params[1].first, "Date");

    EXPECT_EQ(events[2].userId, Hex(userId));
    const std::vector<std::string> properties = {"Device", "OS", "OSVersion", "AppVersion", "UserLevel"};
    for (std::size_t i = 0; i < properties.size(); ++i) EXPECT_EQ(events[3 + i].property, properties[i]);
    EXPECT_EQ(events[7].value, "1") << "a new account starts at level 1";
    EXPECT_EQ(events[4].value, engine::Application::platform());

    EXPECT_EQ(events[8].event, "Login");
    EXPECT_EQ(events[8].params[0], (std::pair<std::string, std::string>{"SignUpMethod", "0"}));
    EXPECT_EQ(events[9].userId, Hex(userId));
    EXPECT_EQ(events[14].property, "UserLevel");
    EXPECT_EQ(events[14].value, "12");
}

TEST_F(AnalyticsTest, ASocialIdTravelsHashedBehindItsServicePrefix) {
    Logger().EventLogin("u1", "go10987654321");
    Logger().EventLogin("u1", "");
    const std::vector<Line> events = Events();
    ASSERT_EQ(events.size(), 2u);
    // The two-letter prefix stays readable in front, and the hash is taken over the whole id with
    // the prefix included.
    EXPECT_EQ(events[0].params[0].second, "go" + Hex("go10987654321"));
    EXPECT_EQ(events[1].params[0].second, "") << "a guest's later logins send the empty id";
    // Looks for the digits alone, because the prefix is allowed to appear.
    for (const std::string& line : Lines(EventsPath())) EXPECT_EQ(line.find("10987654321"), std::string::npos);
}

TEST_F(AnalyticsTest, StageEventsCarryTheirParametersInOrder) {
    Logger().EventStageDeployTime("st0004", 12.5);
    Logger().EventUseCharacterArmory("ch0001", 30, "ar0007", 4);
    Logger().EventStageClearTime("st0004", 90);
    Logger().EventStageClear("st0004");
    Logger().EventStageFailed("st0005");
    Logger().EventStageDraw("st0006");
    const std::vector<Line> events = Events();
    ASSERT_EQ(events.size(), 6u);
    using P = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(events[0].event, "StageDeployTime");
    // The duration of 12.5 comes back from Parse, so it was written as a string: a JSON fraction
    // would have been dropped.
    EXPECT_EQ(events[0].params, (P{{"Stage", "st0004"}, {"Duration", "12.5"}}));
    EXPECT_EQ(events[1].event, "Character_Armory");
    EXPECT_EQ(events[1].params,
              (P{{"Character", "ch0001"}, {"Character_Level", "30"}, {"Armory", "ar0007"}, {"Armory_Level", "4"}}));
    // Parse turns integers into text, which makes 30 and "30" look alike, so the raw line is
    // needed to tell them apart.
    EXPECT_NE(Lines(EventsPath())[1].find(R"("Character_Level":30)"), std::string::npos) << "levels are integers";
    EXPECT_EQ(events[2].params, (P{{"Stage", "st0004"}, {"Duration", "90"}}));
    EXPECT_EQ(events[3].event, "StageClear");
    EXPECT_EQ(events[4].event, "StageFailed");
    EXPECT_EQ(events[5].event, "StageDraw");
    EXPECT_EQ(events[5].params[0], (std::pair<std::string, std::string>{"Stage", "st0006"}));
}

TEST_F(AnalyticsTest, TheLoggerIsMadeOnFirstUseAndAgainAfterItsObjectIsGone) {
    AnalyticsLogger* first = &AnalyticsLogger::Instance();
    EXPECT_EQ(&AnalyticsLogger::Instance(), first);
    EXPECT_NE(engine::GameObject::Find("AnalyticsLogger"), nullptr);
    engine::Destroy(first->gameObject());
    // The object is gone after this frame, and the old pointer with it. The test then checks that
    // an event is written and does not compare addresses, since a new logger could be given the
    // same one.
    h.Step();
    AnalyticsLogger::Instance().EventAppStart();
    EXPECT_EQ(Events().size(), 1u);
}

// Stands in for the platform's push service and calls back within the same call, so a test need
// not wait for it. It keeps the token handler for the test to fire and records each switch it is
// given. Messages are ignored, as no test here sends one.
class FakePush final : public PushService {
public:
    PushDependencyStatus status = PushDependencyStatus::Available;
    std::function<void(const std::string&)> token;
    bool appMade = false;
    void CheckAndFixDependencies(std::function<void(PushDependencyStatus)> done) override { done(status); }
    void EnsureDefaultApp() override { appMade = true; }
    void SubscribeTokenReceived(std::function<void(const std::string&)> handler) override { token = std::move(handler); }
    void SubscribeMessageReceived(std::function<void(const PushMessage&)>) override {}
    void SetEnabled(bool enabled) override { switches.push_back(enabled); }
    std::vector<bool> switches;
};

class PushTest : public ::testing::Test {
protected:
    // The token is static and outlives receiver and harness, so one delivered in an earlier test
    // would still be there.
    void SetUp() override { PushReceiver::ClearTokenForTests(); }
    engine::testing::Harness h;
};

TEST_F(PushTest, ThisMachineHasNoPushServiceSoNoTokenArrives) {
    engine::GameObject::Create("PushReceiver")->AddComponent<PushReceiver>();
    h.StepFrames(3);
    EXPECT_FALSE(PushReceiver::Token().has_value());
    EXPECT_EQ(PushReceiver::TokenOrEmpty(), "");
    // The switch is reported before the result of the dependency check. The whole file is
    // compared, so an extra line would fail the test as well.
    const auto lines = Lines(h.dataFolder() / EventsFile::kFileName);
    EXPECT_EQ(lines, (std::vector<std::string>{R"({"service":"push","enabled":true})",
                                               R"({"service":"push","dependencies":"unavailable"})"}));
}

TEST_F(PushTest, AnAvailableServiceDeliversTokensAndALaterOneReplacesTheFirst) {
    auto service = std::make_unique<FakePush>();
    // Ownership moves into the receiver below; this pointer is for looking on and is valid as long
    // as the receiver keeps its service.
    FakePush* push = service.get();
    engine::GameObject::Create("PushReceiver")->AddComponent<PushReceiver>(std::move(service));
    h.Step();
    EXPECT_TRUE(push->appMade);
    // Proves that the receiver subscribed; calling an empty std::function in the next line would
    // throw.
    ASSERT_TRUE(push->token);
    push->token("first");
    EXPECT_EQ(PushReceiver::Token(), "first");
    push->token("second");
    EXPECT_EQ(PushReceiver::TokenOrEmpty(), "second");
}

TEST_F(PushTest, ThePushSwitchIsStoredAndHandedToTheServiceNowAndAtTheNextStart) {
    auto service = std::make_unique<FakePush>();
    FakePush* push = service.get();
    engine::GameObject* go = engine::GameObject::Create("PushReceiver");
    go->AddComponent<PushReceiver>(std::move(service));
    h.Step();
    EXPECT_EQ(push->switches, std::vector<bool>{true}) << "on by default";

    PushReceiver::SetPushEnabled(false);
    // The fallback of 1 is the opposite of what is expected, so a 0 can come only from a stored
    // value.
    EXPECT_EQ(engine::Prefs::GetInt(PushReceiver::kPushPreference, 1), 0);
    EXPECT_FALSE(PushReceiver::PushEnabled());
    // No frame has passed since the call, so the choice reaches the running service at once.
    EXPECT_EQ(push->switches, (std::vector<bool>{true, false}));

    // Ends the first receiver before the next one starts, as a restart of the app would. The first
    // fake belonged to it and is not read after this.
    engine::Destroy(go);
    h.Step();
    auto next = std::make_unique<FakePush>();
    FakePush* later = next.get();
    engine::GameObject::Create("PushReceiver")->AddComponent<PushReceiver>(std::move(next));
    h.Step();
    // The list holds a single entry, so the new service was not switched on by default first and
    // then off again.
    EXPECT_EQ(later->switches, std::vector<bool>{false}) << "the stored choice reaches the next service";
    PushReceiver::SetPushEnabled(true);
    EXPECT_EQ(later->switches, (std::vector<bool>{false, true}));
}

}  // namespace
