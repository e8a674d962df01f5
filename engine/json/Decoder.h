#pragma once
// Fills a value of a supported type from a parsed element. On failure the context holds the
// reason and the path; the value may be partly filled.
#include "engine/json/DecodeContext.h"
#include "engine/json/KeyIndex.h"
#include "engine/json/Traits.h"

#include <boost/mp11/algorithm.hpp>
#include <simdjson.h>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine::json::detail {

template <typename T>
bool ReadValue(simdjson::dom::element el, T& out, DecodeContext& ctx);

template <typename I>
constexpr std::string_view IntegerName() {
    if constexpr (std::is_same_v<I, std::int32_t>) return "int";
    else if constexpr (std::is_same_v<I, std::int64_t>) return "long";
    else return "integer";
}

template <typename I>
bool ReadInteger(simdjson::dom::element el, I& out, DecodeContext& ctx) {
    using simdjson::dom::element_type;
    switch (el.type()) {
        case element_type::INT64: {
            const std::int64_t v = el.get_int64().value_unsafe();
            if (!std::in_range<I>(v)) return ctx.OutOfRange(IntegerName<I>());
            out = static_cast<I>(v);
            return true;
        }
        case element_type::UINT64: {
            const std::uint64_t v = el.get_uint64().value_unsafe();
            if (!std::in_range<I>(v)) return ctx.OutOfRange(IntegerName<I>());
            out = static_cast<I>(v);
            return true;
        }
        default: return ctx.WrongType(IntegerName<I>(), el);  // a fraction or exponent included
    }
}

template <typename F>
bool ReadFloating(simdjson::dom::element el, F& out, DecodeContext& ctx) {
    using simdjson::dom::element_type;
    constexpr std::string_view kName = std::is_same_v<F, float> ? "float" : "double";
    switch (el.type()) {
        case element_type::INT64: out = static_cast<F>(el.get_int64().value_unsafe()); return true;
        case element_type::UINT64: out = static_cast<F>(el.get_uint64().value_unsafe()); return true;
        case element_type::DOUBLE: {
            const double v = el.get_double().value_unsafe();
            if constexpr (std::is_same_v<F, float>) {
                // From the midpoint between FLT_MAX and 2^128 on, the value would round to infinity.
                constexpr double kLimit = 0x1.ffffffp127;
                if (v >= kLimit || v <= -kLimit) return ctx.OutOfRange(kName);
            }
            out = static_cast<F>(v);
            return true;
        }
        default: return ctx.WrongType(kName, el);
    }
}

template <typename T>
bool ReadObject(simdjson::dom::element el, T& out, DecodeContext& ctx);

template <typename T, typename D>
bool ReadMember(simdjson::dom::element el, T& out, DecodeContext& ctx) {
    return ReadValue(el, out.*D::pointer, ctx);
}

