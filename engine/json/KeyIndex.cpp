#include "engine/json/KeyIndex.h"

#include <bit>
#include <cstring>

namespace engine::json::detail {
namespace {

// Keys are short identifiers that often differ only in a trailing digit ("m_id_1", "m_id_2"):
// the first and last eight bytes plus the length tell them apart; the probe compares whole names.
std::uint64_t Hash(std::string_view key) {
    const std::size_t n = key.size();
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    if (n >= 8) {
        std::memcpy(&head, key.data(), 8);
        std::memcpy(&tail, key.data() + n - 8, 8);
    } else if (n > 0) {
        std::memcpy(&head, key.data(), n);
    }
    std::uint64_t h = (head * 0x9E3779B97F4A7C15ull) ^ (tail * 0xC2B2AE3D27D4EB4Full) ^ n;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return h;
}

}  // namespace

KeyIndex::KeyIndex(std::span<const std::string_view> names) : names_(names.begin(), names.end()) {
    const std::size_t capacity = std::bit_ceil(names_.size() * 2 + 2);
    slots_.assign(capacity, kEmpty);
    mask_ = capacity - 1;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        std::size_t slot = Hash(names_[i]) & mask_;
        while (slots_[slot] != kEmpty) slot = (slot + 1) & mask_;
        slots_[slot] = static_cast<std::uint8_t>(i);
    }
}

int KeyIndex::Lookup(std::string_view key) const {
    for (std::size_t slot = Hash(key) & mask_;; slot = (slot + 1) & mask_) {
        const std::uint8_t i = slots_[slot];
        if (i == kEmpty) return -1;
        if (names_[i] == key) return i;
    }
}

}  // namespace engine::json::detail
