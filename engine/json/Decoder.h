#pragma once
// Fills a value of a supported type from a parsed value. On failure the context holds the
// reason and the path; the value may be partly filled.
#include "engine/json/DecodeContext.h"
#include "engine/json/KeyIndex.h"
#include "engine/json/Tape.h"
#include "engine/json/Str.h"
#include "engine/json/Traits.h"

#include <boost/mp11/algorithm.hpp>

#include <algorithm>
#include <array>
#include <cassert>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine::json::detail {

template <typename T>
bool ReadValue(Value v, T& out, DecodeContext& ctx);

// A single shared row and the arena of its texts, in one allocation with the Ref's count.
template <typename T>
struct OwnedRow {
    std::unique_ptr<char[]> text;
    T row{};
};

template <typename I>
constexpr std::string_view IntegerName() {
    if constexpr (std::is_same_v<I, std::int32_t>) return "int";
    else if constexpr (std::is_same_v<I, std::int64_t>) return "long";
    else return "integer";
}

template <typename I>
GC_JSON_INLINE bool ReadInteger(Value v, I& out, DecodeContext& ctx) {
    switch (v.kind()) {
        case Value::kInt64: {
            const std::int64_t n = v.Int64();
            if (!std::in_range<I>(n)) return ctx.OutOfRange(IntegerName<I>());
            out = static_cast<I>(n);
            return true;
        }
        case Value::kUInt64: {
            const std::uint64_t n = v.UInt64();
            if (!std::in_range<I>(n)) return ctx.OutOfRange(IntegerName<I>());
            out = static_cast<I>(n);
            return true;
        }
        default: return ctx.WrongType(IntegerName<I>(), v.kind());  // a fraction or exponent included
    }
}

template <typename F>
GC_JSON_INLINE bool ReadFloating(Value v, F& out, DecodeContext& ctx) {
    constexpr std::string_view kName = std::is_same_v<F, float> ? "float" : "double";
    switch (v.kind()) {
        case Value::kInt64: out = static_cast<F>(v.Int64()); return true;
        case Value::kUInt64: out = static_cast<F>(v.UInt64()); return true;
        case Value::kDouble: {
            const double d = v.Double();
            if constexpr (std::is_same_v<F, float>) {
                // From the midpoint between FLT_MAX and 2^128 on, the value would round to infinity.
                constexpr double kLimit = 0x1.ffffffp127;
                if (d >= kLimit || d <= -kLimit) return ctx.OutOfRange(kName);
            }
            out = static_cast<F>(d);
            return true;
        }
        default: return ctx.WrongType(kName, v.kind());
    }
}

class StrReader {
public:
    GC_JSON_INLINE static bool Read(Value v, Str& out, DecodeContext& ctx) {
        if (v.kind() != Value::kString) return ctx.WrongType("string", v.kind());
        const std::size_t at = v.StringOffset();
        // The arena holds whole strings, so a string that starts inside the range ends there too.
        if (at - ctx.textFrom < ctx.textTo - ctx.textFrom) {
            const char* p = ctx.arena + (at - ctx.textFrom);
            std::uint32_t length;
            std::memcpy(&length, p, sizeof length);
            out.Borrow(p + sizeof length, length);
            return true;
        }
        out = v.String();  // no rows own an arena here: the text owns a copy
        return true;
    }
};

// Restores the enclosing rows' arena when a nested list or record that has its own is done.
class TextScope {
public:
    explicit TextScope(DecodeContext& ctx)
        : ctx_(ctx), arena_(ctx.arena), from_(ctx.textFrom), to_(ctx.textTo) {}
    ~TextScope() {
        ctx_.arena = arena_;
        ctx_.textFrom = from_;
        ctx_.textTo = to_;
    }
    TextScope(const TextScope&) = delete;
    TextScope& operator=(const TextScope&) = delete;

private:
    DecodeContext& ctx_;
    const char* arena_;
    std::size_t from_;
    std::size_t to_;
};

// Copies the string-buffer bytes from `from` to `to` into `arena` (null when there are none) in
// one move, and reads the texts from there on in place. The bytes of some values are what their
// strings take in the string buffer, keys and framing included: no walk of the rows is needed to
// size or to fill the arena.
inline void ReadTextsFrom(char* arena, Value v, std::size_t from, std::size_t to, DecodeContext& ctx) {
    if (arena == nullptr) {
        ctx.arena = nullptr;
        ctx.textFrom = ctx.textTo = 0;
        return;
    }
    std::memcpy(arena, v.StringBuffer() + from, to - from);
    ctx.arena = arena;
    ctx.textFrom = from;
    ctx.textTo = to;
}

