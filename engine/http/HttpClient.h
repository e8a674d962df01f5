#pragma once
#include "engine/http/AllowedBases.h"
#include "engine/http/Request.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::http {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Runs every transfer of the app on one libcurl multi handle, advanced by Pump() once per frame
// on the main thread. Connections to a host are kept alive and shared by its transfers.
class HttpClient {
public:
    // The app's client; tests may also make their own.
    static HttpClient& Instance();

    // A body kept in memory whose length the server announced arrives in one allocation with at
    // least this many bytes to spare after it (the JSON parser's padding), so it can be parsed
    // where it lies.
    static constexpr std::size_t kBodyPadding = 64;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Requests to any other URL fail at once, without a transfer. Nothing is allowed by default.
    void SetAllowedBases(std::vector<std::string> bases);

    // Fields are sent URL-encoded (UTF-8) in the given order.
    Request PostForm(std::string url, FormFields fields, Options options = {});
    // Body bytes land in the result unchanged (answers, images).
    Request Get(std::string url, Options options = {});
    Request Head(std::string url, Options options = {});
    // The body goes to "<file>.part" and replaces `file` only once it arrived whole.
    Request Download(std::string url, std::filesystem::path file, Options options = {});

    // Never blocks.
    void Pump();
    int inFlight() const { return static_cast<int>(active_.size()); }

private:
    friend class Request;

    Request Start(std::shared_ptr<Transfer> transfer);
    bool Configure(Transfer& t);
    void Attach(Transfer& t);
    void Detach(Transfer& t);
    void OnCurlDone(Transfer& t, int code);
    void ReadAnswerHead(Transfer& t);
    void Fail(Transfer& t, std::string error);
    void Complete(Transfer& t);
    void StartDueRetries();
    void FailStalled();
    void Deliver();
    void QueueDelivery(std::shared_ptr<Transfer> t);
    void Cancel(Transfer& t);
    void Release(Transfer& t);

    void* multi_ = nullptr;
    std::shared_ptr<HttpClient*> self_;
    AllowedBases bases_;
    std::vector<std::shared_ptr<Transfer>> active_;
    std::vector<std::shared_ptr<Transfer>> toDeliver_;
    std::vector<std::shared_ptr<Transfer>> delivering_;
    bool pumping_ = false;
};

}  // namespace engine::http
