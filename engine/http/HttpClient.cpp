/*
 * Runs HTTP transfers on one curl multi handle without blocking the frame. The request methods
 * fill a Transfer and pass it to Start, which checks the address, configures a curl handle and
 * puts the transfer in active_. Pump, called in the network phase, restarts waiting transfers,
 * lets curl work, settles finished ones through OnCurlDone and fails stalled ones. Complete moves
 * those with a callback to toDeliver_, and the callbacks run last, when the lists are no longer
 * being walked. Nothing here takes a lock, so all calls belong on one thread.
 */
#include "engine/http/HttpClient.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/http/Transfer.h"

#include <curl/curl.h>
#include <simdjson.h>

#include <algorithm>
#include <system_error>

namespace engine::http {
namespace {

// Transfers finish during the network phase, so routines waiting on them resume the same frame.
[[maybe_unused]] const bool kPumpedByEveryApp = [] {
    // Registered during static initialisation; the client itself is created when Instance is first
    // called.
    App::RegisterExtension({[](App& app, const AppConfig&) {
                                app.AddFrameHook(FramePhase::Network, [] { HttpClient::Instance().Pump(); });
                            },
                            nullptr});
    return true;
}();

using Clock = Transfer::Clock;

// Browsers' habit: a few connections per host, each reused; the rest wait their turn inside curl.
constexpr long kConnectionsPerHost = 6;
// Idle connections kept for reuse, all hosts together (curl's default shrinks as transfers end).
constexpr long kKeptConnections = 32;
constexpr auto kConnectRetryPause = std::chrono::milliseconds(50);
// Bodies kept in memory end with at least this many spare bytes when their length was announced.
constexpr std::size_t kBodyPadding = HttpClient::kBodyPadding;
// Stops the build if the parser comes to need more spare bytes than bodies are given.
static_assert(kBodyPadding >= simdjson::SIMDJSON_PADDING);
// 64 MiB. It limits only the reservation: a longer body still grows through append.
constexpr int64_t kMaxBodyReserve = 64ll << 20;

// The first client sets curl up globally and the last one tears it down.
int g_curlUsers = 0;

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

const char* MethodName(Method method) {
    switch (method) {
        case Method::Get: return "GET";
        case Method::Head: return "HEAD";
        case Method::Post: return "POST";
    }
    return "";
}

double SecondsSince(Clock::time_point start, Clock::time_point now) {
    return std::chrono::duration<double>(now - start).count();
}

// Leaves only unreserved URL characters as they are; a space becomes "%20", not '+'.
void AppendEncoded(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : text) {
        // Unsigned, so that the shift gives a table index from 0 to 15 for bytes above 0x7F too:
        // 0xE9 becomes "%E9".
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' ||
            u == '.' || u == '_' || u == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
}

std::string EncodeForm(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Every pair writes at least '=', so a non-empty body means that a pair came before, even
        // one with an empty name.
        if (!body.empty()) body += '&';
        AppendEncoded(body, name);
        body += '=';
        AppendEncoded(body, value);
    }
    return body;
}

// Can be called repeatedly. The file is closed before removal, since some platforms refuse to
// delete an open one, and a failed removal is ignored.
void ClosePartFile(Transfer& t, bool remove) {
    if (t.out) {
        std::fclose(t.out);
        t.out = nullptr;
    }
    if (remove && !t.partFile.empty()) {
        std::error_code ec;
        std::filesystem::remove(t.partFile, ec);
    }
}

bool OpenPartFile(Transfer& t) {
    std::error_code ec;
    // An error here is not reported by itself; the fopen below fails then and sets writeError.
    if (t.file.has_parent_path()) std::filesystem::create_directories(t.file.parent_path(), ec);
    t.out = std::fopen(t.partFile.c_str(), "wb");
    if (!t.out) t.writeError = "cannot write " + t.partFile.string();
    return t.out != nullptr;
}

// Headers count as progress for FailStalled. Returning less than the full size would make curl
// abort the transfer.
size_t OnHeader(char*, size_t size, size_t count, void* user) {
    static_cast<Transfer*>(user)->lastData = Clock::now();
    return size * count;
}

// Returning fewer bytes than given makes curl end the transfer with a write error. The reason is
// left in writeError, which OnCurlDone reports in place of curl's general message.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t length = size * count;
    t.lastData = Clock::now();
    if (!t.bodySeen) {
        t.bodySeen = true;
        curl_off_t total = -1;
        curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // Zero stands for an unknown length, as with chunked answers.
        t.total = total > 0 ? total : 0;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        // An error page never lands in the file: it stays in the result's body.
        if (t.toFile() && status / 100 == 2 && !OpenPartFile(t)) return 0;
        // One allocation for the whole body instead of regrowing it as the pieces arrive, with
        // the spare bytes the JSON parser needs to read the answer where it lies. The announced
        // length is the sender's word, so a huge claim reserves no more than a cap.
        if (!t.toFile() && t.total > 0) {
            const auto announced = static_cast<std::size_t>(std::min<int64_t>(t.total, kMaxBodyReserve));
            t.result.body.reserve(announced + kBodyPadding);
        }
    }
    // Open only for a download with a 2xx status; other bodies go to memory.
    if (t.out) {
        if (std::fwrite(data, 1, length, t.out) != length) {
            t.writeError = "cannot write " + t.partFile.string();
            return 0;
        }
    } else {
        t.result.body.append(data, length);
    }
    t.received += static_cast<int64_t>(length);
    return length;
}

}  // namespace

