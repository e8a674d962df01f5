#pragma once
// Fills a value of a supported type from a parsed value. On failure the context holds the
// reason and the path; the value may be partly filled.
#include "engine/json/DecodeContext.h"
#include "engine/json/KeyIndex.h"
#include "engine/json/Tape.h"
#include "engine/json/Traits.h"

#include <boost/mp11/algorithm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine::json::detail {

template <typename T>
bool ReadValue(Value v, T& out, DecodeContext& ctx);

template <typename I>
constexpr std::string_view IntegerName() {
    if constexpr (std::is_same_v<I, std::int32_t>) return "int";
    else if constexpr (std::is_same_v<I, std::int64_t>) return "long";
    else return "integer";
}

template <typename I>
bool ReadInteger(Value v, I& out, DecodeContext& ctx) {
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
bool ReadFloating(Value v, F& out, DecodeContext& ctx) {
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

template <typename T, typename D>
bool ReadMember(Value v, T& out, DecodeContext& ctx) {
    return ReadValue(v, out.*D::pointer, ctx);
}

// Per record type: the key index and one reader per member, in declaration order.
template <typename T>
class MemberTable {
public:
    using Ds = Members<T>;
    static constexpr std::size_t kSize = boost::mp11::mp_size<Ds>::value;
    static_assert(kSize <= KeyIndex::kMaxKeys, "too many members for one record");
    using Reader = bool (*)(Value, T&, DecodeContext&);

    static const MemberTable& Get() {
        static const MemberTable table;
        return table;
    }

    KeyIndex index;
    std::array<Reader, kSize> readers{};

private:
    static constexpr std::array<std::string_view, kSize> Names() {
        std::array<std::string_view, kSize> names{};
        std::size_t i = 0;
        boost::mp11::mp_for_each<Ds>([&](auto d) { names[i++] = decltype(d)::name; });
        return names;
    }
    static constexpr std::array<std::string_view, kSize> kNames = Names();

    MemberTable() : index(kNames) {
        std::size_t i = 0;
        boost::mp11::mp_for_each<Ds>([&](auto d) { readers[i++] = &ReadMember<T, decltype(d)>; });
    }
};

template <typename T>
bool ReadObject(Value v, T& out, DecodeContext& ctx) {
    if (v.kind() != Value::kObject) return ctx.WrongType("object", v.kind());
    const MemberTable<T>& table = MemberTable<T>::Get();
    std::size_t hint = 0;
    const std::size_t end = v.End();
    for (Value key = v.First(); key.index() < end;) {
        const Value value = key.Next();
        const int i = table.index.FindPadded(key.String(), hint);  // keys sit in the padded string buffer
        key = value.Next();
        if (i < 0) continue;  // keys the record does not declare are ignored
        hint = static_cast<std::size_t>(i) + 1;
        if (value.IsNull()) continue;  // null reads as absent: the member keeps its default
        if (!table.readers[i](value, out, ctx)) {
            ctx.AtKey(table.index.Name(i));
            return false;
        }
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
            ok = ReadValue(item, out.emplace_back(), ctx);
        }
        if (!ok) {
            ctx.AtIndex(i);
            return false;
        }
    }
    return true;
}

template <typename T>
bool ReadList(Value v, List<T>& out, DecodeContext& ctx) {
    if (v.kind() != Value::kArray) return ctx.WrongType("array", v.kind());
    auto& rows = out.rows();  // present from here on, even when empty
    rows.clear();
    rows.reserve(v.CountHint());
    std::size_t i = 0;
    const std::size_t end = v.End();
    for (Value item = v.First(); item.index() < end; item = item.Next(), ++i) {
        // A list holds rows; a null in its place would be a hole every reader trips on.
        bool ok = !item.IsNull() || ctx.WrongType("object", item.kind());
        if (ok) {
            auto row = std::make_shared<T>();
            ok = ReadValue(item, *row, ctx);
            rows.push_back(std::move(row));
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
            if (!ReadValue(cell, grid(i, j), ctx)) {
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
        if (v.kind() != Value::kString) return ctx.WrongType("string", v.kind());
        out.assign(v.String());  // reuses the capacity a string already has
        return true;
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
        auto row = std::make_shared<typename T::element_type>();
        if (!ReadValue(v, *row, ctx)) return false;
        out = std::move(row);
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
