#pragma once
#include "engine/http/Request.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace engine::http {

class HttpClient;

enum class Method { Get, Head, Post };

// State of one transfer, shared by the client (while it runs) and the caller's Request.
struct Transfer {
    using Clock = std::chrono::steady_clock;

    // Points at the client that runs it; nulled when that client goes away first.
    std::shared_ptr<HttpClient*> owner;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    Method method = Method::Get;
    std::string url;
    std::string postBody;
    Options options;

    std::filesystem::path file;  // empty: the body is kept in memory
    std::filesystem::path partFile;
    std::FILE* out = nullptr;
    std::string writeError;
    bool bodySeen = false;

    Result result;
    int64_t received = 0;
    int64_t total = 0;
    bool attached = false;  // the easy handle is in the multi handle
    bool waitingRetry = false;
    bool done = false;
    bool cancelled = false;
    Clock::time_point started;
    Clock::time_point lastData;
    Clock::time_point retryAt;
    Request::Callback onDone;
    char curlError[CURL_ERROR_SIZE] = {};

    bool toFile() const { return !file.empty(); }
    HttpClient* client() const { return owner ? *owner : nullptr; }
};

}  // namespace engine::http
