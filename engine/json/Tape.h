#pragma once
// A value read straight off the tape of a parsed simdjson DOM document. Walking the tape in
// simdjson's documented layout costs a fraction of going through dom::element for every value,
// which matters on the start-up answers. Layout: one 64-bit word per value, its kind in the top
// byte; '{' and '[' carry the index just past their closing word (low 32 bits) and their entry
// count (bits 32 to 55, saturated); numbers keep their value in the next word; a string's
// payload is an offset into the string buffer, where a 32-bit length precedes the bytes.
#include <simdjson.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine::json::detail {

// The readers walk millions of values per answer set; these accessors must inline into them.
#define GC_JSON_INLINE [[gnu::always_inline]] inline
// The same for a lambda's call operator (written after its parameter list): the per-member steps
// of a record walk keep the walk's position in registers only when they are inlined into it.
// Optimised builds only: forced into unoptimised code, the walks of the largest records take the
// compiler more memory than a build machine has.
#if defined(__OPTIMIZE__)
#define GC_JSON_LAMBDA_INLINE __attribute__((always_inline))
#else
#define GC_JSON_LAMBDA_INLINE
#endif

class Value {
public:
    enum Kind : char {
        kObject = '{',
        kArray = '[',
        kString = '"',
        kInt64 = 'l',
        kUInt64 = 'u',
        kDouble = 'd',
        kTrue = 't',
        kFalse = 'f',
        kNull = 'n',
    };

    Value(const simdjson::dom::document& doc, std::size_t index)
        : tape_(doc.tape.get()), strings_(doc.string_buf.get()), index_(index) {}
    // The value a DOM element stands for (the element's document must still be alive).
    explicit Value(simdjson::dom::element element);

    GC_JSON_INLINE char kind() const { return static_cast<char>(word() >> 56); }
    GC_JSON_INLINE bool IsNull() const { return kind() == kNull; }

    GC_JSON_INLINE std::int64_t Int64() const { return std::bit_cast<std::int64_t>(tape_[index_ + 1]); }
    GC_JSON_INLINE std::uint64_t UInt64() const { return tape_[index_ + 1]; }
    GC_JSON_INLINE double Double() const { return std::bit_cast<double>(tape_[index_ + 1]); }
    GC_JSON_INLINE std::string_view String() const {
        const std::uint8_t* at = strings_ + (word() & kPayload);
        std::uint32_t length;
        std::memcpy(&length, at, sizeof length);
        return {reinterpret_cast<const char*>(at + sizeof length), length};
    }

    // Entries of an array or fields of an object; exact below 2^24, a lower bound above.
    GC_JSON_INLINE std::size_t CountHint() const { return (word() >> 32) & kCountSaturated; }
    static constexpr std::size_t kCountSaturated = 0xFFFFFF;
    // First entry (or first key) of a container, and the index of its closing word.
    GC_JSON_INLINE Value First() const { return At(index_ + 1); }
    GC_JSON_INLINE std::size_t End() const { return static_cast<std::uint32_t>(word()) - 1; }
    // The value after this one, skipping whatever this one contains.
    GC_JSON_INLINE Value Next() const {
        switch (kind()) {
            case kObject:
            case kArray: return At(static_cast<std::uint32_t>(word()));
            case kInt64:
            case kUInt64:
            case kDouble: return At(index_ + 2);
            default: return At(index_ + 1);
        }
    }
    GC_JSON_INLINE std::size_t index() const { return index_; }
    // Another value of the same document, by its tape index.
    GC_JSON_INLINE Value At(std::size_t index) const { return Value(tape_, strings_, index); }
    // The raw tape and the payload bits of a word, for walks that keep their position in a
    // register instead of in a Value.
    GC_JSON_INLINE const std::uint64_t* Words() const { return tape_; }
    static constexpr std::uint64_t kPayload = 0x00FFFFFFFFFFFFFF;

    GC_JSON_INLINE const char* StringBuffer() const { return reinterpret_cast<const char*>(strings_); }
    // A string's place in the string buffer: its length word, then its bytes.
    GC_JSON_INLINE std::size_t StringOffset() const { return word() & kPayload; }

private:
    Value(const std::uint64_t* tape, const std::uint8_t* strings, std::size_t index)
        : tape_(tape), strings_(strings), index_(index) {}
    GC_JSON_INLINE std::uint64_t word() const { return tape_[index_]; }

    const std::uint64_t* tape_;
    const std::uint8_t* strings_;
    std::size_t index_;
};

std::string_view KindName(char kind);

}  // namespace engine::json::detail
