#include "engine/json/KeyIndex.h"

#include <algorithm>
#include <bit>

namespace engine::json::detail {

KeyIndex::KeyIndex(std::span<const std::string_view> names) {
    names_.reserve(names.size());
    for (std::string_view name : names) {
        char padded[2 * kKeyPadding] = {};
        std::copy_n(name.data(), std::min(name.size(), kKeyPadding), padded);
        names_.push_back({name, Load({padded, name.size()})});
    }
    const std::size_t capacity = std::bit_ceil(names_.size() * 2 + 2);
    slots_.assign(capacity, kEmpty);
    mask_ = capacity - 1;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        std::size_t slot = Hash(names_[i].text.size(), names_[i].word) & mask_;
        while (slots_[slot] != kEmpty) slot = (slot + 1) & mask_;
        slots_[slot] = static_cast<std::uint8_t>(i);
    }
}

int KeyIndex::Find(std::string_view key, std::size_t hint) const {
    if (key.size() >= kKeyPadding) {
        // Load reads only the first kKeyPadding bytes, which a key this long has.
        return FindPadded(key, hint);
    }
    char padded[kKeyPadding] = {};
    std::copy_n(key.data(), key.size(), padded);
    return FindPadded({padded, key.size()}, hint);
}

}  // namespace engine::json::detail
