/*
 * Compile-time tests that sort a member's type by partial specialization: the primary template
 * answers false and the one matching shape answers true. The match is on the exact type, so a
 * const or reference type falls through to false.
 */
#pragma once
// Classification of the member types the JSON mapper understands.
#include "engine/json/Types.h"

#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace engine::json::detail {

template <typename T>
struct IsRef : std::false_type {};
// Ref<T> is an alias of std::shared_ptr<T>, so both spellings match.
template <typename T>
struct IsRef<std::shared_ptr<T>> : std::true_type {};

template <typename T>
struct IsList : std::false_type {};
template <typename T>
struct IsList<List<T>> : std::true_type {};

template <typename T>
struct IsGrid : std::false_type {};
template <typename T>
struct IsGrid<Grid<T>> : std::true_type {};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
inline constexpr bool kDescribed = boost::describe::has_describe_members<T>::value;

// Base members come first, then the class's own, each in declaration order.
inline constexpr unsigned kMemberMods = boost::describe::mod_public | boost::describe::mod_inherited;

template <typename T>
using Members = boost::describe::describe_members<T, kMemberMods>;

// Depends on T, so a static_assert on it fires only once the template around it is instantiated.
template <typename T>
inline constexpr bool kUnsupported = false;

}  // namespace engine::json::detail
