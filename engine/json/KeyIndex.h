#pragma once
// Finds the member a JSON key names, built once per record type.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine::json::detail {

class KeyIndex {
public:
    static constexpr std::size_t kMaxKeys = 255;

    // `names` must outlive the index (member names are string literals); at most kMaxKeys.
    explicit KeyIndex(std::span<const std::string_view> names);

    // `hint` is the member expected next: answers usually list keys in declaration order, so one
    // comparison settles most keys and the hash is only a fallback.
    int Find(std::string_view key, std::size_t hint) const {
        if (hint < names_.size() && names_[hint] == key) return static_cast<int>(hint);
        return Lookup(key);
    }
    // -1 when no member has that name.
    int Lookup(std::string_view key) const;
    std::string_view Name(std::size_t i) const { return names_[i]; }
    std::size_t size() const { return names_.size(); }

private:
    static constexpr std::uint8_t kEmpty = 0xFF;

    std::vector<std::string_view> names_;
    // Open addressing at most half full; a slot holds a member index or kEmpty.
    std::vector<std::uint8_t> slots_;
    std::size_t mask_ = 0;
};

}  // namespace engine::json::detail
