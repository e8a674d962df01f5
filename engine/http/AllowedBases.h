#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine::http {

// The URL prefixes requests may go to. A URL is allowed when it starts with a base at a path
// boundary and its rest climbs no "." or ".." segment, so it cannot leave the base.
class AllowedBases {
public:
    void Set(std::vector<std::string> bases) { bases_ = std::move(bases); }
    bool Allows(std::string_view url) const;

private:
    std::vector<std::string> bases_;
};

}  // namespace engine::http