HttpClient& HttpClient::Instance() {
    static HttpClient client;
    return client;
}

// Start hands self_ to its transfers as their owner. The destructor clears the pointer inside, so
// whoever shares it can tell that the client is gone.
HttpClient::HttpClient() : self_(std::make_shared<HttpClient*>(this)) {
    if (g_curlUsers++ == 0) curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    curl_multi_setopt(Multi(multi_), CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
    curl_multi_setopt(Multi(multi_), CURLMOPT_MAXCONNECTS, kKeptConnections);
}

HttpClient::~HttpClient() {
    *self_ = nullptr;
    for (auto& t : active_) {
        // Easy handles must leave the multi handle before that is cleaned up below.
        Release(*t);
        ClosePartFile(*t, true);
        t->result.error = "the HTTP client was closed";
        t->done = true;
    }
    active_.clear();
    // Callbacks still queued are dropped without being called.
    toDeliver_.clear();
    curl_multi_cleanup(Multi(multi_));
    if (--g_curlUsers == 0) curl_global_cleanup();
}

void HttpClient::SetAllowedBases(std::vector<std::string> bases) { bases_.Set(std::move(bases)); }

Request HttpClient::PostForm(std::string url, FormFields fields, Options options) {
    auto t = std::make_shared<Transfer>();
    t->method = Method::Post;
    t->url = std::move(url);
    t->postBody = EncodeForm(fields);
    t->options = options;
    return Start(std::move(t));
}

Request HttpClient::Get(std::string url, Options options) {
    auto t = std::make_shared<Transfer>();
    t->url = std::move(url);
    t->options = options;
    return Start(std::move(t));
}

Request HttpClient::Head(std::string url, Options options) {
    auto t = std::make_shared<Transfer>();
    t->method = Method::Head;
    t->url = std::move(url);
    t->options = options;
    return Start(std::move(t));
}

Request HttpClient::Download(std::string url, std::filesystem::path file, Options options) {
    auto t = std::make_shared<Transfer>();
    t->url = std::move(url);
    // Copied before the move below empties the parameter. The ".part" file sits beside its target,
    // so the final rename stays within one directory.
    t->partFile = file;
    t->partFile += ".part";
    t->file = std::move(file);
    t->options = options;
    return Start(std::move(t));
}

// A refused or unconfigurable transfer comes back already done with its error set, and never
// enters active_.
Request HttpClient::Start(std::shared_ptr<Transfer> t) {
    t->owner = self_;
    t->started = t->lastData = Clock::now();
    // Checked before a curl handle exists, so a refused address causes no network traffic.
    if (!bases_.Allows(t->url)) {
        t->result.error = "not a configured server: " + t->url;
        t->done = true;
        Log::Warning("http {} refused: {}", MethodName(t->method), t->result.error);
        return Request(std::move(t));
    }
    if (!Configure(*t)) {
        Release(*t);
        t->result.error = "cannot create a transfer";
        t->done = true;
        Log::Warning("http {} {} failed: {}", MethodName(t->method), t->url, t->result.error);
        return Request(std::move(t));
    }
    Log::Debug("http {} {}", MethodName(t->method), t->url);
    Attach(*t);
    // Curl holds raw pointers to the Transfer; this reference keeps it alive even if the caller
    // drops the Request.
    active_.push_back(t);
    return Request(std::move(t));
}

// Curl stores the address of t and of its buffers, so the Transfer must stay in place until
// Release. On false, Start releases whatever was created.
bool HttpClient::Configure(Transfer& t) {
    CURL* easy = curl_easy_init();
    if (!easy) return false;
    t.easy = easy;
    bool ok = curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str()) == CURLE_OK;
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.curlError);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect could lead outside the allowed bases; it counts as a failed answer instead.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "gameclient");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
    switch (t.method) {
        case Method::Head: curl_easy_setopt(easy, CURLOPT_NOBODY, 1L); break;
        case Method::Post:
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postBody.size()));
            // Curl does not copy this buffer, so postBody must stay unchanged until the handle is
            // released.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.postBody.data());
            // No "Expect: 100-continue" round trip for larger forms.
            t.headers = curl_slist_append(t.headers, "Expect:");
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
            break;
        case Method::Get: break;
    }
    return ok;
}

