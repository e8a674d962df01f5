/*
 * Checks three parts of the test server without starting it: decoding of form bodies, the test for
 * acceptable relative paths and the reading of the faults file. The first two are pure functions
 * run over tables of input and expected result. The faults tests write a temporary TOML file for
 * each text and load it, looking at the values on success and at the error text on refusal.
 */
#include "tests/tools/RawHttp.h"
#include "tools/server/Fault.h"
#include "tools/server/FormCodec.h"
#include "tools/server/SafePath.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using tools::FormFields;

// Repeated names are kept as separate fields. Splitting comes before unescaping, so
// "x=a%2Bb%26c%3Dd" stays one field with the value "a+b&c=d". Empty pieces between separators are
// dropped, but "=v" gives a field with an empty name. Malformed escapes such as "%G1" are left as
// they stand.
TEST(FormCodec, DecodesFieldsInOrder) {
    const struct {
        const char* body;
        FormFields fields;
    } cases[] = {
        {"a=1&b=2&a=3", {{"a", "1"}, {"b", "2"}, {"a", "3"}}},
        {"name=%ED%95%9C+%E6%97%A5", {{"name", "한 日"}}},
        {"x=a%2Bb%26c%3Dd", {{"x", "a+b&c=d"}}},
        {"empty=&flag&=v", {{"empty", ""}, {"flag", ""}, {"", "v"}}},
        {"&&a=1&", {{"a", "1"}}},
        {"bad=%G1%4", {{"bad", "%G1%4"}}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(tools::ParseForm(c.body), c.fields) << c.body;
}

// The rule is strict: two dots are refused even inside a name, as in "a..b", and so are spaces,
// percent signs, backslashes and letters outside ASCII. An escaped path is therefore not accepted
// in place of a decoded one.
TEST(SafePath, AcceptsOnlyPlainRelativePaths) {
    const struct {
        const char* path;
        bool safe;
    } cases[] = {
        {"common/info_version", true},
        {"bundles/ui.kr", true},
        {"a/b-c_d.e/f", true},
        {"", false},
        {"/etc/passwd", false},
        {"a/../b", false},
        {"..", false},
        {"a/..", false},
        {"a..b", false},
        {"./a", false},
        {"a/./b", false},
        {"a/.", false},
        {".", false},
        {"a//b", false},
        {"a/", false},
        {"a\\b", false},
        {"a b", false},
        {"a%2e", false},
        {"user/login@user_id=7", false},
        {"한국", false},
    };
    for (const auto& c : cases) EXPECT_EQ(tools::IsSafeRelativePath(c.path), c.safe) << c.path;
}

class FaultsFile : public ::testing::Test {
protected:
    // Opening the stream truncates the file, so one test can write several texts in turn. The
    // temporary stream is closed before the path is returned, and the loader sees the whole text.
    std::filesystem::path Write(const std::string& text) {
        std::ofstream(file) << text;
        return file;
    }
    // Removing a file that was never written is no error, so tests needn't call Write.
    void TearDown() override { std::filesystem::remove(file); }
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("faults-" + std::to_string(getpid()) + ".toml");
};

TEST_F(FaultsFile, ReadsOneTablePerRoute) {
    std::string error;
    const auto faults = tools::LoadFaultsFile(Write(R"(
["user/login"]
status = 500
times = 2
["files/bundles/ui.kr"]
truncate_after = 5000000000
bytes_per_second = 1000
delay_ms = 250
["game/item_sell"]
drop = true
)"),
                                              error);
    ASSERT_TRUE(faults) << error;
    ASSERT_EQ(faults->size(), 3u);
    const auto& login = faults->at("user/login");
    EXPECT_EQ(login.status, 500);
    EXPECT_EQ(login.times, 2);
    EXPECT_FALSE(login.drop);
    // -1 marks a limit that the table doesn't set; the same holds for times below.
    EXPECT_EQ(login.truncateAfter, -1);
    const auto& bundle = faults->at("files/bundles/ui.kr");
    // Larger than 32 bits can hold, so the limit must be kept in a wider type.
    EXPECT_EQ(bundle.truncateAfter, 5000000000);
    EXPECT_EQ(bundle.bytesPerSecond, 1000);
    EXPECT_EQ(bundle.delayMs, 250);
    EXPECT_EQ(bundle.times, -1);
    EXPECT_TRUE(faults->at("game/item_sell").drop);
}

// One fault per text: an unknown key, a value out of range, a value of the wrong type, a route
// that isn't a table, or broken TOML. Types aren't converted, so "500" in quotes, 2.0 and 1 for a
// flag are all refused.
TEST_F(FaultsFile, RejectsWhatItDoesNotUnderstand) {
    const char* cases[] = {
        "[\"user/login\"]\nstatuss = 500\n",
        "[\"user/login\"]\nstatus = 42\n",
        "[\"user/login\"]\nstatus = \"500\"\n",
        "[\"user/login\"]\ndrop = 1\n",
        "[\"user/login\"]\ndelay_ms = 2.0\n",
        "[\"user/login\"]\ntimes = 0\n",
        "[\"user/login\"]\ndelay_ms = -5\n",
        "\"user/login\" = 500\n",
        "[\"user/login\"\nstatus = 500\n",
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(tools::LoadFaultsFile(Write(text), error)) << text;
        // A refusal must also say why.
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    EXPECT_FALSE(tools::LoadFaultsFile(file.string() + ".missing", error));
}

}  // namespace
