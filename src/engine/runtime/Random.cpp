/*
 * Draws uniform numbers and points, all derived from the one counter that Bits advances.
 */
#include "engine/runtime/Random.h"

#include "engine/runtime/App.h"

namespace engine {

// A counter passed through a 64-bit mixing function: neighbouring seeds give unrelated sequences.
std::uint64_t Random::Bits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding cannot
// reach 1.
float Random::Value() { return static_cast<float>(Bits() >> 40) / (1 << 24); }

int Random::Range(int min, int maxExcluded) {
    if (maxExcluded <= min) return min;
    // Subtracted in 64 bits, because from -2000000000 to 2000000000 the span overflows an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExcluded} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

float Random::Range(float min, float max) { return Mix(min, max, Value()); }

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * pi);
    // The square root spreads points evenly by area: a quarter of them fall within radius 0.5.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
    // Points in the cube's corners are drawn again, so the number of draws varies.
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

Random& Rng() { return App::Current().random; }

}  // namespace engine
