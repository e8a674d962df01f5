/*
 * Speaks HTTP/1.1 over a plain loopback socket, so that a test can look at the raw bytes of an
 * answer even when it is cut short or missing. Get and PostForm build the request text; Send
 * connects, writes it, reads until the connection ends and splits what arrived into an Answer.
 * Both builders ask for Connection: close, because Send stops reading only at the peer's close, an
 * error or the receive timeout.
 */
#pragma once
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace rawhttp {

// What came back on one connection, exactly as sent.
struct Answer {
    std::string raw;
    int status = 0;  // 0 when nothing came back
    std::string head;
    std::string body;
    std::string Header(const std::string& name) const {
        // The leading CRLF ties the match to the start of a line; the 4 added below covers it and
        // the ": ". Letter case counts.
        const auto at = head.find("\r\n" + name + ": ");
        if (at == std::string::npos) return {};
        const auto start = at + name.size() + 4;
        return head.substr(start, head.find("\r\n", start) - start);
    }
};

inline int Connect(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    // With a silent server recv fails after 5 seconds instead of blocking the test for good.
    timeval timeout{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

inline void SendAll(int fd, const std::string& bytes) {
    for (size_t sent = 0; sent < bytes.size();) {
        // MSG_NOSIGNAL makes a write to a closed connection return an error; SIGPIPE would by
        // default end the whole test process.
        const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

// Sends `request` as is and reads until the server closes the connection.
inline Answer Send(int port, const std::string& request) {
    Answer answer;
    const int fd = Connect(port);
    if (fd < 0) return answer;
    SendAll(fd, request);
    char buffer[65536];
    for (ssize_t n; (n = recv(fd, buffer, sizeof(buffer), 0)) > 0;) answer.raw.append(buffer, static_cast<size_t>(n));
    close(fd);
    const auto end = answer.raw.find("\r\n\r\n");
    if (answer.raw.starts_with("HTTP/1.1 ") && end != std::string::npos) {
        // "HTTP/1.1 " is 9 characters long, so the status code starts at offset 9.
        answer.status = std::atoi(answer.raw.c_str() + 9);
        // Two of the four end bytes stay, so the last header too is followed by the CRLF at which
        // Header ends a value.
        answer.head = answer.raw.substr(0, end + 2);
        answer.body = answer.raw.substr(end + 4);
    }
    return answer;
}

inline std::string Get(const std::string& target, const std::string& method = "GET") {
    return method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
}

inline std::string PostForm(const std::string& target, const std::string& body) {
    return "POST " + target +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

inline std::filesystem::path Testdata() { return std::filesystem::path(GC_TESTDATA_DIR) / "server"; }

}  // namespace rawhttp
