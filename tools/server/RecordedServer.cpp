#include "tools/server/RecordedServer.h"

#include "tools/server/AnswerStore.h"
#include "tools/server/SafePath.h"

#include <httplib.h>
#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

namespace tools {
namespace {

using namespace std::chrono_literals;

// Each kept-alive connection holds one worker; clients open a handful per host.
constexpr size_t kWorkers = 16;
constexpr size_t kChunk = 64 * 1024;
constexpr std::string_view kFilesPrefix = "files/";

std::string MimeOf(std::string_view route) {
    const std::string ext = std::filesystem::path(route).extension().string();
    if (ext.empty() || ext == ".json") return "application/json";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".mp4") return "video/mp4";
    if (ext == ".txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

// The bytes of one answer: recorded text, or a file read piece by piece (it may be huge).
class Body {
public:
    explicit Body(std::string text) : text_(std::move(text)), size_(text_.size()) {}
    Body(std::filesystem::path file, size_t size) : file_(std::move(file)), size_(size) {}

    size_t size() const { return size_; }
    bool inMemory() const { return file_.empty(); }
    const std::string& text() const { return text_; }

    bool Read(size_t offset, size_t count, std::string& out) {
        if (inMemory()) {
            out.assign(text_, offset, count);
            return out.size() == count;
        }
        if (!in_.is_open()) in_.open(file_, std::ios::binary);
        out.resize(count);
        in_.seekg(static_cast<std::streamoff>(offset));
        in_.read(out.data(), static_cast<std::streamsize>(count));
        return in_.gcount() == static_cast<std::streamsize>(count);
    }

private:
    std::string text_;
    std::filesystem::path file_;
    std::ifstream in_;
    size_t size_ = 0;
};

// cpp-httplib keeps the sockets from us; an accepted one is found by its local and peer ports,
// then shut, so the client sees the connection close with no answer. A peer port of 0 matches
// every connection to the local port.
void ShutConnections(int localPort, int peerPort) {
    for (int fd = 0; fd < FD_SETSIZE; ++fd) {
        sockaddr_in local{};
        sockaddr_in peer{};
        socklen_t length = sizeof(local);
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0 || local.sin_family != AF_INET) {
            continue;
        }
        length = sizeof(peer);
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) continue;
        if (ntohs(local.sin_port) == localPort && (peerPort == 0 || ntohs(peer.sin_port) == peerPort)) {
            shutdown(fd, SHUT_RDWR);
            if (peerPort != 0) return;
        }
    }
}

void DropConnection(const httplib::Request& req) { ShutConnections(req.local_port, req.remote_port); }

bool IsFormBody(const httplib::Request& req) {
    return req.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded");
}

}  // namespace

struct RecordedServer::Impl {
    Config config;
    httplib::Server http;
    std::thread thread;
    int port = 0;
    AnswerStore answers;
    RequestLog log;

    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    Faults faults;

    std::optional<Fault> TakeFault(const std::string& route) {
        std::lock_guard lock(mutex);
        const auto it = faults.find(route);
        if (it == faults.end()) return std::nullopt;
        Fault fault = it->second;
        if (it->second.times > 0 && --it->second.times == 0) faults.erase(it);
        return fault;
    }

    // False when the server is stopping.
    bool Pause(std::chrono::milliseconds duration) {
        std::unique_lock lock(mutex);
        return !wake.wait_for(lock, duration, [&] { return stopping; });
    }

    std::optional<Body> Find(const std::string& route, const FormFields& fields) {
        if (auto text = answers.Find(route, fields)) return Body(std::move(*text));
        if (!route.starts_with(kFilesPrefix)) return std::nullopt;
        const auto file = ResolveUnder(config.filesRoot, std::string_view(route).substr(kFilesPrefix.size()));
        std::error_code ec;
        if (!file || !std::filesystem::is_regular_file(*file, ec)) return std::nullopt;
        const auto size = std::filesystem::file_size(*file, ec);
        if (ec) return std::nullopt;
        return Body(*file, static_cast<size_t>(size));
    }

    void Serve(httplib::Response& res, Body body, const std::string& route, const std::optional<Fault>& fault) {
        const size_t limit = fault && fault->truncateAfter >= 0
                                 ? std::min(static_cast<size_t>(fault->truncateAfter), body.size())
                                 : body.size();
        const int rate = fault ? fault->bytesPerSecond : 0;
        if (body.inMemory() && limit == body.size() && rate == 0) {
            res.set_content(body.text(), MimeOf(route));
            return;
        }
        const size_t step = rate > 0 ? std::max<size_t>(1, static_cast<size_t>(rate) / 20) : kChunk;
        const auto pause = rate > 0 ? std::chrono::milliseconds(step * 1000 / static_cast<size_t>(rate)) : 0ms;
        auto source = std::make_shared<Body>(std::move(body));
        res.set_content_provider(
            source->size(), MimeOf(route),
            [this, source, limit, step, pause](size_t offset, size_t length, httplib::DataSink& sink) {
                if (offset >= limit) return false;  // closes the connection short of the promised length
                const size_t count = std::min({length, limit - offset, step});
                std::string chunk;
                if (!source->Read(offset, count, chunk) || !sink.write(chunk.data(), chunk.size())) return false;
                return pause == 0ms || Pause(pause);
            });
    }

