#include "engine/http/HttpClient.h"
#include "tests/engine/http/HttpTestSupport.h"
#include "tools/server/RecordedServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using engine::http::HttpClient;
using engine::http::Options;
using engine::http::Request;
using engine::http::Result;
using httptest::PumpFor;
using httptest::PumpUntil;

class HttpFailureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        server.SetAnswer("common/info", std::string(4000, 'x'));
        client.SetAllowedBases({server.baseUrl()});
    }
    std::string Url(const std::string& route) const { return server.baseUrl() + route; }

    tools::RecordedServer server;
    HttpClient client;
};

TEST_F(HttpFailureTest, EachKindOfFailureComesBackAsAFailure) {
    const struct {
        const char* name;
        tools::Fault fault;
        Options options;
        long status;
    } cases[] = {
        {"http 500", {.status = 500}, {}, 500},
        {"http 404", {.status = 404}, {}, 404},
        {"dropped connection", {.drop = true}, {}, 0},
        {"truncated body", {.truncateAfter = 100}, {}, 200},
        {"total timeout", {.delayMs = 2000}, {.timeoutSeconds = 0.2}, 0},
        {"no progress", {.delayMs = 2000}, {.noProgressSeconds = 0.2}, 0},
        {"stall after some bytes", {.bytesPerSecond = 2}, {.noProgressSeconds = 0.2}, 200},
    };
    for (const auto& c : cases) {
        HttpClient fresh;  // a failing connection must not be a reused one curl would silently retry
        fresh.SetAllowedBases({server.baseUrl()});
        server.SetFault("common/info", c.fault);
        bool called = false;
        Request r = fresh.Get(Url("common/info"), c.options);
        r.OnDone([&](const Result& result) {
            called = true;
            EXPECT_FALSE(result.ok) << c.name;
        });
        ASSERT_TRUE(PumpUntil(fresh, [&] { return r.done(); }, 4)) << c.name;
        PumpUntil(fresh, [&] { return called; }, 1);
        EXPECT_TRUE(called) << c.name;
        EXPECT_FALSE(r.result().ok) << c.name;
        EXPECT_FALSE(r.result().error.empty()) << c.name;
        if (c.status != 0) {
            EXPECT_EQ(r.result().status, c.status) << c.name;
        }
    }
}

TEST_F(HttpFailureTest, ATrickleWithinTheNoProgressLimitIsNotAStall) {
    server.SetAnswer("common/trickle", std::string(600, 't'));
    server.SetFault("common/trickle", {.bytesPerSecond = 1200});  // about half a second
    Request r = client.Get(Url("common/trickle"), {.noProgressSeconds = 0.25});
    ASSERT_TRUE(PumpUntil(client, [&] { return r.done(); }));
    EXPECT_TRUE(r.result().ok) << r.result().error;
    EXPECT_EQ(r.result().body, std::string(600, 't'));
}

TEST_F(HttpFailureTest, RefusedConnectionFailsOnceItsRetryTimeIsUp) {
    const httptest::ReservedPort refused;
    const std::string base = "http://127.0.0.1:" + std::to_string(refused.port()) + "/";
    client.SetAllowedBases({base});
    for (const double retry : {0.0, 0.3}) {
        const auto start = std::chrono::steady_clock::now();
        Request r = client.Get(base + "common/info", {.connectRetrySeconds = retry});
        ASSERT_TRUE(PumpUntil(client, [&] { return r.done(); }));
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_FALSE(r.result().ok);
        EXPECT_FALSE(r.result().error.empty());
        EXPECT_GE(took, retry);
    }
}

TEST_F(HttpFailureTest, AServerStartingLateIsReachedWithinTheRetryTime) {
    const httptest::ReservedPort reserved;
    const int port = reserved.port();
    tools::RecordedServer::Config config;
    config.port = port;
    tools::RecordedServer late(config);
    late.SetAnswer("common/info_version", "{\"ver\":3}");
    client.SetAllowedBases({late.baseUrl()});
    Request r = client.Get("http://127.0.0.1:" + std::to_string(port) + "/common/info_version");
    PumpFor(client, 0.2);
    ASSERT_FALSE(r.done());
    ASSERT_TRUE(late.Start());
    ASSERT_TRUE(PumpUntil(client, [&] { return r.done(); }));
    EXPECT_TRUE(r.result().ok) << r.result().error;
    EXPECT_EQ(r.result().body, "{\"ver\":3}");
}

