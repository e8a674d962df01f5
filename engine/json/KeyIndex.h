#pragma once
// Finds the member a JSON key names, built once per record type.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace engine::json::detail {

#define GC_JSON_INLINE_KEY [[gnu::always_inline]] inline

class KeyIndex {
public:
    static constexpr std::size_t kMaxKeys = 255;
    // Bytes that must be readable from the start of a key handed to the *Padded calls. Keys on a
    // simdjson document qualify: its string buffer ends with at least SIMDJSON_PADDING spare bytes.
    static constexpr std::size_t kKeyPadding = 16;

    // `names` must outlive the index (member names are string literals); at most kMaxKeys.
    explicit KeyIndex(std::span<const std::string_view> names);

    // `hint` is the member expected next: answers usually list keys in declaration order, so one
    // comparison settles most keys and the hash is only a fallback. -1 when no member matches.
    int FindPadded(std::string_view key, std::size_t hint) const {
        const Word w = Load(key);
        if (hint < names_.size() && Matches(names_[hint], key, w)) return static_cast<int>(hint);
        return LookupPadded(key, w);
    }
    // The same without a hint, for keys out of declaration order: one slot of a collision-free
    // table and one comparison, inline; the hash probe only for records too large for the table.
    GC_JSON_INLINE_KEY int FindAny(std::string_view key) const {
        Perfect perfect{};
        if (!GetPerfect(perfect)) return LookupPadded(key, Load(key));
        return FindIn(perfect, key);
    }
    int Find(std::string_view key, std::size_t hint) const;

private:
    struct Slot;
    struct Entry;

public:
    // The collision-free table's parts, for a walk over many keys of one record that keeps them
    // in registers instead of reading them through the index at every key.
    struct Perfect {
        const Slot* slots;
        const Entry* names;
        std::uint64_t seed;
        unsigned shift;
    };
    // False for records too large for the table (FindAny then probes the hash).
    bool GetPerfect(Perfect& out) const {
        if (perfect_.empty()) return false;
        out = {perfect_.data(), names_.data(), seed_, shift_};
        return true;
    }
    // FindAny through the parts GetPerfect gave.
    GC_JSON_INLINE_KEY static int FindIn(const Perfect& p, std::string_view key) {
        const Word w = Load(key);
        const Slot& s = p.slots[SlotOf(key.size(), w, p.seed, p.shift)];
        if (s.size != key.size() || s.head != w.head || s.tail != w.tail) return -1;
        if (key.size() > kKeyPadding &&
            std::memcmp(p.names[s.index].text.data() + kKeyPadding, key.data() + kKeyPadding,
                        key.size() - kKeyPadding) != 0)
            return -1;
        return s.index;
    }
    std::string_view Name(std::size_t i) const { return names_[i].text; }
    std::size_t size() const { return names_.size(); }

private:
    static constexpr std::uint8_t kEmpty = 0xFF;

    // The first sixteen bytes of a name, zero past its end; compared in two loads, no branch on
    // the length (keys of every length alternate within one record).
    struct Word {
        std::uint64_t head;
        std::uint64_t tail;
    };
    struct Entry {
        std::string_view text;
        Word word;
    };

    static std::uint64_t Load64(const char* p) {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        return v;
    }
    static constexpr std::uint64_t LowBytes(std::size_t n) { return n >= 8 ? ~0ull : (1ull << (8 * n)) - 1; }
    static Word Load(std::string_view key) {
        static constexpr auto kMasks = [] {
            std::array<Word, kKeyPadding + 1> m{};
            for (std::size_t n = 0; n <= kKeyPadding; ++n) m[n] = {LowBytes(n), n > 8 ? LowBytes(n - 8) : 0};
            return m;
        }();
        const Word& mask = kMasks[key.size() < kKeyPadding ? key.size() : kKeyPadding];
        return {Load64(key.data()) & mask.head, Load64(key.data() + 8) & mask.tail};
    }
    static bool Matches(const Entry& e, std::string_view key, Word w) {
        if (e.text.size() != key.size() || e.word.head != w.head || e.word.tail != w.tail) return false;
        return key.size() <= kKeyPadding ||
               std::memcmp(e.text.data() + kKeyPadding, key.data() + kKeyPadding, key.size() - kKeyPadding) == 0;
    }
    // Keys often differ only in a trailing digit ("m_id_1", "m_id_2"); the first sixteen bytes
    // and the length tell nearly all apart, and the probe compares whole names.
    static std::uint64_t Hash(std::size_t size, Word w) {
        std::uint64_t h = (w.head * 0x9E3779B97F4A7C15ull) ^ (w.tail * 0xC2B2AE3D27D4EB4Full) ^ size;
        h ^= h >> 31;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 29;
        return h;
    }
    int LookupPadded(std::string_view key, Word w) const {
        for (std::size_t slot = Hash(key.size(), w) & mask_;; slot = (slot + 1) & mask_) {
            const std::uint8_t i = slots_[slot];
            if (i == kEmpty) return -1;
            if (Matches(names_[i], key, w)) return i;
        }
    }

    // A slot of the collision-free table: the name's length (kNoName when empty) and first bytes.
    struct Slot {
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        std::size_t size = kNoName;
        int index = -1;
    };
    static constexpr std::size_t kNoName = ~std::size_t{0};
    static std::size_t SlotOf(std::size_t size, Word w, std::uint64_t seed, unsigned shift) {
        return ((w.head + w.tail * 0xC2B2AE3D27D4EB4Full + size) * seed) >> shift;
    }
    bool BuildPerfect();

    std::vector<Entry> names_;
    std::vector<Slot> perfect_;
    std::uint64_t seed_ = 0;
    unsigned shift_ = 63;
    // Open addressing at most half full; a slot holds a member index or kEmpty.
    std::vector<std::uint8_t> slots_;
    std::size_t mask_ = 0;
};

}  // namespace engine::json::detail
