#pragma once

#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/rooms/wire/NetValue.h"
#include "engine/runtime/Enum.h"

// Between C++ values and the lists that calls, events, streams and instantiations carry:
//     NetValues content = Pack(viewId, BoostItemType::Trap);
//     if (const auto claim = Unpack<int, BoostItemType>(content)) { const auto [viewId, type] = *claim; ... }
// An enum travels as an int. Nothing else is converted: a double or a size_t does not compile.
namespace engine {

template <class T>
NetValue ToNetValue(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int32_t>(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(value);
    } else {
        return NetValue(std::in_place_type<T>, value);
    }
}

// Nothing for a value of another type, or for a number that the enum does not declare.
template <class T>
std::optional<T> FromNetValue(const NetValue& value) {
    if constexpr (std::is_enum_v<T>) {
        const auto* number = std::get_if<std::int32_t>(&value);
        return number ? EnumFromInt<T>(*number) : std::nullopt;
    } else {
        const T* typed = std::get_if<T>(&value);
        return typed ? std::optional<T>(*typed) : std::nullopt;
    }
}

template <class... T>
NetValues Pack(const T&... values) {
    return {ToNetValue(values)...};
}

// Nothing unless the list holds exactly these types.
template <class... T>
std::optional<std::tuple<T...>> Unpack(const NetValues& values) {
    if (values.size() != sizeof...(T)) return std::nullopt;
    return [&]<std::size_t... index>(std::index_sequence<index...>) -> std::optional<std::tuple<T...>> {
        if (!(FromNetValue<T>(values[index]).has_value() && ...)) return std::nullopt;
        return std::tuple<T...>(*FromNetValue<T>(values[index])...);
    }(std::index_sequence_for<T...>());
}

}  // namespace engine
