#pragma once
#include "tools/server/Fault.h"
#include "tools/server/FormCodec.h"
#include "tools/server/RequestLog.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tools {

// Serves recorded game answers and static files on 127.0.0.1, for tests and for playing without
// a game server. "files/<path>" is a file under the files root; any other path is a route,
// answered from memory or from the answers root (see AnswerStore). GET, HEAD and POST of a route
// get the same answer.
class RecordedServer {
public:
    struct Config {
        std::filesystem::path answersRoot;
        std::filesystem::path filesRoot;
        std::filesystem::path logFile;  // JSON lines; none when empty
        int port = 0;                   // 0 picks a free port
    };

    RecordedServer();
    explicit RecordedServer(Config config);
    RecordedServer(const RecordedServer&) = delete;
    RecordedServer& operator=(const RecordedServer&) = delete;
    ~RecordedServer();

    // Binds, then serves on a background thread: the port accepts connections once this returns.
    bool Start();
    // Also ends delays and trickles in progress.
    void Stop();

    int port() const;
    std::string baseUrl() const;   // "http://127.0.0.1:PORT/"
    std::string filesUrl() const;  // baseUrl() + "files/"

    void SetAnswer(std::string route, std::string body, FormFields when = {});
    void SetFault(std::string route, Fault fault);
    void SetFaults(Faults faults);
    void ClearFaults();

    std::vector<LoggedRequest> requests() const;
    void ClearRequests();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tools
