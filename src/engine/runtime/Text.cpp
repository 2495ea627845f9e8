#include "engine/runtime/Text.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FloatText(float value) { return value == 0 ? "0" : fmt::format("{:.7G}", value); }

std::string BoolText(bool value) { return value ? "True" : "False"; }

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

}  // namespace engine