// Per record type: the key index and one reader per member, in declaration order.
template <typename T>
class MemberTable {
public:
    using Ds = Members<T>;
    static constexpr std::size_t kSize = boost::mp11::mp_size<Ds>::value;
    static_assert(kSize <= KeyIndex::kMaxKeys, "too many members for one record");
    using Reader = bool (*)(simdjson::dom::element, T&, DecodeContext&);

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
bool ReadObject(simdjson::dom::element el, T& out, DecodeContext& ctx) {
    simdjson::dom::object object;
    if (el.get_object().get(object) != simdjson::SUCCESS) return ctx.WrongType("object", el);
    const MemberTable<T>& table = MemberTable<T>::Get();
    std::size_t hint = 0;
    for (simdjson::dom::key_value_pair field : object) {
        const int i = table.index.Find(field.key, hint);
        if (i < 0) continue;  // keys the record does not declare are ignored
        hint = static_cast<std::size_t>(i) + 1;
        if (field.value.is_null()) continue;  // null reads as absent: the member keeps its default
        if (!table.readers[i](field.value, out, ctx)) {
            ctx.AtKey(table.index.Name(i));
            return false;
        }
    }
    return true;
}

template <typename T>
bool ReadVector(simdjson::dom::element el, std::vector<T>& out, DecodeContext& ctx) {
    simdjson::dom::array array;
    if (el.get_array().get(array) != simdjson::SUCCESS) return ctx.WrongType("array", el);
    out.clear();
    out.reserve(array.size());
    std::size_t i = 0;
    for (simdjson::dom::element item : array) {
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
        ++i;
    }
    return true;
}

template <typename T>
bool ReadList(simdjson::dom::element el, List<T>& out, DecodeContext& ctx) {
    simdjson::dom::array array;
    if (el.get_array().get(array) != simdjson::SUCCESS) return ctx.WrongType("array", el);
    auto& rows = out.rows();  // present from here on, even when empty
    rows.clear();
    rows.reserve(array.size());
    std::size_t i = 0;
    for (simdjson::dom::element item : array) {
        // A list holds rows; a null in its place would be a hole every reader trips on.
        bool ok = !item.is_null() || ctx.WrongType("object", item);
        if (ok) {
            auto row = std::make_shared<T>();
            ok = ReadValue(item, *row, ctx);
            rows.push_back(std::move(row));
        }
        if (!ok) {
            ctx.AtIndex(i);
            return false;
        }
        ++i;
    }
    return true;
}

template <typename T>
bool ReadGrid(simdjson::dom::element el, Grid<T>& out, DecodeContext& ctx) {
    static_assert(!std::is_same_v<T, bool>, "Grid<bool> has no addressable cells; use Grid<int>");
    simdjson::dom::array outer;
    if (el.get_array().get(outer) != simdjson::SUCCESS) return ctx.WrongType("array of arrays", el);
    std::size_t rows = 0;
    std::size_t cols = 0;
    for (simdjson::dom::element row : outer) {
        simdjson::dom::array inner;
        if (row.get_array().get(inner) != simdjson::SUCCESS) {
            ctx.WrongType("array", row);
            ctx.AtIndex(rows);
            return false;
        }
        const std::size_t n = inner.size();
        if (rows == 0) {
            cols = n;
        } else if (n != cols) {
            ctx.Ragged(rows, n, cols);
            return false;
        }
        ++rows;
    }
    Grid<T> grid(rows, cols);
    std::size_t i = 0;
    for (simdjson::dom::element row : outer) {
        const simdjson::dom::array cells = row.get_array().value_unsafe();
        std::size_t j = 0;
        for (simdjson::dom::element cell : cells) {
            if (!ReadValue(cell, grid(i, j), ctx)) {
                ctx.AtIndex(j);
                ctx.AtIndex(i);
                return false;
            }
            ++j;
        }
        ++i;
    }
    out = std::move(grid);
    return true;
}

template <typename T>
bool ReadValue(simdjson::dom::element el, T& out, DecodeContext& ctx) {
    if constexpr (std::is_same_v<T, bool>) {
        if (el.get_bool().get(out) != simdjson::SUCCESS) return ctx.WrongType("bool", el);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(el, out, ctx);
    } else if constexpr (std::is_floating_point_v<T>) {
        return ReadFloating(el, out, ctx);
    } else if constexpr (std::is_same_v<T, std::string>) {
        std::string_view text;
        if (el.get_string().get(text) != simdjson::SUCCESS) return ctx.WrongType("string", el);
        out.assign(text);
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (el.is_null()) {
            out.reset();
            return true;
        }
        return ReadValue(el, out.emplace(), ctx);
    } else if constexpr (IsRef<T>::value) {
        if (el.is_null()) {
            out.reset();
            return true;
        }
        // Always a new row: rows are shared, and another reader's row must not change under it.
        auto row = std::make_shared<typename T::element_type>();
        if (!ReadValue(el, *row, ctx)) return false;
        out = std::move(row);
        return true;
    } else if constexpr (IsList<T>::value) {
        return ReadList(el, out, ctx);
    } else if constexpr (IsVector<T>::value) {
        return ReadVector(el, out, ctx);
    } else if constexpr (IsGrid<T>::value) {
        return ReadGrid(el, out, ctx);
    } else if constexpr (kDescribed<T>) {
        return ReadObject(el, out, ctx);
    } else {
        static_assert(kUnsupported<T>, "engine::json cannot decode this type (describe the struct?)");
        return false;
    }
}

}  // namespace engine::json::detail
