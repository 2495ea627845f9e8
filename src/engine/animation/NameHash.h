#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The name of an animator's parameter, state or tag, reduced to a number. Any text converts to one:
//     inline constexpr engine::NameHash Run = "Run";      animator.SetBool(Run, true);
class NameHash {
public:
    constexpr NameHash() = default;
    constexpr NameHash(std::string_view name) {
        for (const char letter : name) value = (value ^ static_cast<unsigned char>(letter)) * prime;
    }
    constexpr NameHash(const char* name) : NameHash(std::string_view(name)) {}
    NameHash(const std::string& name) : NameHash(std::string_view(name)) {}

    constexpr bool IsEmpty() const { return value == basis; }
    bool operator==(const NameHash&) const = default;

private:
    // FNV-1a
    static constexpr std::uint64_t basis = 0xCBF29CE484222325;
    static constexpr std::uint64_t prime = 0x100000001B3;

    std::uint64_t value = basis;
};

}  // namespace engine
