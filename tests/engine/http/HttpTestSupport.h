#pragma once
#include "engine/http/HttpClient.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>

namespace httptest {

// Pumps like the frame loop would, until `done` holds; false after `seconds`.
inline bool PumpUntil(engine::http::HttpClient& client, const std::function<bool()>& done, double seconds = 5) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline void PumpFor(engine::http::HttpClient& client, double seconds) {
    PumpUntil(client, [] { return false; }, seconds);
}

// A port on 127.0.0.1 with nothing listening on it, kept from other processes while this lives:
// tests run in parallel, and a server elsewhere that binds any free port could take a port that
// was merely free a moment ago and answer a request meant to be refused. The port is held by a
// socket that is bound but never listens, so connections to it are refused; it allows other
// sockets of this user to share the port (as the recorded server's do), so a server started
// later in the test can still listen on it.
class ReservedPort {
public:
    ReservedPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        const int yes = 1;
        setsockopt(fd_, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(addr);
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &length) != 0) {
            if (fd_ >= 0) close(fd_);  // no destructor runs for a constructor that throws
            throw std::runtime_error("no free port on 127.0.0.1");
        }
        port_ = ntohs(addr.sin_port);
    }
    ~ReservedPort() { close(fd_); }
    ReservedPort(const ReservedPort&) = delete;
    ReservedPort& operator=(const ReservedPort&) = delete;

    int port() const { return port_; }

private:
    int fd_;
    int port_ = 0;
};

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "httptest-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace httptest
