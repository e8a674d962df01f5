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

// A single shared row and the texts of its answer (see ReadValue), in one allocation with the
// Ref's count.
template <typename T>
struct OwnedRow {
    AnswerTexts texts;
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

// Whether the texts being read may point into their answer's string buffer (see DecodeContext),
// held in a local by the walks so that it stays in a register.
struct TextMode {
    bool borrow;
    explicit TextMode(const DecodeContext& ctx) : borrow(ctx.borrow) {}
};

class StrReader {
public:
    GC_JSON_INLINE static bool Read(Value v, Str& out, DecodeContext& ctx) {
        if (v.kind() != Value::kString) return ctx.WrongType("string", v.kind());
        TextMode texts(ctx);
        Place(v.StringOffset(), v.StringBuffer(), texts, out);
        return true;
    }
    // The string whose length word lies at offset `at` of the string buffer `strings`.
    GC_JSON_INLINE static void Place(std::size_t at, const char* strings, const TextMode& texts, Str& out) {
        std::uint32_t length;
        std::memcpy(&length, strings + at, sizeof length);
        // The buffer ends each string with a NUL.
        if (texts.borrow) out.Borrow(strings + at + sizeof length, length);
        else out = std::string_view(strings + at + sizeof length, length);  // outside rows: the text owns a copy
    }
};

// Lets the texts read inside a row point into their answer's string buffer, which the row's block
// (or Ref) keeps alive, and restores what held outside it when the row is done.
class RowTexts {
public:
    explicit RowTexts(DecodeContext& ctx) : ctx_(ctx), borrow_(ctx.borrow) { ctx.borrow = ctx.texts != nullptr; }
    ~RowTexts() { ctx_.borrow = borrow_; }
    RowTexts(const RowTexts&) = delete;
    RowTexts& operator=(const RowTexts&) = delete;

private:
    DecodeContext& ctx_;
    bool borrow_;
};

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
                                   const TextMode& texts, T& out) {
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
                                              const TextMode& texts, DecodeContext& ctx, bool& failed) {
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
    const bool ok = ReadDirect(value, member, ctx);
    if (!ok) {
        ctx.AtKey(KeyName<D>::kText);
        failed = true;
        return false;
    }
    i = value.Next().index();
    return true;
}

// The members the keys of a list's previous row named, place by place, from the first key out of
// declaration order on: the rows of one list nearly always share their key order, whatever it is,
// so once two rows in a row came in the same order, the next row's keys are read by that order,
// each by its guessed member's own inline key test. A list whose first rows each bring a new order
// is left to reading by place.
struct KeyOrder {
    static constexpr std::size_t kPlaces = 64;
    static constexpr std::uint8_t kNone = 0xFF;  // an unknown key
    // Rows in a row, each in another order than the one before, after which the list stops
    // keeping its order: the bookkeeping costs rows in no fixed order a twentieth of their time.
    static constexpr unsigned kChangesBeforeGivingUp = 4;
    std::array<std::uint8_t, kPlaces> members;  // the first `size` are set
    std::size_t size = 0;
    unsigned changes = 0;
    bool trusted = false;
    bool learning = true;

    // After a row read by place whose keys named `seen`, `count` places (more than kPlaces: no
    // order kept). The list's order is trusted once a row repeats the one before.
    void Learned(const std::uint8_t* seen, std::size_t count) {
        const bool same = count <= kPlaces && count == size && std::equal(seen, seen + count, members.data());
        if (count <= kPlaces) std::copy(seen, seen + count, members.data());
        size = count <= kPlaces ? count : 0;
        trusted = same;
        changes = same ? 0 : changes + 1;
        learning = changes < kChangesBeforeGivingUp;
    }
    // A row left the trusted order at some key.
    void Broken() {
        trusted = false;
        size = 0;
        learning = ++changes < kChangesBeforeGivingUp;
    }
};

// Reads the member D from the value at tape index `at` (kAbsent: its key did not come). False
// when the value does not fit the member; the caller names the key.
inline constexpr std::uint32_t kAbsent = ~std::uint32_t{0};
template <typename D, typename T>
GC_JSON_LAMBDA_INLINE inline bool ReadPlaced(const Value& object, std::uint32_t at, T& out, const TextMode& texts,
                                             DecodeContext& ctx) {
    if (at == kAbsent) return true;
    auto& member = out.*D::pointer;
    std::size_t i = at;
    if (ReadItemDirect(object.Words(), object.StringBuffer(), i, texts, member)) return true;
    return ReadDirect(object.At(at), member, ctx);
}

// Reads every member whose key came (`at`: the tape index of each member's value, see
// ReadByPlace) in declaration order. False at the first value that does not fit its member.
template <typename T>
bool ReadAllPlaced(const Value& v, const std::uint32_t* at, T& out, DecodeContext& ctx) {
    const TextMode texts(ctx);
    return [&]<std::size_t... I>(std::index_sequence<I...>) GC_JSON_LAMBDA_INLINE {
        return (ReadPlaced<boost::mp11::mp_at_c<typename MemberTable<T>::Ds, I>>(v, at[I], out, texts, ctx) && ...);
    }(std::make_index_sequence<MemberTable<T>::kSize>{});
}

