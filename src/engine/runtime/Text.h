#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

struct Color;

// Up to 7 significant digits and no trailing zeros: "12.5", "100", "-1", "1E+08".
std::string FloatText(float value);
// "True" or "False".
std::string BoolText(bool value);
// The type's name as it is written in the source.
std::string TypeName(const std::type_info& type);
// From "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
