#pragma once
#include "tools/server/FormCodec.h"

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace tools {

struct LoggedRequest {
    std::string method;
    std::string route;  // the path without its leading "/"
    FormFields fields;  // query fields, then form body fields, each in the order sent
    int remotePort = 0;
    int status = 0;  // 0 when the connection was dropped
};

// Every request the server saw, in memory and, when a file is given, as JSON lines:
// {"method":"POST","route":"user/login","fields":[["user_id","7"]],"status":200}
class RequestLog {
public:
    RequestLog() = default;
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;
    ~RequestLog();

    bool OpenFile(const std::filesystem::path& file);
    void Add(LoggedRequest entry);
    std::vector<LoggedRequest> Entries() const;
    void Clear();

    static std::string ToJsonLine(const LoggedRequest& entry);

private:
    mutable std::mutex mutex_;
    std::vector<LoggedRequest> entries_;
    std::FILE* file_ = nullptr;
};

}  // namespace tools
