#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"
#include "tests/engine/http/HttpTestSupport.h"
#include "tools/server/RecordedServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::http::HttpClient;
using engine::http::Request;
using httptest::PumpUntil;

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        client.SetAllowedBases({server.baseUrl()});
    }

    std::set<int> ConnectionsSeen() const {
        std::set<int> ports;
        for (const auto& r : server.requests()) ports.insert(r.remotePort);
        return ports;
    }

    tools::RecordedServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, FiftyTwoGetsInFlightCompleteOverAFewKeptConnections) {
    constexpr int kCount = 52;
    for (int i = 0; i < kCount; ++i) {
        server.SetAnswer("common/info_" + std::to_string(i), "{\"n\":" + std::to_string(i) + "}");
    }
    std::vector<Request> requests;
    for (int i = 0; i < kCount; ++i) requests.push_back(client.Get(server.baseUrl() + "common/info_" + std::to_string(i)));
    EXPECT_EQ(client.inFlight(), kCount);

    ASSERT_TRUE(PumpUntil(client, [&] { return client.inFlight() == 0; }));
    for (int i = 0; i < kCount; ++i) {
        ASSERT_TRUE(requests[i].done());
        EXPECT_TRUE(requests[i].result().ok) << requests[i].result().error;
        EXPECT_EQ(requests[i].result().body, "{\"n\":" + std::to_string(i) + "}");
    }
    ASSERT_EQ(server.requests().size(), static_cast<size_t>(kCount));
    const std::set<int> first = ConnectionsSeen();
    EXPECT_LE(first.size(), 6u);

    // A later wave rides the connections kept from the first one.
    requests.clear();
    for (int i = 0; i < 12; ++i) requests.push_back(client.Get(server.baseUrl() + "common/info_" + std::to_string(i)));
    ASSERT_TRUE(PumpUntil(client, [&] { return client.inFlight() == 0; }));
    for (const auto& r : requests) EXPECT_TRUE(r.result().ok) << r.result().error;
    EXPECT_EQ(ConnectionsSeen(), first);
}

TEST_F(HttpClientTest, FormFieldsArriveInOrderByteForByte) {
    server.SetAnswer("user/login", "{}");
    const engine::http::FormFields fields = {
        {"user_id", "7"},
        {"name", "김철수"},
        {"nick", "テスト 太郎"},
        {"symbols", "a&b=c+d%20e?f/g#h"},
        {"empty", ""},
        {"user_id", "second"},
        {"session_id", "s-123"},
    };
    Request r = client.PostForm(server.baseUrl() + "user/login", fields);
    ASSERT_TRUE(PumpUntil(client, [&] { return r.done(); }));
    EXPECT_TRUE(r.result().ok) << r.result().error;

    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].route, "user/login");
    EXPECT_EQ(seen[0].fields, fields);
}

TEST_F(HttpClientTest, AnswerBodyComesBackUnchanged) {
    const std::string binary("\x00\x01\xff\xfe{\"a\":1}\r\n\x00", 13);
    const struct {
        const char* route;
        std::string body;
    } cases[] = {
        {"common/binary", binary},
        {"common/text", "{\"name\":\"한국어 日本語\"}"},
        {"common/empty", ""},
    };
    for (const auto& c : cases) {
        server.SetAnswer(c.route, c.body);
        Request get = client.Get(server.baseUrl() + c.route);
        Request post = client.PostForm(server.baseUrl() + c.route, {{"user_id", "1"}});
        ASSERT_TRUE(PumpUntil(client, [&] { return get.done() && post.done(); })) << c.route;
        for (const Request* r : {&get, &post}) {
            EXPECT_TRUE(r->result().ok) << c.route << ": " << r->result().error;
            EXPECT_EQ(r->result().status, 200);
            EXPECT_EQ(r->result().body, c.body) << c.route;
            EXPECT_EQ(r->result().contentLength, static_cast<int64_t>(c.body.size()));
        }
    }
}

TEST_F(HttpClientTest, AnAnnouncedBodyKeepsTheParsersPaddingSpare) {
    // Sizes where growing by appends alone would leave less than the padding spare.
    for (const std::size_t size : {std::size_t{1}, std::size_t{65530}}) {
        const std::string body(size, 'x');
        server.SetAnswer("common/sized", body);
        Request get = client.Get(server.baseUrl() + "common/sized");
        ASSERT_TRUE(PumpUntil(client, [&] { return get.done(); })) << size;
        ASSERT_TRUE(get.result().ok) << get.result().error;
        EXPECT_EQ(get.result().body, body);
        EXPECT_GE(get.result().body.capacity(), size + HttpClient::kBodyPadding) << size;
    }
}

TEST_F(HttpClientTest, PumpReturnsAtOnceWhileTheServerIsSlow) {
    server.SetAnswer("common/slow", "{}");
    server.SetFault("common/slow", {.delayMs = 300});
    Request r = client.Get(server.baseUrl() + "common/slow");
    auto longest = std::chrono::steady_clock::duration::zero();
    ASSERT_TRUE(PumpUntil(client, [&] {
        const auto start = std::chrono::steady_clock::now();
        client.Pump();
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
        return r.done();
    }));
    EXPECT_TRUE(r.result().ok) << r.result().error;
    EXPECT_LT(longest, std::chrono::milliseconds(150));  // the server takes 300
}

TEST_F(HttpClientTest, BodiesAndFormValuesStayOutOfTheLogAboveDebug) {
    std::vector<std::string> lines;
    engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    engine::Log::SetLevel(engine::LogLevel::Info);
    server.SetAnswer("user/login", "{\"session_id\":\"answer-secret\"}");
    server.SetAnswer("user/broken", "{\"detail\":\"error-secret\"}");
    server.SetFault("user/broken", {.truncateAfter = 5});
    Request ok = client.PostForm(server.baseUrl() + "user/login", {{"password", "form-secret"}});
    Request bad = client.PostForm(server.baseUrl() + "user/broken", {{"password", "form-secret"}});
    const bool finished = PumpUntil(client, [&] { return ok.done() && bad.done(); });
    engine::Log::SetSink({});
    ASSERT_TRUE(finished);
    EXPECT_TRUE(ok.result().ok);
    EXPECT_FALSE(bad.result().ok);
    EXPECT_FALSE(lines.empty());  // the failure is reported...
    for (const auto& line : lines) {  // ...without what was sent or received
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
}

TEST_F(HttpClientTest, RequestsMayOutliveTheirClient) {
    server.SetAnswer("common/slow", "{}");
    server.SetFault("common/slow", {.delayMs = 200});
    Request survivor;
    bool called = false;
    {
        HttpClient local;
        local.SetAllowedBases({server.baseUrl()});
        survivor = local.Get(server.baseUrl() + "common/slow");
        survivor.OnDone([&](const engine::http::Result&) { called = true; });
        local.Pump();
    }
    EXPECT_TRUE(survivor.done());
    EXPECT_FALSE(survivor.result().ok);
    survivor.OnDone([&](const engine::http::Result&) { called = true; });
    survivor.Cancel();
    EXPECT_FALSE(called);
}

}  // namespace
