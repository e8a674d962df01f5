// The game's settings checked against the list of what it reads: what main refuses with status 2.
#include "app/SettingRules.h"
#include "net/ServerConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// One row of the table below: a settings text and the outcome expected from checking it. The key
// doubles as the verdict, so a row with nullptr must pass and any other row must be refused.
struct Case {
    const char* toml;
    const char* key;  // the key the one-line error names; nullptr: accepted
};

TEST(SettingRules, EveryBadSettingIsOneLineNamingItsKey) {
    const std::vector<Case> cases = {
        // What ./run, the tests and the README's example give.
        {"[server]\ntype = 0\ndev_url = \"http://127.0.0.1:4242/\"\ndev_notice_url = \"http://127.0.0.1:4242/files/notice/\"", nullptr},
        {"[server]\ntype = 2\nlive_url = \"https://api.example.com/\"\n[assets]\nvideo_url = \"https://cdn.example.com/video/\"", nullptr},
        {"[server]\nno_progress_seconds = 30\ndebug_log = false\n[app]\nstore_url = \"https://store.example.com/app?id=1\"", nullptr},
        {"[server]\nno_progress_seconds = 5", nullptr},
        {"[social.google]\naccount = \"a@example.com\"\n[device]\nlocale = \"ja_JP\"", nullptr},
        // A silent server would hang the client for ever without the timeout.
        {"[server]\nno_progress_seconds = 0", "server.no_progress_seconds"},
        {"[server]\nno_progress_seconds = -1", "server.no_progress_seconds"},
        {"[server]\nno_progress_seconds = 0.5", "server.no_progress_seconds"},
        {"[server]\nno_progress_seconds = \"soon\"", "server.no_progress_seconds"},
        // Misspellings are not taken in silence.
        {"[server]\nno_progres_seconds = 30", "server.no_progres_seconds"},
        {"[sever]\ntype = 0", "sever.type"},
        {"[server]\ntype = \"live\"", "server.type"},
        {"[server]\ntype = 7", "server.type"},
        {"[server]\ntype = 1.5", "server.type"},
        {"[server]\ndebug_log = \"yes\"", "server.debug_log"},
        // Addresses.
        {"[server]\nlive_url = \"api.example.com/\"", "server.live_url"},
        {"[server]\nlive_url = \"ftp://api.example.com/\"", "server.live_url"},
        {"[server]\nlive_url = \"https://api.example.com\"", "server.live_url"},
        {"[server]\nlive_url = \"https:///\"", "server.live_url"},
        {"[server]\nlive_url = \"https://user@evil.example/\"", "server.live_url"},
        {"[server]\ntest_shop_url = \"http://127.0.0.1:8080/files /shop/\"", "server.test_shop_url"},
        {"[assets]\nvideo_url = \"not a url/\"", "assets.video_url"},
        {"[app]\nstore_url = \"javascript:alert(1)\"", "app.store_url"},
        {"[app]\ndata_dir = \"\"", "app.data_dir"},
    };
    for (const Case& c : cases) {
        // Adds the row's text to the message of any failure in this pass, since all rows share the
        // same assertions.
        SCOPED_TRACE(c.toml);
        engine::Settings s;
        std::string error;
        // Even the refused rows have to parse: "no_progress_seconds = 0" is valid TOML, so its
        // refusal must come from Check and not from the parser. A text that fails to load ends the
        // whole test, later rows included.
        ASSERT_TRUE(s.LoadText(c.toml, &error)) << error;
        const bool ok = s.Check(app::SettingRules(), &error);
        if (!c.key) {
            EXPECT_TRUE(ok) << error;
            // An accepted row has no error to inspect, and the assertion below would fail on it.
            continue;
        }
        ASSERT_FALSE(ok);
        // The key is matched anywhere in the message. A misspelled one is expected as it was
        // written, such as "server.no_progres_seconds", not as the setting it resembles.
        EXPECT_NE(error.find(c.key), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_LT(error.size(), 200u) << error;
    }
}

TEST(SettingRules, FlagsAreCheckedLikeTheFile) {
    engine::Settings s;
    // Override takes key and value in one string. The same 0 is refused in the table above when it
    // comes from a text.
    ASSERT_TRUE(s.Override("server.no_progress_seconds=0"));
    std::string error;
    EXPECT_FALSE(s.Check(app::SettingRules(), &error));
    EXPECT_NE(error.find("server.no_progress_seconds"), std::string::npos) << error;
    EXPECT_NE(error.find("from 5 to 3600"), std::string::npos) << "says what it takes: " << error;
}

// Settings made in code (tests, tools) skip main's check; the server client still never runs
// without the timeout.
TEST(SettingRules, TheTransferTimeoutIsNeverSwitchedOff) {
    // Zero, negative and nan values fall back to 5, while 0.3 stays as it is although Check's
    // range starts at 5. The nan row matters because every ordered comparison with NaN is false,
    // so a plain "<= 0" test would let it through.
    for (const auto& [value, seconds] : std::vector<std::pair<std::string, double>>{
             {"0", 5}, {"-3", 5}, {"nan", 5}, {"0.3", 0.3}, {"30", 30}, {"600", 600}}) {
        engine::Settings s;
        s.Set("server.no_progress_seconds", value);
        // A NaN that got through would fail here, as it equals no number.
        EXPECT_DOUBLE_EQ(net::ServerConfig::FromSettings(s).noProgressSeconds, seconds) << value;
    }
}

}  // namespace
