#pragma once

#include <cstdint>
#include <utility>

#include "engine/runtime/Math.h"

namespace engine {

// A seeded generator that gives the same numbers with every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t Bits();
    // From 0 up to, not including, 1.
    float Value();
    // The upper bound is excluded; an empty range gives min.
    int Range(int min, int maxExcluded);
    float Range(float min, float max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }
    // Throws for an empty list.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

private:
    std::uint64_t state;
};

// The current App's generator, for the game's rules. Whatever runs only when drawing or sounding keeps a Random of
// its own, so that watching a match does not change it.
Random& Rng();

}  // namespace engine
