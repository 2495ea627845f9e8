/*
 * Makes repeatable pseudo-random numbers and smooth noise by scrambling integers. Equal seeds give
 * equal results, so callers can recompute a value instead of storing it.
 */
#include "engine/graphics/Noise.h"

namespace engine {
namespace {

constexpr std::uint32_t goldenStep = 0x9E3779B9;

std::uint32_t Scramble(std::uint32_t bits) {
    bits = (bits ^ (bits >> 16)) * 0x7FEB352Du;
    bits = (bits ^ (bits >> 15)) * 0x846CA68Bu;
    return bits ^ (bits >> 16);
}

float ValueNoise(Vec2 point, std::uint32_t seed) {
    const glm::ivec2 cell(glm::floor(point));
    // Hashes the corner's whole coordinates, so neighbouring cells agree on the corners they share
    // and no seam shows.
    const auto corner = [&](int x, int y) { return Dice(Scramble(cell.x + x) + seed, cell.y + y).Fraction(); };
    const Vec2 blend = glm::smoothstep(0.0f, 1.0f, point - Vec2(cell));
    return glm::mix(glm::mix(corner(0, 0), corner(1, 0), blend.x), glm::mix(corner(0, 1), corner(1, 1), blend.x),
                    blend.y);
}

}  // namespace

Dice::Dice(std::uint32_t seed, std::uint32_t stream) : state(Scramble(seed) ^ Scramble(stream + goldenStep) * 3) {}

float Dice::Fraction() {
    constexpr int mantissaBits = 24;
    state += goldenStep;
    // 24 bits fit a float exactly, which keeps the largest result just below 1.
    return static_cast<float>(Scramble(state) >> (32 - mantissaBits)) / (1 << mantissaBits);
}

Vec3 Dice::Direction() {
    // An evenly spread height gives equal areas of the sphere equal chances.
    const float y = Between(-1, 1);
    const float angle = Between(0, 2 * pi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

float Noise(Vec2 point, int octaves, std::uint32_t seed) {
    float sum = 0;
    float weights = 0;
    float weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * ValueNoise(point / weight, seed + octave);
        weights += weight;
        weight /= 2;
    }
    // Two octaves weigh 1 and 0.5, so dividing by 1.5 restores the range. No octaves give 0.
    return weights > 0 ? sum / weights : 0;
}

}  // namespace engine
