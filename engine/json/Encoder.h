/*
 * Walks a value recursively, choosing at compile time from its type how to write it, and sends the
 * text to one Writer passed by reference down the whole walk. WriteValue is the dispatcher:
 * scalars and strings go straight to the Writer, while arrays, grids and records go to helpers
 * that write brackets and commas and call back into WriteValue for their elements.
 */
#pragma once
// Writes a value of a supported type as compact JSON, record keys in declaration order.
#include "engine/json/Traits.h"
#include "engine/json/Writer.h"

#include <boost/mp11/algorithm.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::json::detail {

template <typename T>
void WriteValue(const T& value, Writer& w);

// Members that are absent are left out of their record (and read back as absent).
template <typename T>
bool IsAbsent(const T& value) {
    // A List that is present but has no rows is not absent, so its key is still written, with [].
    if constexpr (IsRef<T>::value) return value == nullptr;
    else if constexpr (IsList<T>::value) return !value.present();
    else if constexpr (IsOptional<T>::value) return !value.has_value();
    else return false;
}

template <typename Range>
void WriteArray(const Range& items, Writer& w) {
    w.Raw('[');
    bool first = true;
    for (const auto& item : items) {
        if (!first) w.Raw(',');
        first = false;
        // An absent element becomes null instead of being skipped, so later elements keep their
        // positions.
        WriteValue(item, w);
    }
    w.Raw(']');
}

template <typename T>
void WriteGrid(const Grid<T>& grid, Writer& w) {
    static_assert(!std::is_same_v<T, bool>, "Grid<bool> has no addressable cells; use Grid<int>");
    w.Raw('[');
    // Two rows of no columns give [[],[]]; no rows give [].
    for (std::size_t i = 0; i < grid.rows(); ++i) {
        if (i > 0) w.Raw(',');
        w.Raw('[');
        for (std::size_t j = 0; j < grid.cols(); ++j) {
            if (j > 0) w.Raw(',');
            WriteValue(grid(i, j), w);
        }
        w.Raw(']');
    }
    w.Raw(']');
}

template <typename T>
void WriteObject(const T& value, Writer& w) {
    w.Raw('{');
    bool first = true;
    boost::mp11::mp_for_each<Members<T>>([&](auto d) {
        const auto& member = value.*decltype(d)::pointer;
        // Ends the call for this member alone, before the comma is decided: a=1, b absent, c=3
        // gives {"a":1,"c":3}.
        if (IsAbsent(member)) return;
        if (!first) w.Raw(',');
        first = false;
        w.String(decltype(d)::name);
        w.Raw(':');
        WriteValue(member, w);
    });
    w.Raw('}');
}

template <typename T>
void WriteValue(const T& value, Writer& w) {
    // Tested before the integers because bool is itself an unsigned integral type and would
    // otherwise reach UInt.
    if constexpr (std::is_same_v<T, bool>) {
        w.Bool(value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        w.Int(value);
    } else if constexpr (std::is_integral_v<T>) {
        w.UInt(value);
    } else if constexpr (std::is_same_v<T, float>) {
        w.Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        w.Double(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        w.String(value);
    } else if constexpr (IsOptional<T>::value || IsRef<T>::value) {
        if (value) WriteValue(*value, w);
        else w.Null();
    } else if constexpr (IsList<T>::value) {
        if (value.present()) WriteArray(value.rows(), w);
        else w.Null();
    } else if constexpr (IsVector<T>::value) {
        WriteArray(value, w);
    } else if constexpr (IsGrid<T>::value) {
        WriteGrid(value, w);
    } else if constexpr (kDescribed<T>) {
        WriteObject(value, w);
    } else {
        static_assert(kUnsupported<T>, "engine::json cannot encode this type (describe the struct?)");
    }
}

}  // namespace engine::json::detail
