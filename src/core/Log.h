#pragma once

#include <exception>
#include <string>
#include <type_traits>

#include "engine/runtime/Enum.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Text.h"

// The game's log, behind one switch that starts on. The pieces of a line are joined as they stand, and only while
// the switch is on:    Log::Error("[Unit] Level not found: ", level);
namespace Log {

bool IsShowLog();
void SetMode(bool value);

// A value as a log line shows it: "True", an enum by name, a float in its shortest form.
template <class T>
std::string Text(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return engine::BoolText(value);
    } else if constexpr (std::is_enum_v<T>) {
        return engine::EnumName(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return engine::FloatText(static_cast<float>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else {
        return std::string(value);
    }
}

void Info(const auto&... pieces) {
    if (IsShowLog()) engine::LogInfo((Text(pieces) + ...));
}
void Warning(const auto&... pieces) {
    if (IsShowLog()) engine::LogWarning((Text(pieces) + ...));
}
void Error(const auto&... pieces) {
    if (IsShowLog()) engine::LogError((Text(pieces) + ...));
}
void Exception(const std::exception& exception);

}  // namespace Log
