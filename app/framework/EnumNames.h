#pragma once
// Name tables of enumerations: an enumeration declares its names once, next to it,
//
//   enum class EnumStates { Init, Exiting };
//   TOVIK_ENUM_NAMES(EnumStates, Init, Exiting)      (TOVIK_NESTED_ENUM_NAMES inside a class)
//
// and `enumName` / `enumParse` give the name of a value and the value of a name (case-insensitive).
// A value without a name reads as its number, and its number parses back.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace TovikLibs::Generic {

template <class E>
struct EnumNameEntry {
    E value;
    std::string_view name;
};

// An enumeration with a table found by argument-dependent lookup of `tovikEnumNames(E{})`.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { tovikEnumNames(e) } -> std::convertible_to<std::span<const EnumNameEntry<E>>>;
};

namespace detail {
bool equalsIgnoreCase(std::string_view a, std::string_view b);
std::optional<int64_t> parseWholeNumber(std::string_view text);
}  // namespace detail

template <class E>
    requires std::is_enum_v<E>
std::string enumName(E value) {
    if constexpr (NamedEnum<E>) {
        for (const auto& entry : std::span<const EnumNameEntry<E>>(tovikEnumNames(E{}))) {
            if (entry.value == value) return std::string(entry.name);
        }
    }
    return std::to_string(static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)));
}

template <class E>
    requires std::is_enum_v<E>
std::optional<E> enumParse(std::string_view text) {
    if constexpr (NamedEnum<E>) {
        for (const auto& entry : std::span<const EnumNameEntry<E>>(tovikEnumNames(E{}))) {
            if (detail::equalsIgnoreCase(entry.name, text)) return entry.value;
        }
    }
    if (auto number = detail::parseWholeNumber(text)) return static_cast<E>(*number);
    return std::nullopt;
}

}  // namespace TovikLibs::Generic

#define TOVIK_ENUM_PARENS ()
#define TOVIK_ENUM_EXPAND(...) TOVIK_ENUM_EXPAND4(TOVIK_ENUM_EXPAND4(TOVIK_ENUM_EXPAND4(TOVIK_ENUM_EXPAND4(__VA_ARGS__))))
#define TOVIK_ENUM_EXPAND4(...) TOVIK_ENUM_EXPAND3(TOVIK_ENUM_EXPAND3(TOVIK_ENUM_EXPAND3(TOVIK_ENUM_EXPAND3(__VA_ARGS__))))
#define TOVIK_ENUM_EXPAND3(...) TOVIK_ENUM_EXPAND2(TOVIK_ENUM_EXPAND2(TOVIK_ENUM_EXPAND2(TOVIK_ENUM_EXPAND2(__VA_ARGS__))))
#define TOVIK_ENUM_EXPAND2(...) TOVIK_ENUM_EXPAND1(TOVIK_ENUM_EXPAND1(TOVIK_ENUM_EXPAND1(TOVIK_ENUM_EXPAND1(__VA_ARGS__))))
#define TOVIK_ENUM_EXPAND1(...) __VA_ARGS__
#define TOVIK_ENUM_FOR_EACH(macro, ...) __VA_OPT__(TOVIK_ENUM_EXPAND(TOVIK_ENUM_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define TOVIK_ENUM_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(TOVIK_ENUM_FOR_EACH_AGAIN TOVIK_ENUM_PARENS(macro, __VA_ARGS__))
#define TOVIK_ENUM_FOR_EACH_AGAIN() TOVIK_ENUM_FOR_EACH_STEP
#define TOVIK_ENUM_ENTRY(value) {Enum::value, #value},

#define TOVIK_ENUM_NAMES_BODY(EnumType, ...)                                                             \
    std::span<const ::TovikLibs::Generic::EnumNameEntry<EnumType>> tovikEnumNames(EnumType) {            \
        using Enum = EnumType;                                                                           \
        static constexpr ::TovikLibs::Generic::EnumNameEntry<EnumType> entries[] = {                     \
            TOVIK_ENUM_FOR_EACH(TOVIK_ENUM_ENTRY, __VA_ARGS__)};                                         \
        return entries;                                                                                  \
    }

// The name table of an enumeration declared at namespace scope; place it in the same namespace.
#define TOVIK_ENUM_NAMES(EnumType, ...) inline TOVIK_ENUM_NAMES_BODY(EnumType, __VA_ARGS__)
// The name table of an enumeration nested in a class; place it inside that class.
#define TOVIK_NESTED_ENUM_NAMES(EnumType, ...) friend TOVIK_ENUM_NAMES_BODY(EnumType, __VA_ARGS__)
