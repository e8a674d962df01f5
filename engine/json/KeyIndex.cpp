/*
 * Builds two tables over the same names. The constructor fills an open-addressing table first,
 * then searches for a seed that gives a collision-free one; if no seed fits, lookups that miss
 * their hint or have none probe the first table.
 */
#include "engine/json/KeyIndex.h"

#include <algorithm>
#include <bit>

namespace engine::json::detail {

KeyIndex::KeyIndex(std::span<const std::string_view> names) {
    names_.reserve(names.size());
    for (std::string_view name : names) {
        char padded[2 * kKeyPadding] = {};
        // Load reads sixteen bytes whatever the length, so short names need the zeroed buffer; a
        // longer name passes its full size, which Load only uses to pick a mask.
        std::copy_n(name.data(), std::min(name.size(), kKeyPadding), padded);
        names_.push_back({name, Load({padded, name.size()})});
    }
    // Three names give bit_ceil(8) = 8 slots. Some slot always stays empty, which ends the probe
    // for an unknown key.
    const std::size_t capacity = std::bit_ceil(names_.size() * 2 + 2);
    slots_.assign(capacity, kEmpty);
    mask_ = capacity - 1;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        std::size_t slot = Hash(names_[i].text.size(), names_[i].word) & mask_;
        while (slots_[slot] != kEmpty) slot = (slot + 1) & mask_;
        slots_[slot] = static_cast<std::uint8_t>(i);
    }
    BuildPerfect();
}

bool KeyIndex::BuildPerfect() {
    // Tables of up to 4096 slots: records of a few dozen members find a seed within a few tries.
    constexpr unsigned kMaxBits = 12;
    constexpr int kSeedsPerSize = 64;
    // Five names start at bit_width(10) = 4 bits, or 16 slots.
    unsigned bits = static_cast<unsigned>(std::bit_width(names_.size() * 2));
    for (; bits <= kMaxBits; ++bits) {
        std::vector<Slot> table(std::size_t{1} << bits);
        for (int k = 0; k < kSeedsPerSize; ++k) {
            seed_ = 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(2 * k + 1);
            shift_ = 64 - bits;
            std::fill(table.begin(), table.end(), Slot{});
            bool clash = false;
            for (std::size_t i = 0; i < names_.size() && !clash; ++i) {
                Slot& s = table[SlotOf(names_[i].text.size(), names_[i].word, seed_, shift_)];
                // Equal names clash under every seed, leaving only the probe, which finds the
                // earlier one.
                clash = s.size != kNoName;
                s = {names_[i].word.head, names_[i].word.tail, names_[i].text.size(), static_cast<int>(i)};
            }
            if (!clash) {
                perfect_ = std::move(table);
                return true;
            }
        }
    }
    perfect_.clear();
    return false;
}

int KeyIndex::Find(std::string_view key, std::size_t hint) const {
    if (key.size() >= kKeyPadding) {
        // Load reads only the first kKeyPadding bytes, which a key this long has.
        return FindPadded(key, hint);
    }
    // Keeps Load's two eight-byte reads in bounds for a short key.
    char padded[kKeyPadding] = {};
    std::copy_n(key.data(), key.size(), padded);
    return FindPadded({padded, key.size()}, hint);
}

}  // namespace engine::json::detail
