/*
 * Runs a RecordedServer on loopback and checks what it sends, byte by byte, through the rawhttp
 * helpers. The fixture starts a server of its own on the shared test data for each of its tests,
 * while the path and log tests build their own configuration. A test sets answers or faults on the
 * server object first, sends raw requests, and compares status, headers, body and the recorded
 * requests. Tests that read the log or delete the roots call Stop before they do so.
 */
#include "tests/tools/RawHttp.h"
#include "tools/server/RecordedServer.h"

#include <gtest/gtest.h>
#include <simdjson.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using rawhttp::Testdata;
using tools::FormFields;
using tools::RecordedServer;

// Binary mode keeps the line ends as stored, so the text can be compared byte by byte with a
// response body.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

RecordedServer::Config TestdataConfig() {
    RecordedServer::Config config;
    config.answersRoot = Testdata() / "answers";
    config.filesRoot = Testdata() / "files";
    return config;
}

class RecordedServerTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp skips the test body, so no test sends requests to a server that did
    // not start.
    void SetUp() override { ASSERT_TRUE(server.Start()); }
    rawhttp::Answer Send(const std::string& request) { return rawhttp::Send(server.port(), request); }

    RecordedServer server{TestdataConfig()};
};

TEST_F(RecordedServerTest, AnswersARouteTheSameForGetPostAndHead) {
    EXPECT_EQ(server.baseUrl(), "http://127.0.0.1:" + std::to_string(server.port()) + "/");
    const std::string recorded = ReadFile(Testdata() / "answers" / "common" / "info_version.json");
    const auto get = Send(rawhttp::Get("/common/info_version"));
    const auto post = Send(rawhttp::PostForm("/common/info_version", "admin_pass=x"));
    const auto head = Send(rawhttp::Get("/common/info_version", "HEAD"));
    EXPECT_EQ(get.status, 200);
    EXPECT_EQ(get.body, recorded);
    EXPECT_EQ(post.status, 200);
    EXPECT_EQ(post.body, recorded);
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.body, "");
    // HEAD has no body but must announce the length that GET sends.
    EXPECT_EQ(head.Header("Content-Length"), std::to_string(recorded.size()));
    EXPECT_EQ(Send(rawhttp::Get("/common/no_such_route")).status, 404);
}

TEST_F(RecordedServerTest, FormFieldsPickTheMostSpecificVariant) {
    // Each case gives the fields of a request and the `who` text expected in the answer. A variant
    // applies only when its conditions are all met, in whatever order the fields come: user_id=7
    // gives "seven", adding lang=kr gives "seven in Korean", and lang=kr alone falls back to
    // "anyone". The value 77 shows that 7 is compared whole and not as a prefix.
    const struct {
        std::string form;
        const char* who;
    } cases[] = {
        {"", "anyone"},
        {"user_id=8", "anyone"},
        {"user_id=7", "seven"},
        {"session_id=s&user_id=7", "seven"},
        {"user_id=7&lang=kr", "seven in Korean"},
        {"lang=kr&user_id=7", "seven in Korean"},
        {"lang=kr", "anyone"},
        {"lang=jp&user_id=7", "Japanese"},  // one condition each: the first file name wins
        {"user_id=77", "anyone"},
    };
    for (const auto& c : cases) {
        // The same fields go once as a form body and once as a query, and both must pick the same
        // variant. For the empty form the target ends in a bare "?".
        const auto post = Send(rawhttp::PostForm("/user/login", c.form));
        EXPECT_EQ(post.body, std::string("{\"ErrorCode\":100,\"who\":\"") + c.who + "\"}") << c.form;
        const auto get = Send(rawhttp::Get("/user/login?" + c.form));
        EXPECT_EQ(get.body, post.body) << c.form;
    }
}

TEST_F(RecordedServerTest, AnswersSetInMemoryComeBeforeTheDirectory) {
    server.SetAnswer("user/login", "memory");
    // This adds a variant beside the plain answer and does not replace it: user_id=1 still gets
    // "memory", user_id=7 gets "memory seven".
    server.SetAnswer("user/login", "memory seven", {{"user_id", "7"}});
    server.SetAnswer("game/item_sell", "sold");
    EXPECT_EQ(Send(rawhttp::PostForm("/user/login", "user_id=1")).body, "memory");
    EXPECT_EQ(Send(rawhttp::PostForm("/user/login", "user_id=7")).body, "memory seven");
    EXPECT_EQ(Send(rawhttp::Get("/game/item_sell")).body, "sold");
    // A route that was not set in memory is still answered from the directory.
    EXPECT_EQ(Send(rawhttp::Get("/common/info_version")).status, 200);
}

