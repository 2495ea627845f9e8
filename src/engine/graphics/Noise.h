#pragma once

#include <cstdint>

#include "engine/runtime/Math.h"

namespace engine {

// Chance for looks only. It never draws on the App's generator, so drawing a match does not change it.
class Dice {
public:
    explicit Dice(std::uint32_t seed, std::uint32_t stream = 0);

    float Fraction();  // in [0, 1)
    float Between(float low, float high) { return low + (high - low) * Fraction(); }
    Vec3 Direction();

private:
    std::uint32_t state;
};

// Smooth noise in [0, 1] whose features are about one unit across. Each octave adds detail half the size.
float Noise(Vec2 point, int octaves = 1, std::uint32_t seed = 0);

}  // namespace engine