// Reads the keys from tape index `i` on, one at a time in the text's order, each through the
// index and where it stands: the path that names the first bad key of the text, and the one for
// objects that repeat a key, where the last value wins. Only failures and repeated keys come here,
// so each key goes through the by-place read of one member.
template <typename T>
bool ReadInTextOrder(const Value& v, std::size_t i, std::size_t end, T& out, DecodeContext& ctx) {
    using Table = MemberTable<T>;
    const Table& table = Table::Get();
    std::array<std::uint32_t, Table::kSize> at;
    at.fill(kAbsent);
    while (i < end) {
        const int m = table.index.FindAny(v.At(i).String());  // the string buffer is padded
        const Value value = v.At(i + 1);
        i = value.Next().index();
        if (m < 0 || value.IsNull()) continue;  // keys not declared are ignored
        at[static_cast<std::size_t>(m)] = static_cast<std::uint32_t>(value.index());
        const bool ok = ReadAllPlaced(v, at.data(), out, ctx);
        at[static_cast<std::size_t>(m)] = kAbsent;
        if (!ok) {
            ctx.AtKey(table.index.Name(static_cast<std::size_t>(m)));
            return false;
        }
    }
    return true;
}

// Notes where the keys of `object` from tape index `from` to `end` put their values: the tape
// index of each key's value at its member's place in `at` (index.size() + 1 places, the last for
// the keys no member has; a null leaves its place as it is). With `seen`, also the member of each
// key by its place among the keys (KeyOrder::kNone for a key no member has), the first
// KeyOrder::kPlaces of them, and the count of keys in `places`. False at the first key of a member
// that repeats. Not a template, so the many records share one compiled walk.
bool PlaceKeys(const KeyIndex& index, const Value& object, std::size_t from, std::size_t end, std::uint32_t* at,
               std::uint8_t* seen, std::size_t& places);

// The keys from tape index `from` on, which left declaration order: each is first found through
// the index and its value's place noted under its member, then the members are read in
// declaration order from their places by the same inline code as keys in order. Read where they
// stand, keys in no fixed order would send nearly every read to another member's code than the
// key before, a jump the processor mispredicts at nearly every key.
template <typename T>
bool ReadByPlace(const Value& v, std::size_t from, std::size_t end, T& out, DecodeContext& ctx, KeyOrder* order) {
    using Table = MemberTable<T>;
    constexpr std::size_t kSize = Table::kSize;
    const Table& table = Table::Get();
    // The value's tape index per member; the last place takes the keys no member has.
    std::array<std::uint32_t, kSize + 1> at;
    at.fill(kAbsent);
    std::array<std::uint8_t, KeyOrder::kPlaces> seen;
    std::size_t places = 0;
    const bool learning = order != nullptr && order->learning;
    const bool placed = PlaceKeys(table.index, v, from, end, at.data(), learning ? seen.data() : nullptr, places);
    if (!placed) {  // a repeated key
        if (learning) order->Broken();
        return ReadInTextOrder(v, from, end, out, ctx);
    }
    if (learning) order->Learned(seen.data(), places);
    // A value that does not fit its member: the text's first bad key is the one to name.
    return ReadAllPlaced(v, at.data(), out, ctx) || ReadInTextOrder(v, from, end, out, ctx);
}

// Reads the members in declaration order while the keys come in that order, so answers in the
// usual order cost one inline comparison per key and a direct read of the member. From the first
// key that names anything else (a member left out, keys out of order, an unknown or repeated
// key), the rest go by the list's trusted order (`order`, for rows of a list) while it holds, and
// by place (ReadByPlace) from the first key that leaves it.
template <typename T>
bool ReadObject(Value v, T& out, DecodeContext& ctx, KeyOrder* order = nullptr) {
    if (v.kind() != Value::kObject) return ctx.WrongType("object", v.kind());
    using Table = MemberTable<T>;
    const std::size_t end = v.End();
    std::size_t i = v.index() + 1;
    bool failed = false;
    TextMode texts(ctx);
    [&]<std::size_t... I>(std::index_sequence<I...>) GC_JSON_LAMBDA_INLINE {
        (ReadInOrder<boost::mp11::mp_at_c<typename Table::Ds, I>>(v, i, end, out, texts, ctx, failed) && ...);
    }(std::make_index_sequence<Table::kSize>{});
    if (failed) return false;
    if (i >= end) return true;
    if (order != nullptr && order->trusted) {
        // Locals, so the row's writes (which may alias bytes) do not reload them at every key.
        const std::uint8_t* members = order->members.data();
        const std::size_t places = order->size;
        std::size_t place = 0;
        for (; i < end && place < places; ++place) {
            // The guessed member's own inline key test and read, as in declaration order; the
            // jump to it repeats from row to row, so it is predicted.
            // (A chain of tests the compiler turns into one jump table, with every case inline.)
            const std::size_t guess = members[place];
            bool hit = false;
            [&]<std::size_t... I>(std::index_sequence<I...>) GC_JSON_LAMBDA_INLINE {
                static_cast<void>(
                    ((guess == I &&
                      (hit = ReadInOrder<boost::mp11::mp_at_c<typename Table::Ds, I>>(v, i, end, out, texts, ctx, failed),
                       true)) ||
                     ...));
            }(std::make_index_sequence<Table::kSize>{});
            if (failed) return false;
            if (!hit) {
                // A key no member has, where the order has one: skipped unless it names a member.
                if (guess != KeyOrder::kNone) break;
                if (Table::Get().index.FindAny(v.At(i).String()) >= 0) break;
                i = v.At(i + 1).Next().index();
            }
        }
        if (i >= end && place == places) return true;
        order->Broken();
        if (i >= end) return true;
    }
    return ReadByPlace(v, i, end, out, ctx, order);
}