// Gives `arena` the texts of the value `v` and reads them from there on.
inline void UseArena(Value v, std::unique_ptr<char[]>& arena, DecodeContext& ctx) {
    const std::size_t from = v.FirstString();
    if (from == Value::kNoString) return ReadTextsFrom(nullptr, v, 0, 0, ctx);
    const std::size_t to = v.StringsEnd();
    arena.reset(new char[to - from]);
    ReadTextsFrom(arena.get(), v, from, to, ctx);
}

GC_JSON_INLINE bool ReadString(Value v, std::string& out, DecodeContext& ctx) {
    if (v.kind() != Value::kString) return ctx.WrongType("string", v.kind());
    const std::string_view text = v.String();
    // A fresh member, as in every new row, takes the library's short append path rather than its
    // general replace; both reuse the capacity the string already has.
    if (out.empty()) out.append(text.data(), text.size());
    else out.assign(text.data(), text.size());
    return true;
}

// The scalars read in place, the rest through ReadValue.
template <typename T>
GC_JSON_INLINE bool ReadDirect(Value v, T& out, DecodeContext& ctx) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) return ReadInteger(v, out, ctx);
    else if constexpr (std::is_floating_point_v<T>) return ReadFloating(v, out, ctx);
    else if constexpr (std::is_same_v<T, std::string>) return ReadString(v, out, ctx);
    else if constexpr (std::is_same_v<T, Str>) return StrReader::Read(v, out, ctx);
    else return ReadValue(v, out, ctx);
}

// Per record type: the index of its member names, in declaration order.
template <typename T>
class MemberTable {
public:
    using Ds = Members<T>;
    static constexpr std::size_t kSize = boost::mp11::mp_size<Ds>::value;
    static_assert(kSize <= KeyIndex::kMaxKeys, "too many members for one record");

    static const MemberTable& Get() {
        static const MemberTable table;
        return table;
    }

    KeyIndex index;

private:
    static constexpr std::array<std::string_view, kSize> Names() {
        std::array<std::string_view, kSize> names{};
        std::size_t i = 0;
        boost::mp11::mp_for_each<Ds>([&](auto d) { names[i++] = decltype(d)::name; });
        return names;
    }
    static constexpr std::array<std::string_view, kSize> kNames = Names();

    MemberTable() : index(kNames) {}
};

// A member's name as the key test below compares it: the length and the first sixteen bytes,
// zero past the end, folded at compile time.
template <typename D>
struct KeyName {
    static constexpr std::string_view kText = D::name;
    static constexpr std::uint64_t Word(std::size_t from) {
        std::uint64_t w = 0;
        for (std::size_t i = 0; i < 8 && from + i < kText.size(); ++i)
            w |= static_cast<std::uint64_t>(static_cast<unsigned char>(kText[from + i])) << (8 * i);
        return w;
    }
    static constexpr std::uint64_t kHead = Word(0);
    static constexpr std::uint64_t kTail = Word(8);
    static constexpr std::uint64_t Mask(std::size_t n) { return n >= 8 ? ~0ull : (1ull << (8 * n)) - 1; }
    static constexpr std::uint64_t kHeadMask = Mask(kText.size());
    static constexpr std::uint64_t kTailMask = kText.size() > 8 ? Mask(kText.size() - 8) : 0;

    // `key` lies in the parser's string buffer, which is readable sixteen bytes past any key.
    static bool Is(std::string_view key) {
        static_assert(std::endian::native == std::endian::little);
        if (key.size() != kText.size()) return false;
        std::uint64_t head, tail;
        std::memcpy(&head, key.data(), 8);
        std::memcpy(&tail, key.data() + 8, 8);
        if (((head & kHeadMask) ^ kHead) | ((tail & kTailMask) ^ kTail)) return false;
        if constexpr (kText.size() > KeyIndex::kKeyPadding) {
            return std::memcmp(key.data() + KeyIndex::kKeyPadding, kText.data() + KeyIndex::kKeyPadding,
                               kText.size() - KeyIndex::kKeyPadding) == 0;
        }
        return true;
    }
};

