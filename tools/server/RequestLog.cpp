#include "tools/server/RequestLog.h"

namespace tools {
namespace {

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20) {
                    out += "\\u00";
                    out += kHex[u >> 4];
                    out += kHex[u & 15];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

}  // namespace

RequestLog::~RequestLog() {
    if (file_) std::fclose(file_);
}

bool RequestLog::OpenFile(const std::filesystem::path& file) {
    std::lock_guard lock(mutex_);
    if (file_) std::fclose(file_);
    file_ = std::fopen(file.c_str(), "w");
    return file_ != nullptr;
}

std::string RequestLog::ToJsonLine(const LoggedRequest& entry) {
    std::string line = "{\"method\":";
    AppendJsonString(line, entry.method);
    line += ",\"route\":";
    AppendJsonString(line, entry.route);
    line += ",\"fields\":[";
    for (size_t i = 0; i < entry.fields.size(); ++i) {
        if (i) line += ',';
        line += '[';
        AppendJsonString(line, entry.fields[i].first);
        line += ',';
        AppendJsonString(line, entry.fields[i].second);
        line += ']';
    }
    line += "],\"status\":" + std::to_string(entry.status) + "}";
    return line;
}

void RequestLog::Add(LoggedRequest entry) {
    std::lock_guard lock(mutex_);
    if (file_) {
        const std::string line = ToJsonLine(entry) + "\n";
        std::fwrite(line.data(), 1, line.size(), file_);
        std::fflush(file_);
    }
    entries_.push_back(std::move(entry));
}

std::vector<LoggedRequest> RequestLog::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

void RequestLog::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace tools