template <typename T>
bool ReadVector(Value v, std::vector<T>& out, DecodeContext& ctx) {
    if (v.kind() != Value::kArray) return ctx.WrongType("array", v.kind());
    out.clear();
    out.reserve(v.CountHint());
    const std::uint64_t* tape = v.Words();
    const char* strings = v.StringBuffer();
    TextMode texts(ctx);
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
            ok = ReadDirect(item, slot, ctx);
            at = item.Next().index();
        }
        if (!ok) {
            ctx.AtIndex(i);
            return false;
        }
    }
    return true;
}

// Rows of a list are made in blocks of consecutive rows, each row's Ref sharing its block's
// ownership; the block's one allocation holds the shared count and the rows. A row a reader still
// holds keeps only its own block alive when the list is replaced: at most kRowBlockRows rows, no
// more than kRowBlockBytes of rows unless a single row is larger. It also keeps its answer's
// string buffer, which all its texts point into (see AnswerTexts). Vectors inside the rows keep
// their own heap storage (they are std::vector for every reader) and go with the block.
inline constexpr std::size_t kRowBlockBytes = 16 * 1024;
inline constexpr std::size_t kRowBlockRows = 64;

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

// The rows of a block live behind it, in the same allocation.
template <typename T>
struct RowBlock {
    AnswerTexts texts;
    T* rows = nullptr;
    std::size_t size = 0;
    RowBlock() = default;
    RowBlock(const RowBlock&) = delete;
    RowBlock& operator=(const RowBlock&) = delete;
    ~RowBlock() { std::destroy_n(rows, size); }
};

// A block for `size` rows, which keeps the answer's texts; one allocation holds the shared count,
// the block and its rows.
template <typename T>
std::shared_ptr<RowBlock<T>> NewRowBlock(std::size_t size, const DecodeContext& ctx) {
    void* tail = nullptr;
    auto block = std::allocate_shared<RowBlock<T>>(TailAllocator<RowBlock<T>, alignof(T)>(size * sizeof(T), &tail));
    T* rows = static_cast<T*>(tail);
    if constexpr (std::is_nothrow_default_constructible_v<T>) {
        // The value-initialisation of each row, done as one clear of the whole block and then the
        // rows' own initialisers: the compiler clears each small row with a string instruction
        // whose start-up costs more than the row's stores.
        std::memset(static_cast<void*>(rows), 0, size * sizeof(T));
        for (std::size_t r = 0; r < size; ++r) ::new (static_cast<void*>(rows + r)) T;
    } else {
        std::uninitialized_value_construct_n(rows, size);
    }
    block->rows = rows;
    block->size = size;
    block->texts = ctx.texts;
    return block;
}

template <typename T>
bool ReadList(Value v, List<T>& out, DecodeContext& ctx) {
    if (v.kind() != Value::kArray) return ctx.WrongType("array", v.kind());
    auto& rows = out.rows();  // present from here on, even when empty
    rows.clear();
    const std::size_t count = v.CountHint();  // exact below 2^24 entries; a lower bound above
    if (count == 0) return true;
    rows.reserve(count);
    constexpr std::size_t kBlock = RowBlockRows<T>();
    const RowTexts inRows(ctx);
    std::shared_ptr<RowBlock<T>> block;
    KeyOrder order;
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
                block = NewRowBlock<T>(size, ctx);
                used = 0;
            }
            T& row = block->rows[used];
            rows.emplace_back(block, &row);
            ++used;
            if constexpr (kDescribed<T>) ok = ReadObject(item, row, ctx, &order);
            else ok = ReadValue(item, row, ctx);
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
    TextMode texts(ctx);
    std::size_t i = 0;
    for (Value row = v.First(); row.index() < end; row = row.Next(), ++i) {
        const std::size_t rowEnd = row.End();
        std::size_t at = row.index() + 1;
        for (std::size_t j = 0; at < rowEnd; ++j) {
            if (ReadItemDirect(tape, strings, at, texts, grid(i, j))) continue;
            const Value cell = v.At(at);
            const bool ok = ReadDirect(cell, grid(i, j), ctx);
            if (!ok) {
                ctx.AtIndex(j);
                ctx.AtIndex(i);
                return false;
            }
            at = cell.Next().index();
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
        auto owned = std::make_shared<OwnedRow<typename T::element_type>>();
        owned->texts = ctx.texts;
        const RowTexts inRow(ctx);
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
