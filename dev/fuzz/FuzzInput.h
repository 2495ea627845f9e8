#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

// Deals out a fuzzer's bytes. Once they are used up it deals zeros.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : rest(data, size) {}

    bool IsEmpty() const { return rest.empty(); }

    std::uint8_t Byte() { return rest.empty() ? 0 : Take(1).front(); }

    // A length byte, and then that many.
    std::vector<std::uint8_t> Chunk() {
        const auto chunk = Take(Byte());
        return {chunk.begin(), chunk.end()};
    }

private:
    std::span<const std::uint8_t> Take(std::size_t count) {
        const auto taken = rest.first(std::min(count, rest.size()));
        rest = rest.subspan(taken.size());
        return taken;
    }

    std::span<const std::uint8_t> rest;
};

// Makes a finding of something that must hold whatever the input.
inline void FuzzCheck(bool holds, std::string_view claim) {
    if (holds) return;
    fmt::print(stderr, "does not hold: {}\n", claim);
    std::abort();
}
