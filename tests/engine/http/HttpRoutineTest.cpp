#include "engine/core/GameObject.h"
#include "engine/http/HttpClient.h"
#include "engine/testing/Harness.h"
#include "tools/server/RecordedServer.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace engine;

namespace {

struct Host : Behaviour {};

Routine Fetch(std::string url, std::string* body, bool* finished) {
    http::Request request = http::HttpClient::Instance().Get(url);
    co_await request;
    *body = request.result().body;
    *finished = true;
}

class HttpRoutine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        http::HttpClient::Instance().SetAllowedBases({server.baseUrl()});
        h.SetWallTimePerFrame(std::chrono::milliseconds(2));
    }
    std::string body;
    bool finished = false;
    tools::RecordedServer server;
    engine::testing::Harness h;
};

TEST_F(HttpRoutine, ARoutineAwaitsARequestPumpedByTheFrameLoop) {
    server.SetAnswer("common/info_version", R"({"ErrorCode":100,"msg":""})");
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    host->StartRoutine(Fetch(server.baseUrl() + "common/info_version", &body, &finished));
    ASSERT_TRUE(h.RunUntil([this] { return finished; }, 10, "answer"));
    EXPECT_EQ(body, R"({"ErrorCode":100,"msg":""})");
}

TEST_F(HttpRoutine, StoppingTheOwnerCancelsTheTransfer) {
    tools::Fault slow;
    slow.delayMs = 300;
    server.SetFault("common/slow", slow);
    server.SetAnswer("common/slow", "{}");
    GameObject* go = GameObject::Create("host");
    auto* host = go->AddComponent<Host>();
    host->StartRoutine(Fetch(server.baseUrl() + "common/slow", &body, &finished));
    h.StepFrames(2);
    EXPECT_EQ(http::HttpClient::Instance().inFlight(), 1);
    Destroy(go);
    h.Step();
    EXPECT_EQ(http::HttpClient::Instance().inFlight(), 0) << "the request died with the routine's frame";
    h.StepSeconds(1);
    EXPECT_FALSE(finished);
}

}  // namespace