void HttpClient::Attach(Transfer& t) {
    // Clears the message of an earlier attempt, as a retry uses the same handle.
    t.curlError[0] = '\0';
    t.lastData = Clock::now();
    if (t.options.timeoutSeconds > 0) {
        // The limit covers the whole request including retries: with 10 s allowed and 4 s gone,
        // curl gets 6000 ms.
        const double left = t.options.timeoutSeconds - SecondsSince(t.started, t.lastData);
        // At least 1 ms, because curl takes 0 as no timeout.
        curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(left * 1000)));
    }
    curl_multi_add_handle(Multi(multi_), t.easy);
    t.attached = true;
}

// Leaves the easy handle and its options intact, so Attach can start it again for a retry.
void HttpClient::Detach(Transfer& t) {
    if (!t.attached) return;
    curl_multi_remove_handle(Multi(multi_), t.easy);
    t.attached = false;
}

// Harmless when repeated. The handle goes first, since curl still points to the headers and the
// form body until then.
void HttpClient::Release(Transfer& t) {
    Detach(t);
    if (t.easy) curl_easy_cleanup(t.easy);
    t.easy = nullptr;
    curl_slist_free_all(t.headers);
    t.headers = nullptr;
    t.postBody = {};
}

void HttpClient::ReadAnswerHead(Transfer& t) {
    // The answer's data lives in the handle, so this has to run before Release.
    if (!t.easy) return;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t length = -1;
    curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    t.result.status = status;
    t.result.contentLength = length > 0 ? length : 0;
    if (t.total == 0) t.total = t.result.contentLength;
}

void HttpClient::OnCurlDone(Transfer& t, int code) {
    const auto now = Clock::now();
    ReadAnswerHead(t);
    const long status = t.result.status;

    // Only a failed connection is retried: no request has been sent yet, so a form cannot arrive
    // twice. The transfer stays in active_ until StartDueRetries picks it up.
    if (code == CURLE_COULDNT_CONNECT && SecondsSince(t.started, now) < t.options.connectRetrySeconds) {
        Detach(t);
        t.waitingRetry = true;
        t.retryAt = now + kConnectRetryPause;
        return;
    }
    // Tested before the curl code, because a failed write also shows up there, with a less exact
    // message.
    if (!t.writeError.empty()) return Fail(t, t.writeError);
    if (code != CURLE_OK) {
        return Fail(t, t.curlError[0] ? t.curlError : curl_easy_strerror(static_cast<CURLcode>(code)));
    }
    if (status < 200 || status > 299) return Fail(t, "HTTP status " + std::to_string(status));
    if (t.toFile()) {
        // An empty answer never reaches OnBody, so the file is created here.
        if (!t.out && !OpenPartFile(t)) return Fail(t, t.writeError);
        // Closing writes out buffered data and can fail on a full disk, so the result is checked
        // before the rename.
        const bool flushed = std::fclose(t.out) == 0;
        // Cleared even after a failed close, so that Fail does not close the file a second time.
        t.out = nullptr;
        std::error_code ec;
        // The target name appears only once the content is complete.
        if (flushed) std::filesystem::rename(t.partFile, t.file, ec);
        if (!flushed || ec) return Fail(t, "cannot write " + t.file.string());
    }
    t.result.ok = true;
    Log::Debug("http {} {} -> {} ({} bytes)", MethodName(t.method), t.url, status, t.received);
    Complete(t);
}

