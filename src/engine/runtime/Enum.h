#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Names of an enum class's values, both ways, for values from -1 to 62. Of two names for one value the first counts.
namespace engine {
namespace detail {

inline constexpr int lowestEnumValue = -1;
inline constexpr int enumValueCount = 64;

// The compiler spells a declared value "[... = Type::Name]" and any other "[... = (Type)7]".
template <auto value>
constexpr auto DeclaredName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    const std::size_t end = text.find_last_of(":) ");
    return text[end] == ':' ? text.substr(end + 1) : std::string_view{};
}

template <class E, int... offsets>
constexpr std::array<std::string_view, enumValueCount> DeclaredNames(std::integer_sequence<int, offsets...>) {
    return {DeclaredName<static_cast<E>(lowestEnumValue + offsets)>()...};
}

template <class E>
inline constexpr auto enumNames = DeclaredNames<E>(std::make_integer_sequence<int, enumValueCount>{});

}  // namespace detail

// The value with that number, if the enum declares one: the check for numbers from files and the wire.
template <class E>
constexpr std::optional<E> EnumFromInt(long long number) {
    if (number < detail::lowestEnumValue || number >= detail::lowestEnumValue + detail::enumValueCount) return {};
    if (detail::enumNames<E>[number - detail::lowestEnumValue].empty()) return {};
    return static_cast<E>(number);
}

// The declared name, or else the number.
template <class E>
std::string EnumName(E value) {
    const int number = static_cast<int>(value);
    if (!EnumFromInt<E>(number)) return std::to_string(number);
    return std::string(detail::enumNames<E>[number - detail::lowestEnumValue]);
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (int i = 0; i < detail::enumValueCount && !name.empty(); ++i) {
        if (detail::enumNames<E>[i] == name) return static_cast<E>(i + detail::lowestEnumValue);
    }
    return {};
}

// Every declared value, ascending.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int i = 0; i < detail::enumValueCount; ++i) {
        if (!detail::enumNames<E>[i].empty()) values.push_back(static_cast<E>(i + detail::lowestEnumValue));
    }
    return values;
}

}  // namespace engine