TEST_F(RecordedServerTest, ServesFilesWithTheirLength) {
    const std::string png = ReadFile(Testdata() / "files" / "notice" / "banner_01.png");
    const auto get = Send(rawhttp::Get("/files/notice/banner_01.png"));
    EXPECT_EQ(get.status, 200);
    EXPECT_EQ(get.body, png);
    EXPECT_EQ(get.Header("Content-Type"), "image/png");
    const auto head = Send(rawhttp::Get("/files/notice/banner_01.png", "HEAD"));
    EXPECT_EQ(head.Header("Content-Length"), std::to_string(png.size()));
    EXPECT_EQ(head.body, "");
    EXPECT_EQ(Send(rawhttp::Get("/files/notice")).status, 404);  // a folder is not a file
}

// Builds a tree of its own, because the check needs symbolic links that lead out of both roots.
// The targets try "..", percent-encoded dots and slashes, absolute paths, links and odd spellings
// of a good path.
TEST(RecordedServerSafety, RequestPathsNeverLeaveTheRoots) {
    // files/ holds a link to a folder beside the roots; answers/ one to a file there.
    const auto base = std::filesystem::temp_directory_path() / ("recorded-" + std::to_string(getpid()));
    // An earlier run that ended early may have left a folder with the same process id.
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base / "files" / "ok");
    std::filesystem::create_directories(base / "answers" / "common");
    std::filesystem::create_directories(base / "outside");
    // Each temporary stream is closed at the end of its statement, so the files are complete
    // before the server starts.
    std::ofstream(base / "outside" / "secret.txt") << "SECRET";
    std::ofstream(base / "outside" / "leak.json") << "SECRET";
    std::ofstream(base / "files" / "ok" / "fine.txt") << "fine";
    std::filesystem::create_directory_symlink(base / "outside", base / "files" / "link");
    std::filesystem::create_symlink(base / "outside" / "leak.json", base / "answers" / "common" / "leak.json");

    RecordedServer::Config config;
    config.answersRoot = base / "answers";
    config.filesRoot = base / "files";
    RecordedServer server(config);
    ASSERT_TRUE(server.Start());
    const char* targets[] = {
        "/files/../outside/secret.txt",
        "/files/ok/../../outside/secret.txt",
        "/files/%2e%2e/outside/secret.txt",
        "/files/ok%2f..%2f..%2foutside%2fsecret.txt",
        "/files/link/secret.txt",
        "/files//etc/passwd",
        "/files/./ok/fine.txt",
        "/files/ok/fine.txt%00.png",
        "/files/ok/fine%20.txt",
        "/common/leak",
        "/../outside/leak",
        "/%2e%2e/outside/leak",
        "//etc/passwd",
        "/common/leak@x=1",
    };
    for (const char* target : targets) {
        const auto answer = rawhttp::Send(server.port(), rawhttp::Get(target));
        // A connection closed without an answer has status 0 and fails here too, so a refusal must
        // be a real response.
        EXPECT_GE(answer.status, 400) << target;
        EXPECT_EQ(answer.raw.find("SECRET"), std::string::npos) << target;
        // "root:" would appear if /etc/passwd had been sent.
        EXPECT_EQ(answer.raw.find("root:"), std::string::npos) << target;
    }
    // The plain path must still work, otherwise a server that refuses everything would pass the
    // loop.
    EXPECT_EQ(rawhttp::Send(server.port(), rawhttp::Get("/files/ok/fine.txt")).body, "fine");
    server.Stop();
    std::filesystem::remove_all(base);
}

