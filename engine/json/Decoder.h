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

// Bytes an arena holds beyond the strings it may receive: a short text is copied in one 16-byte
// move, which may reach that far past its end.
inline constexpr std::size_t kTextSlack = 16;

// The arena texts are copied to (see DecodeContext), held in locals by the walks so that its
// position stays in a register; Store hands the position back before a reader that uses the
// context, and the walk takes it up again after.
struct TextArena {
    char* next;
    char* end;
    std::size_t from;
    std::size_t to;
    explicit TextArena(const DecodeContext& ctx)
        : next(ctx.arena), end(ctx.arenaEnd), from(ctx.textFrom), to(ctx.textTo) {}
    void Store(DecodeContext& ctx) const { ctx.arena = next; }
    void Load(const DecodeContext& ctx) { next = ctx.arena; }
};

class StrReader {
public:
    GC_JSON_INLINE static bool Read(Value v, Str& out, DecodeContext& ctx) {
        if (v.kind() != Value::kString) return ctx.WrongType("string", v.kind());
        TextArena texts(ctx);
        Place(v.StringOffset(), v.StringBuffer(), texts, out);
        texts.Store(ctx);
        return true;
    }
    // The string whose length word lies at offset `at` of the string buffer `strings`.
    GC_JSON_INLINE static void Place(std::size_t at, const char* strings, TextArena& texts, Str& out) {
        std::uint32_t length;
        std::memcpy(&length, strings + at, sizeof length);
        const char* text = strings + at + sizeof length;
        const std::size_t bytes = std::size_t{length} + 1;  // its NUL included
        const std::size_t room = static_cast<std::size_t>(texts.end - texts.next);
        if (at - texts.from < texts.to - texts.from && bytes <= room && kTextSlack <= room) {
            char* copy = texts.next;
            // The string buffer is padded well past its last string, so reading 16 bytes is safe.
            if (bytes <= 16) {
                std::memcpy(copy, text, 16);
            } else if (bytes <= 32) {
                std::memcpy(copy, text, 16);
                std::memcpy(copy + bytes - 16, text + bytes - 16, 16);
            } else {
                std::memcpy(copy, text, bytes);
            }
            texts.next = copy + bytes;
            out.Borrow(copy, length);
            return;
        }
        out = std::string_view(text, length);  // no rows own an arena here: the text owns a copy
    }
};

// Restores the enclosing rows' arena when a nested list or record that has its own is done.
class TextScope {
public:
    explicit TextScope(DecodeContext& ctx)
        : ctx_(ctx), arena_(ctx.arena), end_(ctx.arenaEnd), from_(ctx.textFrom), to_(ctx.textTo) {}
    ~TextScope() {
        ctx_.arena = arena_;
        ctx_.arenaEnd = end_;
        ctx_.textFrom = from_;
        ctx_.textTo = to_;
    }
    TextScope(const TextScope&) = delete;
    TextScope& operator=(const TextScope&) = delete;

private:
    DecodeContext& ctx_;
    char* arena_;
    char* end_;
    std::size_t from_;
    std::size_t to_;
};

// Texts of strings from `from` to `to` in the string buffer are copied to `arena` (null when
// there are none) as they are read, which then holds `to - from + kTextSlack` bytes. Each text
// takes its bytes and its NUL there, fewer than its string takes in the string buffer (a length
// word ahead of it, and keys beside it): sizing the arena needs no walk of the rows.
inline void ReadTextsInto(char* arena, std::size_t from, std::size_t to, DecodeContext& ctx) {
    if (arena == nullptr) {
        ctx.arena = ctx.arenaEnd = nullptr;
        ctx.textFrom = ctx.textTo = 0;
        return;
    }
    ctx.arena = arena;
    ctx.arenaEnd = arena + (to - from) + kTextSlack;
    ctx.textFrom = from;
    ctx.textTo = to;
}

