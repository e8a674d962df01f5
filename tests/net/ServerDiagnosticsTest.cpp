/*
 * Checks that a session id does not reach the log in readable form. A table first runs the masking
 * function on JSON, form and plain text. The fixture then collects log lines through a sink while
 * a request runs against the recorded server, once with the diagnostic hooks off and once with
 * them on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "net/Redact.h"
#include "tests/net/NetTestSupport.h"

using namespace nettest;

namespace {

#ifdef NDEBUG
constexpr bool kHooksCanWrite = false;  // release builds never log answer bodies
#else
constexpr bool kHooksCanWrite = true;
#endif

// The key must match whole, so old_session_id and session_ids keep their values. An escaped quote
// does not end a value, an unterminated one is masked to the end of the text, and an unquoted null
// stays.
TEST(RedactSessionId, MasksTheValueInJsonAndFormsAndNothingElse) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {R"({"user_id":"u7","session_id":"abc123"})", R"({"user_id":"u7","session_id":"***"})"},
        {R"({"session_id" : "a\"b", "n":1})", R"({"session_id" : "***", "n":1})"},
        {R"({"data":{"session_id":"x"},"more":{"session_id":"y"}})", R"({"data":{"session_id":"***"},"more":{"session_id":"***"}})"},
        {"user_id=u7&session_id=abc&x=1", "user_id=u7&session_id=***&x=1"},
        {"session_id=abc", "session_id=***"},
        {R"({"old_session_id":"keep","session_ids":"keep"})", R"({"old_session_id":"keep","session_ids":"keep"})"},
        {R"({"session_id":null})", R"({"session_id":null})"},
        {R"({"session_id":"unterminated)", R"({"session_id":"***)"},
        {"URL : http://127.0.0.1/user/user_mail_list | Error : HTTP status 500",
         "URL : http://127.0.0.1/user/user_mail_list | Error : HTTP status 500"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(net::RedactSessionId(c.in), c.out) << c.in;
}

class ServerDiagnostics : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rs.Start());
        rs.SetAnswer("user/user_mail_list", R"({"ErrorCode":100,"msg":"","session_id":"s-secret-42"})");
        // At a higher level, silence could come from the filter and not from the hooks.
        engine::Log::SetLevel(engine::LogLevel::Debug);
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        // The sink captures this, so it has to be removed before the fixture is destroyed.
        engine::Log::SetSink({});
        engine::Log::SetLevel(engine::LogLevel::Info);
    }
    bool Logged(std::string_view text) const {
        for (const auto& l : lines) {
            if (l.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines;
    tools::RecordedServer rs;
};

TEST_F(ServerDiagnostics, TheHooksStaySilentUnlessSwitchedOnAndThenMaskTheSession) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        // Lines of the pass with the hooks off must not count for the pass with them on.
        lines.clear();
        ConfigureServer(rs, TEST_SERVER, {}, 30, on);
        NetWorld w;
        // The same id is used for the sign-in and in the answer, so one search covers both.
        w.SignIn("u7", "s-secret-42");
        w.server->RequestUserMailList("u7", [&](const UserMailList_Rp&) { ++w.callbacks; });
        ASSERT_TRUE(w.h.RunUntil([&] { return w.callbacks == 1; }, 30, "the answer"));
        EXPECT_FALSE(Logged("s-secret-42"));
        // In a release build this expects no body line even with the hooks switched on.
        EXPECT_EQ(Logged("txt : "), on && kHooksCanWrite);
        if (on && kHooksCanWrite) {
            EXPECT_TRUE(Logged(R"("session_id":"***")"));
        }
    }
}

}  // namespace
