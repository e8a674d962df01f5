#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace tools {

// What goes wrong with the answers of one route, for tests of a client's failure paths.
struct Fault {
    int delayMs = 0;                      // wait before answering (the others still apply)
    int status = 0;                       // answer this status with an empty body instead
    bool drop = false;                    // close the connection without a word
    int64_t truncateAfter = -1;           // send this many body bytes of the full length, then close
    int bytesPerSecond = 0;               // trickle the body out
    int times = -1;                       // how many requests it spoils; -1 for all of them
};

using Faults = std::map<std::string, Fault>;

// A TOML file with one table per route:
//   ["user/login"]
//   status = 500
//   times = 2
// Keys: delay_ms, status, drop, truncate_after, bytes_per_second, times. Unknown keys are errors.
std::optional<Faults> LoadFaultsFile(const std::filesystem::path& file, std::string& error);

}  // namespace tools