TEST_F(HttpFailureTest, ACancelledRequestNeverCallsBack) {
    server.SetFault("common/info", {.delayMs = 150});
    enum class Way { Destroy, Cancel, MoveOver };
    for (const Way way : {Way::Destroy, Way::Cancel, Way::MoveOver}) {
        server.ClearRequests();
        int calls = 0;
        auto r = std::make_unique<Request>(client.Get(Url("common/info")));
        r->OnDone([&](const Result&) { ++calls; });
        ASSERT_TRUE(PumpUntil(client, [&] { return !server.requests().empty(); }));
        switch (way) {
            case Way::Destroy: r.reset(); break;
            case Way::Cancel: r->Cancel(); break;
            case Way::MoveOver: *r = Request(); break;
        }
        EXPECT_EQ(client.inFlight(), 0);
        PumpFor(client, 0.4);
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(HttpFailureTest, ACallbackMayCancelAnotherThatEndedInTheSamePump) {
    client.SetAllowedBases({});  // both end at once and are reported in the same Pump, in this order
    Request first = client.Get(Url("common/info"));
    Request second = client.Get(Url("common/info"));
    bool firstCalled = false;
    bool secondCalled = false;
    first.OnDone([&](const Result&) {
        firstCalled = true;
        second.Cancel();
        first = Request();  // and drops its own handle from inside its callback
    });
    second.OnDone([&](const Result&) { secondCalled = true; });
    client.Pump();
    EXPECT_TRUE(firstCalled);
    EXPECT_FALSE(secondCalled);
}

TEST_F(HttpFailureTest, OnDoneSetAfterTheEndStillRunsOnce) {
    Request r = client.Get(Url("common/info"));
    ASSERT_TRUE(PumpUntil(client, [&] { return r.done(); }));
    int calls = 0;
    r.OnDone([&](const Result& result) {
        ++calls;
        EXPECT_TRUE(result.ok);
    });
    EXPECT_EQ(calls, 0);  // reports come only from Pump
    PumpFor(client, 0.05);
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpFailureTest, UrlsOutsideTheAllowedBasesFailWithoutATransfer) {
    tools::RecordedServer other;
    ASSERT_TRUE(other.Start());
    other.SetAnswer("common/info", "{}");
    const std::string base = server.baseUrl();
    const std::string portOnly = base.substr(0, base.size() - 1);
    client.SetAllowedBases({base, other.baseUrl() + "game/"});
    const std::string cases[] = {
        other.baseUrl() + "common/info",                 // a server that is not configured
        other.baseUrl() + "game/../common/info",         // climbing out of a base
        other.baseUrl() + "game/%2e%2e/common/info",     // the same, encoded
        other.baseUrl() + "gameX/info",                  // a sibling of a base
        portOnly + "0/common/info",                      // a longer port
        "http://127.0.0.1:" + std::to_string(other.port()) + "@127.0.0.1:" + std::to_string(other.port()) + "/x",
        "HTTP" + base.substr(4) + "common/info",         // prefixes compare exactly
    };
    for (const auto& url : cases) {
        int calls = 0;
        Request r = client.Get(url);
        EXPECT_TRUE(r.done()) << url;
        EXPECT_FALSE(r.result().ok) << url;
        EXPECT_FALSE(r.result().error.empty()) << url;
        EXPECT_EQ(client.inFlight(), 0) << url;
        r.OnDone([&](const Result&) { ++calls; });
        PumpFor(client, 0.02);
        EXPECT_EQ(calls, 1) << url;
    }
    PumpFor(client, 0.1);
    EXPECT_TRUE(other.requests().empty());
    EXPECT_TRUE(server.requests().empty());

    Request allowed = client.Get(other.baseUrl() + "game/info");
    ASSERT_TRUE(PumpUntil(client, [&] { return allowed.done(); }));
    ASSERT_EQ(other.requests().size(), 1u);
    EXPECT_EQ(other.requests()[0].route, "game/info");
}

}  // namespace