TEST(RecordedServerLog, RecordsEveryRequestWithItsFieldsInOrder) {
    const auto logFile = std::filesystem::temp_directory_path() / ("recorded-log-" + std::to_string(getpid()) + ".jsonl");
    RecordedServer::Config config = TestdataConfig();
    config.logFile = logFile;
    RecordedServer server(config);
    ASSERT_TRUE(server.Start());
    // The decoded form of the body sent below: "+" is a space, %22 a quote and the other escapes
    // are UTF-8 bytes. user_id comes twice, and both values must be kept in the order sent.
    const FormFields form = {{"user_id", "7"}, {"name", "김철수 \"テスト\""}, {"user_id", "8"}, {"session_id", "s"}};
    rawhttp::Send(server.port(), rawhttp::PostForm("/user/login?via=query",
                                                   "user_id=7&name=%EA%B9%80%EC%B2%A0%EC%88%98+%22%E3%83%86%E3%82%B9"
                                                   "%E3%83%88%22&user_id=8&session_id=s"));
    rawhttp::Send(server.port(), rawhttp::Get("/common/none"));
    server.Stop();

    // Fields of the query are expected ahead of those of the body.
    FormFields expected = {{"via", "query"}};
    expected.insert(expected.end(), form.begin(), form.end());
    const auto entries = server.requests();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].method, "POST");
    EXPECT_EQ(entries[0].route, "user/login");
    EXPECT_EQ(entries[0].fields, expected);
    EXPECT_EQ(entries[0].status, 200);
    EXPECT_EQ(entries[1].method, "GET");
    EXPECT_EQ(entries[1].status, 404);

    std::ifstream in(logFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::filesystem::remove(logFile);
    ASSERT_EQ(lines.size(), 2u);
    simdjson::dom::parser parser;
    simdjson::dom::element first;
    // The line must parse even though one field holds quotes and Korean and Japanese text, so the
    // writer has to escape what JSON does not take as it is.
    ASSERT_EQ(parser.parse(lines[0]).get(first), simdjson::SUCCESS) << lines[0];
    EXPECT_EQ(std::string_view(first["method"]), "POST");
    EXPECT_EQ(std::string_view(first["route"]), "user/login");
    EXPECT_EQ(int64_t(first["status"]), 200);
    FormFields logged;
    // The fields are stored as an array of [name, value] pairs, which keeps their order and the
    // repeated user_id.
    for (simdjson::dom::element pair : simdjson::dom::array(first["fields"])) {
        logged.emplace_back(std::string_view(pair.at(0)), std::string_view(pair.at(1)));
    }
    EXPECT_EQ(logged, expected);
}

TEST_F(RecordedServerTest, FaultsSpoilOnlyTheirRoute) {
    server.SetAnswer("game/item_sell", "0123456789");
    // The two failures count requests for this route alone: the request to info_version in between
    // gets its 200 and uses up neither.
    server.SetFault("user/login", {.status = 500, .times = 2});
    EXPECT_EQ(Send(rawhttp::Get("/user/login")).status, 500);
    EXPECT_EQ(Send(rawhttp::Get("/common/info_version")).status, 200);
    EXPECT_EQ(Send(rawhttp::Get("/user/login")).status, 500);
    EXPECT_EQ(Send(rawhttp::Get("/user/login")).status, 200);  // spent after two

    // A dropped connection ends without a single byte, so not even a status line is in `raw`.
    server.SetFault("game/item_sell", {.drop = true});
    EXPECT_EQ(Send(rawhttp::Get("/game/item_sell")).raw, "");

    // The header still announces 10 bytes while 4 arrive, and that difference is how a client can
    // notice the cut.
    server.SetFault("game/item_sell", {.truncateAfter = 4});
    const auto cut = Send(rawhttp::Get("/game/item_sell"));
    EXPECT_EQ(cut.Header("Content-Length"), "10");
    EXPECT_EQ(cut.body, "0123");

    // A new fault takes the place of the route's earlier one: the body is whole again although
    // truncateAfter was set before.
    server.SetFault("game/item_sell", {.delayMs = 200});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Send(rawhttp::Get("/game/item_sell")).body, "0123456789");
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));

    // 10 bytes make 5 steps of 50 ms, so 250 ms, or 200 ms if the first step does not wait. The
    // check takes the lower figure.
    server.SetFault("game/item_sell", {.bytesPerSecond = 40});  // 2 bytes every 50 ms
    const auto slow = std::chrono::steady_clock::now();
    EXPECT_EQ(Send(rawhttp::Get("/game/item_sell")).body, "0123456789");
    EXPECT_GE(std::chrono::steady_clock::now() - slow, std::chrono::milliseconds(200));

    server.ClearFaults();
    EXPECT_EQ(Send(rawhttp::Get("/user/login")).status, 200);
}

TEST_F(RecordedServerTest, StoppingEndsDelaysAndKeptConnectionsAtOnce) {
    // The delay is far longer than the one second allowed below, so Stop can pass only by cutting
    // it short.
    server.SetFault("common/info_version", {.delayMs = 30000});
    // Connect and SendAll are used directly, because Send would wait for the delayed answer.
    const int waiting = rawhttp::Connect(server.port());
    rawhttp::SendAll(waiting, rawhttp::Get("/common/info_version"));
    const int idle = rawhttp::Connect(server.port());  // kept alive, never used
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The request is listed before its delay is over, which shows that the server is now inside
    // the delay. Stopping earlier could miss it. The deadline keeps a request that is never listed
    // from hanging the test, and the assertion after the loop reports it.
    while (server.requests().empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(server.requests().size(), 1u);
    const auto start = std::chrono::steady_clock::now();
    server.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // Both sockets stay open on this side until Stop has returned, so the server has two live
    // connections to end by itself.
    close(waiting);
    close(idle);
}

}  // namespace