// Walks the members in declaration order and expects each key to name the member due next, so
// answers in the usual order cost one inline comparison per key and a direct read of the member.
// A key that names another member goes through the index: a later member means those between
// are absent, an earlier one (keys out of order, a repeated key) is read where it stands. Keys
// left when the members run out (repeats, out of order) take the general loop.
template <typename T>
bool ReadObject(Value v, T& out, DecodeContext& ctx) {
    if (v.kind() != Value::kObject) return ctx.WrongType("object", v.kind());
    using Table = MemberTable<T>;
    const Table& table = Table::Get();
    const std::size_t end = v.End();
    Value key = v.First();
    std::size_t next = 0;  // the member the walk expects
    bool ok = true;
    // The value that follows `at`, read into member i; false on failure. A switch over the
    // members, so each case reads its member in place.
    const auto readAt = [&](int i, Value at) {
        if (at.IsNull()) return true;
        return boost::mp11::mp_with_index<Table::kSize>(static_cast<std::size_t>(i), [&](auto I) {
            using D = boost::mp11::mp_at_c<typename Table::Ds, decltype(I)::value>;
            if (ReadDirect(at, out.*D::pointer, ctx)) return true;
            ctx.AtKey(KeyName<D>::kText);
            return false;
        });
    };
    boost::mp11::mp_for_each<boost::mp11::mp_iota_c<Table::kSize>>([&](auto I) GC_JSON_LAMBDA_INLINE {
        constexpr std::size_t kI = decltype(I)::value;
        using D = boost::mp11::mp_at_c<typename Table::Ds, kI>;
        while (ok && next == kI && key.index() < end) {
            const Value value = key.Next();
            const std::string_view name = key.String();
            if (KeyName<D>::Is(name)) {
                key = value.Next();
                next = kI + 1;
                if (!value.IsNull() && !ReadDirect(value, out.*D::pointer, ctx)) {
                    ctx.AtKey(KeyName<D>::kText);
                    ok = false;
                }
                return;
            }
            const int i = table.index.FindAny(name);
            if (i > static_cast<int>(kI)) {
                next = static_cast<std::size_t>(i);  // the members before it are absent
                return;
            }
            key = value.Next();
            if (i >= 0) ok = readAt(i, value);  // an earlier member; unknown keys are ignored
        }
    });
    if (!ok) return false;
    while (key.index() < end) {
        const Value value = key.Next();
        const int i = table.index.FindAny(key.String());  // keys sit in the padded string buffer
        key = value.Next();
        if (i < 0) continue;  // keys the record does not declare are ignored
        if (!readAt(i, value)) return false;
    }
    return true;
}

template <typename T>
bool ReadVector(Value v, std::vector<T>& out, DecodeContext& ctx) {
    if (v.kind() != Value::kArray) return ctx.WrongType("array", v.kind());
    out.clear();
    out.reserve(v.CountHint());
    std::size_t i = 0;
    const std::size_t end = v.End();
    for (Value item = v.First(); item.index() < end; item = item.Next(), ++i) {
        bool ok;
        if constexpr (std::is_same_v<T, bool>) {
            bool b = false;
            ok = ReadValue(item, b, ctx);
            out.push_back(b);
        } else {
            ok = ReadDirect(item, out.emplace_back(), ctx);
        }
        if (!ok) {
            ctx.AtIndex(i);
            return false;
        }
    }
    return true;
}

// Rows of a list are made in blocks of consecutive rows, each row's Ref sharing its block's
// ownership; the block's one allocation holds the shared count, the rows and the arena of their
// texts. A row a reader still holds keeps only its own block alive when the list is replaced: at
// most kRowBlockRows rows, no more than kRowBlockBytes of rows unless a single row is larger, and
// an arena of exactly the string-buffer bytes (texts and keys, each with five bytes of framing)
// of those rows, of which the rows before the last take at most kRowBlockText. Vectors inside the
// rows keep their own heap storage (they are std::vector for every reader) and go with the block.
inline constexpr std::size_t kRowBlockBytes = 16 * 1024;
inline constexpr std::size_t kRowBlockRows = 64;
inline constexpr std::size_t kRowBlockText = 64 * 1024;

