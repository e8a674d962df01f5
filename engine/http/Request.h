#pragma once
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine::http {

struct Options {
    // Zero means no limit: game transfers wait as long as the server takes.
    double timeoutSeconds = 0;
    // Fails a transfer that receives nothing (headers or body) for this long; zero means never.
    double noProgressSeconds = 0;
    // A refused connection is tried again for this long, since a local server may still be starting.
    double connectRetrySeconds = 1.0;
};

struct Result {
    bool ok = false;  // no transport error and a 2xx status
    long status = 0;
    std::string body;  // raw bytes as received; empty for HEAD and for downloads to a file
    std::string error;
    int64_t contentLength = 0;  // the "Content-Length" header; 0 when absent
};

struct Transfer;

// Owns one transfer. Destroying the handle (or Cancel) removes the transfer, and nothing is
// reported for it afterwards.
class Request {
public:
    using Callback = std::function<void(const Result&)>;

    Request() = default;
    explicit Request(std::shared_ptr<Transfer> transfer);
    Request(Request&& other) noexcept;
    Request& operator=(Request&& other) noexcept;
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
    ~Request();

    bool valid() const { return transfer_ != nullptr; }
    bool done() const;
    const Result& result() const;
    int64_t bytesReceived() const;
    int64_t bytesTotal() const;  // 0 until the size is known

    // Runs once, from HttpClient::Pump, after the transfer ends (also when set after the end).
    void OnDone(Callback callback);
    void Cancel();

private:
    std::shared_ptr<Transfer> transfer_;
};

// `co_await request` in a routine resumes in the frame after the transfer ended. A routine that is
// stopped destroys its frame and with it the request, which cancels the transfer.
inline WaitDone<Request> operator co_await(const Request& request) { return WaitDone<Request>(request); }

}  // namespace engine::http