// Gives `arena` the texts of the value `v` and reads them into it from here on.
inline void UseArena(Value v, std::unique_ptr<char[]>& arena, DecodeContext& ctx) {
    const std::size_t from = v.FirstString();
    if (from == Value::kNoString) return ReadTextsInto(nullptr, 0, 0, ctx);
    const std::size_t to = v.StringsEnd();
    arena.reset(new char[to - from + kTextSlack]);
    ReadTextsInto(arena.get(), from, to, ctx);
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

// A member's name as the key test below compares it: the key's place in the string buffer (its
// 32-bit length word, then its bytes) against the length and the name's bytes, folded at compile
// time into the length and the first four bytes in one load, then eight bytes per load.
template <typename D>
struct KeyName {
    static constexpr std::string_view kText = D::name;
    static constexpr std::uint64_t Mask(std::size_t n) { return n >= 8 ? ~0ull : (1ull << (8 * n)) - 1; }
    static constexpr std::size_t kSize = kText.size();
    static constexpr std::uint64_t Bytes(std::size_t from, std::size_t count) {
        std::uint64_t w = 0;
        for (std::size_t i = 0; i < count && from + i < kSize; ++i)
            w |= static_cast<std::uint64_t>(static_cast<unsigned char>(kText[from + i])) << (8 * i);
        return w;
    }
    static constexpr std::size_t Span(std::size_t from, std::size_t most) {
        return kSize <= from ? 0 : kSize - from < most ? kSize - from : most;
    }
    static constexpr std::uint64_t kWord0 = kSize | Bytes(0, 4) << 32;
    static constexpr std::uint64_t kMask0 = 0xFFFFFFFFull | Mask(Span(0, 4)) << 32;
    static constexpr std::uint64_t kWord1 = Bytes(4, 8);
    static constexpr std::uint64_t kMask1 = Span(4, 8) == 0 ? 0 : Mask(Span(4, 8));
    static constexpr std::uint64_t kWord2 = Bytes(12, 8);
    static constexpr std::uint64_t kMask2 = Span(12, 8) == 0 ? 0 : Mask(Span(12, 8));
    static constexpr std::size_t kLoaded = 20;

    // `at` lies in the parser's string buffer, whose padding keeps 24 bytes from any key readable.
    GC_JSON_INLINE static bool IsAt(const char* at) {
        static_assert(std::endian::native == std::endian::little);
        std::uint64_t w0;
        std::memcpy(&w0, at, 8);
        std::uint64_t diff = (w0 & kMask0) ^ kWord0;
        if constexpr (kSize > 4) {
            std::uint64_t w1;
            std::memcpy(&w1, at + 8, 8);
            diff |= (w1 & kMask1) ^ kWord1;
        }
        if constexpr (kSize > 12) {
            std::uint64_t w2;
            std::memcpy(&w2, at + 16, 8);
            diff |= (w2 & kMask2) ^ kWord2;
        }
        if (diff != 0) return false;
        if constexpr (kSize > kLoaded)
            return std::memcmp(at + 4 + kLoaded, kText.data() + kLoaded, kSize - kLoaded) == 0;
        return true;
    }
};

// The value at tape index `i` when it is a text, an in-range integer or a fraction that fits,
// read off its words (the position stays in a register) and `i` moved past it; false for
// anything else, which the caller reads in general.
template <typename T>
GC_JSON_INLINE bool ReadItemDirect(const std::uint64_t* tape, const char* strings, std::size_t& i,
                                   TextArena& texts, T& out) {
    const std::uint64_t word = tape[i];
    const char kind = static_cast<char>(word >> 56);
    if constexpr (std::is_same_v<T, Str>) {
        if (kind == Value::kString) {
            StrReader::Place(word & Value::kPayload, strings, texts, out);
            i += 1;
            return true;
        }
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (kind == Value::kInt64) {
            const std::int64_t n = std::bit_cast<std::int64_t>(tape[i + 1]);
            if (std::in_range<T>(n)) {
                out = static_cast<T>(n);
                i += 2;
                return true;
            }
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (kind == Value::kDouble) {
            const double d = std::bit_cast<double>(tape[i + 1]);
            // Beyond the float range, the general reader reports it.
            if (!std::is_same_v<T, float> || (d < 0x1.ffffffp127 && d > -0x1.ffffffp127)) {
                out = static_cast<T>(d);
                i += 2;
                return true;
            }
        }
    }
    return false;
}

// Reads the member D if the key at tape index `i` names it, and moves `i` past its value. False
// when the key names another member (or the keys are done), or when the value does not fit the
// member, in which case `failed` is set. Scalars and texts are read off the words directly, so
// the walk's position stays in a register.
template <typename D, typename T>
GC_JSON_LAMBDA_INLINE inline bool ReadInOrder(const Value& object, std::size_t& i, std::size_t end, T& out,
                                              TextArena& texts, DecodeContext& ctx, bool& failed) {
    const std::uint64_t* tape = object.Words();
    const char* strings = object.StringBuffer();
    if (i >= end || !KeyName<D>::IsAt(strings + (tape[i] & Value::kPayload))) return false;
    auto& member = out.*D::pointer;
    std::size_t at = i + 1;
    if (static_cast<char>(tape[at] >> 56) == Value::kNull) {
        i = at + 1;
        return true;
    }
    if (ReadItemDirect(tape, strings, at, texts, member)) {
        i = at;
        return true;
    }
    const Value value = object.At(i + 1);
    texts.Store(ctx);
    const bool ok = ReadDirect(value, member, ctx);
    texts.Load(ctx);
    if (!ok) {
        ctx.AtKey(KeyName<D>::kText);
        failed = true;
        return false;
    }
    i = value.Next().index();
    return true;
}

// Reads the members in declaration order while the keys come in that order, so answers in the
// usual order cost one inline comparison per key and a direct read of the member. From the first
// key that names anything else (a member left out, keys out of order, an unknown or repeated
// key), each key goes through the index and is read where it stands.
template <typename T>
bool ReadObject(Value v, T& out, DecodeContext& ctx) {
    if (v.kind() != Value::kObject) return ctx.WrongType("object", v.kind());
    using Table = MemberTable<T>;
    const std::size_t end = v.End();
    std::size_t i = v.index() + 1;
    bool failed = false;
    {
        TextArena texts(ctx);
        [&]<std::size_t... I>(std::index_sequence<I...>) GC_JSON_LAMBDA_INLINE {
            (ReadInOrder<boost::mp11::mp_at_c<typename Table::Ds, I>>(v, i, end, out, texts, ctx, failed) && ...);
        }(std::make_index_sequence<Table::kSize>{});
        texts.Store(ctx);
    }
    if (failed) return false;
    if (i >= end) return true;
    const Table& table = Table::Get();
    for (Value key = v.At(i); key.index() < end;) {
        const Value value = key.Next();
        const int m = table.index.FindAny(key.String());  // keys sit in the padded string buffer
        key = value.Next();
        if (m < 0 || value.IsNull()) continue;  // keys the record does not declare are ignored
        const bool ok = boost::mp11::mp_with_index<Table::kSize>(static_cast<std::size_t>(m), [&](auto I) {
            using D = boost::mp11::mp_at_c<typename Table::Ds, decltype(I)::value>;
            if (ReadDirect(value, out.*D::pointer, ctx)) return true;
            ctx.AtKey(KeyName<D>::kText);
            return false;
        });
        if (!ok) return false;
    }
    return true;
}

template <typename T>
bool ReadVector(Value v, std::vector<T>& out, DecodeContext& ctx) {
    if (v.kind() != Value::kArray) return ctx.WrongType("array", v.kind());
    out.clear();
    out.reserve(v.CountHint());
    const std::uint64_t* tape = v.Words();
    const char* strings = v.StringBuffer();
    TextArena texts(ctx);
    const std::size_t end = v.End();
    std::size_t at = v.index() + 1;
    for (std::size_t i = 0; at < end; ++i) {
        bool ok;
        if constexpr (std::is_same_v<T, bool>) {
            bool b = false;
            const Value item = v.At(at);
            ok = ReadValue(item, b, ctx);
            out.push_back(b);
            at = item.Next().index();
        } else {
            T& slot = out.emplace_back();
            if (ReadItemDirect(tape, strings, at, texts, slot)) continue;
            const Value item = v.At(at);
            texts.Store(ctx);
            ok = ReadDirect(item, slot, ctx);
            texts.Load(ctx);
            at = item.Next().index();
        }
        if (!ok) {
            ctx.AtIndex(i);
            return false;
        }
    }
    texts.Store(ctx);
    return true;
}

// Rows of a list are made in blocks of consecutive rows, each row's Ref sharing its block's
// ownership; the block's one allocation holds the shared count, the rows and the arena of their
// texts. A row a reader still holds keeps only its own block alive when the list is replaced: at
// most kRowBlockRows rows, no more than kRowBlockBytes of rows unless a single row is larger, and
// an arena of the string-buffer bytes of those rows (texts and keys, each with five bytes of
// framing) plus kTextSlack, of which the rows before the last take at most kRowBlockText; the
// texts themselves fill less of it, their keys and length words staying behind. Vectors inside the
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
    const std::size_t text = first == Value::kNoString ? 0 : to - first + kTextSlack;
    void* tail = nullptr;
    auto block = std::allocate_shared<RowBlock<T>>(
        TailAllocator<RowBlock<T>, alignof(T)>(size * sizeof(T) + text, &tail));
    T* rows = static_cast<T*>(tail);
    std::uninitialized_value_construct_n(rows, size);
    block->rows = rows;
    block->size = size;
    ReadTextsInto(text == 0 ? nullptr : reinterpret_cast<char*>(rows + size), first, to, ctx);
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
        std::size_t n = row.CountHint();  // exact below 2^24 entries
        if (n == Value::kCountSaturated) {
            n = 0;
            for (Value cell = row.First(); cell.index() < row.End(); cell = cell.Next()) ++n;
        }
        if (rows == 0) cols = n;
        else if (n != cols) return ctx.Ragged(rows, n, cols);
    }
    Grid<T> grid(rows, cols);
    const std::uint64_t* tape = v.Words();
    const char* strings = v.StringBuffer();
    TextArena texts(ctx);
    std::size_t i = 0;
    for (Value row = v.First(); row.index() < end; row = row.Next(), ++i) {
        const std::size_t rowEnd = row.End();
        std::size_t at = row.index() + 1;
        for (std::size_t j = 0; at < rowEnd; ++j) {
            if (ReadItemDirect(tape, strings, at, texts, grid(i, j))) continue;
            const Value cell = v.At(at);
            texts.Store(ctx);
            const bool ok = ReadDirect(cell, grid(i, j), ctx);
            texts.Load(ctx);
            if (!ok) {
                ctx.AtIndex(j);
                ctx.AtIndex(i);
                return false;
            }
            at = cell.Next().index();
        }
    }
    texts.Store(ctx);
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