    void Handle(const httplib::Request& req, httplib::Response& res) {
        LoggedRequest entry;
        entry.method = req.method;
        entry.route = req.path.starts_with('/') ? req.path.substr(1) : req.path;
        entry.remotePort = req.remote_port;
        if (const size_t q = req.target.find('?'); q != std::string::npos) {
            entry.fields = ParseForm(std::string_view(req.target).substr(q + 1));
        }
        if (req.method == "POST" && IsFormBody(req)) {
            for (auto& field : ParseForm(req.body)) entry.fields.push_back(std::move(field));
        }
        if (!IsSafeRelativePath(entry.route)) {
            res.status = entry.status = 400;
            log.Add(std::move(entry));
            return;
        }
        const std::optional<Fault> fault = TakeFault(entry.route);
        std::optional<Body> body;
        if (fault && fault->drop) {
            entry.status = 0;
        } else if (fault && fault->status) {
            entry.status = fault->status;
        } else {
            body = Find(entry.route, entry.fields);
            entry.status = body ? 200 : 404;
        }
        const std::string route = entry.route;
        log.Add(std::move(entry));

        if (fault && fault->delayMs > 0 && !Pause(std::chrono::milliseconds(fault->delayMs))) {
            DropConnection(req);
            return;
        }
        if (fault && fault->drop) {
            DropConnection(req);
        } else if (fault && fault->status) {
            res.status = fault->status;
        } else if (!body) {
            res.status = 404;
        } else {
            res.status = 200;
            Serve(res, std::move(*body), route, fault);
        }
    }
};

RecordedServer::RecordedServer() : RecordedServer(Config{}) {}

RecordedServer::RecordedServer(Config config) : impl_(std::make_unique<Impl>()) {
    impl_->config = std::move(config);
    impl_->answers.SetRoot(impl_->config.answersRoot);
    impl_->port = impl_->config.port;
}

RecordedServer::~RecordedServer() { Stop(); }

bool RecordedServer::Start() {
    Impl& s = *impl_;
    if (s.thread.joinable()) return false;
    if (!s.config.logFile.empty() && !s.log.OpenFile(s.config.logFile)) return false;
    s.http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    s.http.set_keep_alive_max_count(100000);
    // Headers and body go out as separate writes: without this, every answer on a kept-alive
    // connection waits for the client's delayed ACK (about 40 ms).
    s.http.set_tcp_nodelay(true);
    const auto handler = [&s](const httplib::Request& req, httplib::Response& res) { s.Handle(req, res); };
    s.http.Get(".*", handler);
    s.http.Post(".*", handler);
    if (s.config.port == 0) {
        s.port = s.http.bind_to_any_port("127.0.0.1");
    } else if (s.http.bind_to_port("127.0.0.1", s.config.port)) {
        s.port = s.config.port;
    }
    if (s.port <= 0) {
        s.port = 0;
        return false;
    }
    s.thread = std::thread([&s] {
        // This cpp-httplib writes without MSG_NOSIGNAL: a client that hung up must not kill the
        // process. The workers inherit the mask from this thread.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        s.http.listen_after_bind();
    });
    // stop() is lost if it comes before the accept loop runs.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!s.http.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    return s.http.is_running();
}

void RecordedServer::Stop() {
    Impl& s = *impl_;
    {
        std::lock_guard lock(s.mutex);
        s.stopping = true;
    }
    s.wake.notify_all();
    if (s.thread.joinable()) {
        s.http.stop();
        // Workers wait out the keep-alive timeout on idle connections unless those are closed.
        ShutConnections(s.port, 0);
        s.thread.join();
    }
}

int RecordedServer::port() const { return impl_->port; }

std::string RecordedServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->port) + "/"; }

std::string RecordedServer::filesUrl() const { return baseUrl() + std::string(kFilesPrefix); }

void RecordedServer::SetAnswer(std::string route, std::string body, FormFields when) {
    impl_->answers.Set(std::move(route), std::move(body), std::move(when));
}

void RecordedServer::SetFault(std::string route, Fault fault) {
    std::lock_guard lock(impl_->mutex);
    impl_->faults[std::move(route)] = fault;
}

void RecordedServer::SetFaults(Faults faults) {
    std::lock_guard lock(impl_->mutex);
    impl_->faults = std::move(faults);
}

void RecordedServer::ClearFaults() {
    std::lock_guard lock(impl_->mutex);
    impl_->faults.clear();
}

std::vector<LoggedRequest> RecordedServer::requests() const { return impl_->log.Entries(); }

void RecordedServer::ClearRequests() { impl_->log.Clear(); }

}  // namespace tools