template <typename T>
constexpr std::size_t RowBlockRows() {
    const std::size_t byBytes = kRowBlockBytes / sizeof(T);
    return byBytes == 0 ? 1 : byBytes < kRowBlockRows ? byBytes : kRowBlockRows;
}

// Allocates a shared value and `tail` more bytes behind it, in the one allocation that also holds
// the shared count; `*at` receives the tail's address, aligned for `Align`.
template <typename U, std::size_t Align>
class TailAllocator {
public:
    using value_type = U;
    template <typename V>
    struct rebind {
        using other = TailAllocator<V, Align>;
    };

    TailAllocator(std::size_t tail, void** at) noexcept : tail_(tail), at_(at) {}
    template <typename V>
    TailAllocator(const TailAllocator<V, Align>& other) noexcept : tail_(other.tail_), at_(other.at_) {}

    U* allocate(std::size_t n) {
        void* p = kOverAligned ? ::operator new(Bytes(n), kAlign) : ::operator new(Bytes(n));
        *at_ = static_cast<char*>(p) + Head(n);
        return static_cast<U*>(p);
    }
    // Unsized: not every compiler declares the sized forms by default.
    void deallocate(U* p, std::size_t) noexcept {
        if constexpr (kOverAligned) ::operator delete(p, kAlign);
        else ::operator delete(p);
    }

    template <typename V>
    bool operator==(const TailAllocator<V, Align>& other) const noexcept {
        return tail_ == other.tail_;
    }

private:
    template <typename V, std::size_t A>
    friend class TailAllocator;
    static constexpr std::align_val_t kAlign{std::max({alignof(U), Align, alignof(std::max_align_t)})};
    static constexpr bool kOverAligned = static_cast<std::size_t>(kAlign) > __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    static constexpr std::size_t Head(std::size_t n) {
        return (n * sizeof(U) + static_cast<std::size_t>(kAlign) - 1) & ~(static_cast<std::size_t>(kAlign) - 1);
    }
    std::size_t Bytes(std::size_t n) const { return Head(n) + tail_; }

    std::size_t tail_;
    void** at_;
};

// The rows of a block and the arena of their texts live behind it, in the same allocation.
template <typename T>
struct RowBlock {
    T* rows = nullptr;
    std::size_t size = 0;
    RowBlock() = default;
    RowBlock(const RowBlock&) = delete;
    RowBlock& operator=(const RowBlock&) = delete;
    ~RowBlock() { std::destroy_n(rows, size); }
};

// A block for up to `size` rows from `item` on, fewer when their texts pass kRowBlockText; the
// texts read from here on are read from its arena. `size` becomes the block's row count. One
// allocation holds the shared count, the rows and the arena.
template <typename T>
std::shared_ptr<RowBlock<T>> NewRowBlock(Value item, std::size_t end, std::size_t& size, DecodeContext& ctx) {
    std::size_t first = Value::kNoString;
    Value withText = item;
    std::size_t n = 0;
    for (Value r = item; n < size && r.index() < end; r = r.Next(), ++n) {
        const std::size_t at = r.FirstString();  // an object's first key: one word
        if (at == Value::kNoString) continue;
        if (first == Value::kNoString) first = at;
        else if (at - first > kRowBlockText) break;
        withText = r;
    }
    size = n;
    const std::size_t to = first == Value::kNoString ? first : withText.StringsEnd();
    const std::size_t text = first == Value::kNoString ? 0 : to - first;
    void* tail = nullptr;
    auto block = std::allocate_shared<RowBlock<T>>(
        TailAllocator<RowBlock<T>, alignof(T)>(size * sizeof(T) + text, &tail));
    T* rows = static_cast<T*>(tail);
    std::uninitialized_value_construct_n(rows, size);
    block->rows = rows;
    block->size = size;
    ReadTextsFrom(text == 0 ? nullptr : reinterpret_cast<char*>(rows + size), item, first, to, ctx);
    return block;
}

