/*
 * Converts floats, booleans, type information and hex colours to or from text, keeping no state
 * between calls.
 */
#include "engine/runtime/Text.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <memory>

#include "engine/runtime/Math.h"

namespace engine {

// The test against zero also catches negative zero, which would print as "-0".
std::string FloatText(float value) { return value == 0 ? "0" : fmt::format("{:.7G}", value); }

std::string BoolText(bool value) { return value ? "True" : "False"; }

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free; on failure it is null and the
    // raw name is returned.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::optional<Color> ParseHexColor(std::string_view text) {
    std::string digits(text);
    // Without alpha the colour is opaque: "#FF8000" becomes "#FF8000FF", split below into FF8000
    // and 255 / 255.
    if (digits.size() == 7) digits += "FF";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 9 || digits[0] != '#' || std::from_chars(digits.data() + 1, end, rgba, 16).ptr != end)
        return {};
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

}  // namespace engine
