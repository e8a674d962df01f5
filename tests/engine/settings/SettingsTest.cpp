/*
 * Loads settings from text and reads them back by type under keys made of table and name, then
 * checks overrides, fallbacks and reported errors.
 */
#include "engine/settings/Settings.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Settings, TablesBecomeDottedKeysAndOverridesWin) {
    Settings s;
    std::string error;
    ASSERT_TRUE(s.LoadText(R"(
[server]
type = 2
live_url = "http://127.0.0.1:8080/"
timeout = 30.5
debug = true
)",
                           &error))
        << error;
    EXPECT_EQ(s.GetInt("server.type"), 2);
    EXPECT_EQ(s.GetString("server.live_url"), "http://127.0.0.1:8080/");
    EXPECT_DOUBLE_EQ(s.GetDouble("server.timeout"), 30.5);
    EXPECT_TRUE(s.GetBool("server.debug"));
    // An override is split at its equals sign and replaces the loaded value; without that sign it
    // is refused with false.
    EXPECT_TRUE(s.Override("server.type=0"));
    EXPECT_EQ(s.GetInt("server.type"), 0);
    EXPECT_FALSE(s.Override("no equals sign"));
    EXPECT_EQ(s.GetInt("server.live_url", 7), 7) << "text that is no number reads as the fallback";
    EXPECT_EQ(s.GetString("missing", "default"), "default");
}

TEST(Settings, ASyntaxErrorIsReportedWithItsLine) {
    Settings s;
    std::string error;
    // The first line is valid, so the reported number must come from the parser's position.
    EXPECT_FALSE(s.LoadText("a = 1\nb = = 2\n", &error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_FALSE(s.LoadFile("/nonexistent/settings.toml", &error));
}

}  // namespace
