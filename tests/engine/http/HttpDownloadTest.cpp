#include "engine/http/HttpClient.h"
#include "tests/engine/http/HttpTestSupport.h"
#include "tools/server/RecordedServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::http::HttpClient;
using engine::http::Request;
using httptest::PumpUntil;
using httptest::ReadFile;
using httptest::WriteFile;

std::string Pattern(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + 7) % 251);
    return bytes;
}

tools::RecordedServer::Config FilesAt(const std::filesystem::path& root) {
    tools::RecordedServer::Config config;
    config.filesRoot = root;
    return config;
}

class HttpDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        client.SetAllowedBases({server.baseUrl()});
    }

    httptest::TempDir files;
    httptest::TempDir cache;
    tools::RecordedServer server{FilesAt(files.path())};
    HttpClient client;
};

TEST_F(HttpDownloadTest, HeadGivesASixtyFourBitContentLength) {
    constexpr uintmax_t kSize = (uintmax_t{5} << 30) + 7;  // past 32 bits, sparse on disk
    std::filesystem::create_directories(files.path() / "bundles");
    { std::ofstream(files.path() / "bundles" / "huge.unity3d"); }
    std::filesystem::resize_file(files.path() / "bundles" / "huge.unity3d", kSize);

    Request head = client.Head(server.filesUrl() + "bundles/huge.unity3d");
    Request missing = client.Head(server.filesUrl() + "bundles/none.unity3d");
    ASSERT_TRUE(PumpUntil(client, [&] { return head.done() && missing.done(); }));
    EXPECT_TRUE(head.result().ok) << head.result().error;
    EXPECT_EQ(head.result().contentLength, static_cast<int64_t>(kSize));
    EXPECT_TRUE(head.result().body.empty());
    EXPECT_FALSE(missing.result().ok);
    EXPECT_EQ(missing.result().status, 404);
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[0].method, "HEAD");
}

TEST_F(HttpDownloadTest, ADownloadToAFileReportsTheBytesReceivedSoFar) {
    const std::string bytes = Pattern(40000);
    WriteFile(files.path() / "video" / "intro_kr.mp4", bytes);
    server.SetFault("files/video/intro_kr.mp4", {.bytesPerSecond = 80000});  // about half a second
    const auto target = cache.path() / "videos" / "intro_kr.mp4";

    Request r = client.Download(server.filesUrl() + "video/intro_kr.mp4", target);
    std::vector<int64_t> seen;
    bool partialSeen = false;
    ASSERT_TRUE(PumpUntil(client, [&] {
        if (seen.empty() || seen.back() != r.bytesReceived()) seen.push_back(r.bytesReceived());
        if (r.bytesReceived() > 0 && r.bytesReceived() < 40000) {
            partialSeen = true;
            EXPECT_EQ(r.bytesTotal(), 40000);
            EXPECT_FALSE(std::filesystem::exists(target));  // only a whole file takes the name
        }
        return r.done();
    }));
    EXPECT_TRUE(r.result().ok) << r.result().error;
    EXPECT_TRUE(partialSeen);
    EXPECT_GE(seen.size(), 4u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(r.bytesReceived(), 40000);
    EXPECT_TRUE(r.result().body.empty());
    EXPECT_EQ(ReadFile(target), bytes);
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".part"));
}

TEST_F(HttpDownloadTest, AFailedDownloadKeepsTheOlderCopy) {
    WriteFile(files.path() / "bundle.zip", Pattern(5000));
    const auto target = cache.path() / "bundle.zip";
    WriteFile(target, "older version");
    const struct {
        const char* name;
        const char* file;
        tools::Fault fault;
    } cases[] = {
        {"truncated", "bundle.zip", {.truncateAfter = 1000}},
        {"error status", "bundle.zip", {.status = 503}},
        {"missing file", "nothing.zip", {}},
    };
    for (const auto& c : cases) {
        HttpClient fresh;
        fresh.SetAllowedBases({server.baseUrl()});
        server.SetFault(std::string("files/") + c.file, c.fault);
        Request r = fresh.Download(server.filesUrl() + c.file, target);
        ASSERT_TRUE(PumpUntil(fresh, [&] { return r.done(); })) << c.name;
        EXPECT_FALSE(r.result().ok) << c.name;
        EXPECT_EQ(ReadFile(target), "older version") << c.name;
        EXPECT_FALSE(std::filesystem::exists(target.string() + ".part")) << c.name;
        server.ClearFaults();
    }
}

TEST_F(HttpDownloadTest, ACancelledDownloadLeavesNoPartFile) {
    WriteFile(files.path() / "bundle.zip", Pattern(20000));
    server.SetFault("files/bundle.zip", {.bytesPerSecond = 20000});
    const auto target = cache.path() / "bundle.zip";
    Request r = client.Download(server.filesUrl() + "bundle.zip", target);
    ASSERT_TRUE(PumpUntil(client, [&] { return r.bytesReceived() > 0; }));
    EXPECT_TRUE(std::filesystem::exists(target.string() + ".part"));
    r.Cancel();
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".part"));
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(HttpDownloadTest, AnImageComesToMemoryWithItsProgress) {
    const std::string png = "\x89PNG\r\n\x1a\n" + Pattern(3000);
    WriteFile(files.path() / "notice" / "banner_01.png", png);
    Request r = client.Get(server.filesUrl() + "notice/banner_01.png");
    ASSERT_TRUE(PumpUntil(client, [&] { return r.done(); }));
    EXPECT_TRUE(r.result().ok) << r.result().error;
    EXPECT_EQ(r.result().body, png);
    EXPECT_EQ(r.bytesReceived(), static_cast<int64_t>(png.size()));
    EXPECT_EQ(r.bytesTotal(), static_cast<int64_t>(png.size()));
}

}  // namespace
