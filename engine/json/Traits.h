#pragma once
// Compile-time shape of the values that records hold, shared by the reader and the writer.

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/json/OrderedMap.h"

namespace engine::json {

// A record declares its fields with QUORVIA_JSON_FIELDS (Record.h).
template <class T>
concept Record = requires { T::jsonTypeName(); };

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOrderedMap : std::false_type {};
template <class T>
struct IsOrderedMap<OrderedMap<T>> : std::true_type {};

// Null reaches these as "no value"; every other type has no null of its own.
template <class T>
inline constexpr bool isNullable = IsOptional<T>::value || IsSharedPtr<T>::value;

template <class Base, class Self>
using LikeConst = std::conditional_t<std::is_const_v<Self>, const Base, Base>;

template <class>
inline constexpr bool unsupportedType = false;

}  // namespace engine::json
