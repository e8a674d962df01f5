/*
 * Checks that the texture cache downloads an address once, shares a running download between
 * askers, and retries failures without remembering them. A recorded server supplies images or
 * faults and logs the requests. Tests start GetTexture as a routine on a separate behaviour, step
 * frames until the callbacks have delivered, then compare the received textures with the number of
 * logged requests.
 */
#include "boot/WebTextureCache.h"

#include "engine/core/GameObject.h"
#include "engine/http/HttpClient.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "tests/boot/DownloadFixture.h"
#include "tools/server/RecordedServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using TexturePtr = std::shared_ptr<engine::Texture2D>;

class WebTextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The server has to run first, because its base address is then the one the HTTP client is
        // allowed to reach. If the start fails, googletest skips the test body.
        ASSERT_TRUE(server.Start());
        engine::http::HttpClient::Instance().SetAllowedBases({server.baseUrl()});
        // Replies come from a server that runs in real time, so frames are given some wall time
        // while a test waits for them.
        h.SetWallTimePerFrame(std::chrono::microseconds(500));
        cache = WebTextureCache::Create();
        asker = engine::GameObject::Create("asker")->AddComponent<engine::Behaviour>();
    }

    std::string Url(const std::string& name) const { return server.filesUrl() + "img/" + name; }
    // Counts by route, which leaves out the query: a request for c.png?x counts as c.png.
    int RequestsFor(const std::string& name) const {
        std::string route = "files/img/";
        route += name;
        int n = 0;
        for (const auto& r : server.requests()) n += r.route == route ? 1 : 0;
        return n;
    }
    // Starts one asker and records what its callback receives.
    void Ask(const std::string& url) {
        asker->StartRoutine(cache->GetTexture(url, [this](TexturePtr t) { answers.push_back(std::move(t)); }));
    }
    // n is the total number of answers since the test began, not the number of new ones. A null
    // texture counts as an answer too.
    bool Answered(size_t n) {
        return h.RunUntil([&] { return answers.size() >= n; }, 10, "texture answers");
    }

    tools::RecordedServer server;
    // Declared before the harness and so destroyed after it, because callbacks run by the harness
    // append here.
    std::vector<TexturePtr> answers;
    engine::testing::Harness h;
    WebTextureCache* cache = nullptr;
    engine::Behaviour* asker = nullptr;
};

TEST_F(WebTextureCacheTest, FetchesOncePerAddressAndHandsOutTheSameTexture) {
    server.SetAnswer("files/img/a.png", boot_test::MakePng(7, 3));
    Ask(Url("a.png"));
    ASSERT_TRUE(Answered(1));
    ASSERT_NE(answers[0], nullptr);
    EXPECT_EQ(answers[0]->width(), 7);
    EXPECT_EQ(answers[0]->height(), 3);

    // The second asker is answered in the same call, without a request.
    Ask(Url("a.png"));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].get(), answers[0].get());
    EXPECT_EQ(RequestsFor("a.png"), 1);
}

TEST_F(WebTextureCacheTest, ConcurrentAskersShareOneRequest) {
    server.SetAnswer("files/img/b.png", boot_test::MakePng(5));
    // The delay keeps the first request open while the other two ask; without it they might be
    // served from the finished image, and sharing would go untested.
    server.SetFault("files/img/b.png", tools::Fault{.delayMs = 100});
    Ask(Url("b.png"));
    Ask(Url("b.png"));
    Ask(Url("b.png"));
    EXPECT_EQ(cache->requestCache.size(), 1u);
    ASSERT_TRUE(Answered(3));
    ASSERT_NE(answers[0], nullptr);
    EXPECT_EQ(answers[1], answers[0]);
    EXPECT_EQ(answers[2], answers[0]);
    EXPECT_EQ(RequestsFor("b.png"), 1);
    // The entry for a running request must go once it is answered, leaving later callers to the
    // image cache.
    EXPECT_TRUE(cache->requestCache.empty());
}

TEST_F(WebTextureCacheTest, AFailingAddressIsTriedFourTimesPerCall) {
    server.SetFault("files/img/gone.png", tools::Fault{.status = 500});
    Ask(Url("gone.png"));
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(answers[0], nullptr);
    // One try and three retries, and the asker still gets a single answer, a null texture.
    EXPECT_EQ(RequestsFor("gone.png"), 4);

    // Failures are not remembered: a later call tries again with its own attempts.
    Ask(Url("gone.png"));
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(RequestsFor("gone.png"), 8);
    EXPECT_FALSE(cache->imageCache.contains(Url("gone.png")));
}

TEST_F(WebTextureCacheTest, ARetryThatSucceedsDeliversTheImage) {
    server.SetAnswer("files/img/flaky.png", boot_test::MakePng(2));
    // Only the first two requests are dropped, so the third one succeeds, within the four attempts
    // a call has.
    server.SetFault("files/img/flaky.png", tools::Fault{.drop = true, .times = 2});
    Ask(Url("flaky.png"));
    ASSERT_TRUE(Answered(1));
    ASSERT_NE(answers[0], nullptr);
    EXPECT_EQ(RequestsFor("flaky.png"), 3);
}

TEST_F(WebTextureCacheTest, WithoutACallbackTheImageIsStillCached) {
    server.SetAnswer("files/img/c.png", boot_test::MakePng(4));
    // There is no callback to wait for, so the cache's own entry is watched instead.
    asker->StartRoutine(cache->GetTexture(Url("c.png"), nullptr));
    ASSERT_TRUE(h.RunUntil([&] { return cache->imageCache.contains(Url("c.png")); }, 10, "cached"));
    // Addresses are exact strings: another spelling is another fetch.
    Ask(Url("c.png?x"));
    ASSERT_TRUE(Answered(1));
    // One request for each spelling. Had the two shared an entry, the count would have stayed at
    // 1.
    EXPECT_EQ(RequestsFor("c.png"), 2);
}

}  // namespace