template <typename T>
bool ReadList(Value v, List<T>& out, DecodeContext& ctx) {
    if (v.kind() != Value::kArray) return ctx.WrongType("array", v.kind());
    auto& rows = out.rows();  // present from here on, even when empty
    rows.clear();
    const std::size_t count = v.CountHint();  // exact below 2^24 entries; a lower bound above
    rows.reserve(count);
    constexpr std::size_t kBlock = RowBlockRows<T>();
    const TextScope enclosing(ctx);
    std::shared_ptr<RowBlock<T>> block;
    std::size_t used = 0;
    std::size_t size = 0;
    std::size_t i = 0;
    const std::size_t end = v.End();
    for (Value item = v.First(); item.index() < end; item = item.Next(), ++i) {
        // A list holds rows; a null in its place would be a hole every reader trips on.
        bool ok = !item.IsNull() || ctx.WrongType("object", item.kind());
        if (ok) {
            if (used == size) {
                size = i < count ? std::min(kBlock, count - i) : 1;
                block = NewRowBlock<T>(item, end, size, ctx);
                used = 0;
            }
            T& row = block->rows[used];
            rows.emplace_back(block, &row);
            ++used;
            ok = ReadValue(item, row, ctx);
        }
        if (!ok) {
            ctx.AtIndex(i);
            return false;
        }
    }
    return true;
}

template <typename T>
bool ReadGrid(Value v, Grid<T>& out, DecodeContext& ctx) {
    static_assert(!std::is_same_v<T, bool>, "Grid<bool> has no addressable cells; use Grid<int>");
    if (v.kind() != Value::kArray) return ctx.WrongType("array of arrays", v.kind());
    const std::size_t end = v.End();
    std::size_t rows = 0;
    std::size_t cols = 0;
    for (Value row = v.First(); row.index() < end; row = row.Next(), ++rows) {
        if (row.kind() != Value::kArray) {
            ctx.WrongType("array", row.kind());
            ctx.AtIndex(rows);
            return false;
        }
        std::size_t n = 0;
        for (Value cell = row.First(); cell.index() < row.End(); cell = cell.Next()) ++n;
        if (rows == 0) cols = n;
        else if (n != cols) return ctx.Ragged(rows, n, cols);
    }
    Grid<T> grid(rows, cols);
    std::size_t i = 0;
    for (Value row = v.First(); row.index() < end; row = row.Next(), ++i) {
        std::size_t j = 0;
        for (Value cell = row.First(); cell.index() < row.End(); cell = cell.Next(), ++j) {
            if (!ReadDirect(cell, grid(i, j), ctx)) {
                ctx.AtIndex(j);
                ctx.AtIndex(i);
                return false;
            }
        }
    }
    out = std::move(grid);
    return true;
}

template <typename T>
bool ReadValue(Value v, T& out, DecodeContext& ctx) {
    if constexpr (std::is_same_v<T, bool>) {
        if (v.kind() == Value::kTrue) out = true;
        else if (v.kind() == Value::kFalse) out = false;
        else return ctx.WrongType("bool", v.kind());
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(v, out, ctx);
    } else if constexpr (std::is_floating_point_v<T>) {
        return ReadFloating(v, out, ctx);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ReadString(v, out, ctx);
    } else if constexpr (std::is_same_v<T, Str>) {
        return StrReader::Read(v, out, ctx);
    } else if constexpr (IsOptional<T>::value) {
        if (v.IsNull()) {
            out.reset();
            return true;
        }
        return ReadValue(v, out.emplace(), ctx);
    } else if constexpr (IsRef<T>::value) {
        if (v.IsNull()) {
            out.reset();
            return true;
        }
        // Always a new row: rows are shared, and another reader's row must not change under it.
        // The row owns the arena of its own texts; sharing the enclosing rows' arena would make
        // those rows and this one keep each other alive.
        auto owned = std::make_shared<OwnedRow<typename T::element_type>>();
        const TextScope enclosing(ctx);
        UseArena(v, owned->text, ctx);
        if (!ReadValue(v, owned->row, ctx)) return false;
        out = T(owned, &owned->row);
        return true;
    } else if constexpr (IsList<T>::value) {
        return ReadList(v, out, ctx);
    } else if constexpr (IsVector<T>::value) {
        return ReadVector(v, out, ctx);
    } else if constexpr (IsGrid<T>::value) {
        return ReadGrid(v, out, ctx);
    } else if constexpr (kDescribed<T>) {
        return ReadObject(v, out, ctx);
    } else {
        static_assert(kUnsupported<T>, "engine::json cannot decode this type (describe the struct?)");
        return false;
    }
}

}  // namespace engine::json::detail