void HttpClient::Fail(Transfer& t, std::string error) {
    // Keeps the status and length of a failed answer for the caller; Complete releases the handle
    // they are read from.
    ReadAnswerHead(t);
    t.result.ok = false;
    t.result.error = std::move(error);
    ClosePartFile(t, true);
    Log::Warning("http {} {} failed: {}", MethodName(t.method), t.url, t.result.error);
    Complete(t);
}

void HttpClient::Complete(Transfer& t) {
    Release(t);
    t.done = true;
    const auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& p) { return p.get() == &t; });
    if (it == active_.end()) return;
    // Holds the transfer while its entry is erased; otherwise t could be destroyed here.
    std::shared_ptr<Transfer> keep = std::move(*it);
    active_.erase(it);
    if (keep->onDone) toDeliver_.push_back(std::move(keep));
}

// The callback runs in the next Deliver. Pump also looks at toDeliver_, so this works with no
// transfer active.
void HttpClient::QueueDelivery(std::shared_ptr<Transfer> t) { toDeliver_.push_back(std::move(t)); }

void HttpClient::Cancel(Transfer& t) {
    if (t.cancelled) return;
    t.cancelled = true;
    // Dropped even for a finished transfer, whose callback may still be waiting in toDeliver_.
    t.onDone = nullptr;
    if (t.done) return;
    Release(t);
    ClosePartFile(t, true);
    // Comes last, as it may drop the last reference to t.
    std::erase_if(active_, [&](const auto& p) { return p.get() == &t; });
}

void HttpClient::StartDueRetries() {
    const auto now = Clock::now();
    for (size_t i = 0; i < active_.size();) {
        Transfer& t = *active_[i];
        if (!t.waitingRetry || now < t.retryAt) {
            ++i;
            continue;
        }
        t.waitingRetry = false;
        // Checked here because curl's own timeout does not run while the transfer is detached.
        if (t.options.timeoutSeconds > 0 && SecondsSince(t.started, now) >= t.options.timeoutSeconds) {
            Fail(t, "timed out while connecting");
            // Fail erased this entry, so the same index now holds the next transfer.
            continue;
        }
        Attach(t);
        ++i;
    }
}

void HttpClient::FailStalled() {
    const auto now = Clock::now();
    for (size_t i = 0; i < active_.size();) {
        Transfer& t = *active_[i];
        const double limit = t.options.noProgressSeconds;
        // Transfers waiting for a retry are skipped, and a limit of 0 turns the check off.
        if (t.attached && limit > 0 && SecondsSince(t.lastData, now) > limit) {
            Fail(t, fmt::format("no data received for {} s", limit));
            continue;
        }
        ++i;
    }
}

void HttpClient::Deliver() {
    // Callbacks may finish or queue further transfers; those land in the emptied toDeliver_ and
    // wait for the next Pump, so the list walked here does not change.
    delivering_.swap(toDeliver_);
    for (const auto& t : delivering_) {
        // An earlier callback may have cancelled this one.
        if (t->cancelled || !t->onDone) continue;
        // Taken out before the call, so it cannot run twice.
        Request::Callback callback = std::move(t->onDone);
        t->onDone = nullptr;
        callback(t->result);
    }
    delivering_.clear();
}

void HttpClient::Pump() {
    // A callback that calls Pump returns at once instead of entering curl and the lists again.
    if (pumping_ || (active_.empty() && toDeliver_.empty())) return;
    pumping_ = true;
    StartDueRetries();
    // Checked again, since StartDueRetries may have failed the last active transfer.
    if (!active_.empty()) {
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            // Code and pointer are copied first: OnCurlDone removes the handle from curl, after
            // which the message is no longer valid.
            const CURLcode code = message->data.result;
            Transfer* t = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
            if (t) OnCurlDone(*t, code);
        }
    }
    // Runs after curl has read what has arrived, so data that came in since the last frame counts
    // as progress.
    FailStalled();
    Deliver();
    pumping_ = false;
}

}  // namespace engine::http
