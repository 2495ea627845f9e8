/*
 * Compares positions and directions within a tolerance, draws random values from the engine's
 * generator and limits wide integers to int.
 */
#include "core/MathUtility.h"

#include <limits>

#include "engine/runtime/Random.h"

namespace MathUtility {

bool EqualDistance(engine::Vec3 position, engine::Vec3 targetPosition, float offset) {
    constexpr float IgnoredHeight = 0.15f;
    // A height gap of 0.1 is flattened away; one of 0.2 counts in full.
    if (std::abs(targetPosition.y - position.y) < IgnoredHeight) targetPosition.y = position.y;
    return glm::distance(position, targetPosition) <= offset;
}

bool EqualAngleDirection(engine::Vec3 forward, engine::Vec3 lookDirection, float angle) {
    return engine::Angle(forward, lookDirection) <= angle;
}

bool GetBool(float value) { return engine::Rng().Value() < value; }

float Random(float min, float max) { return engine::Rng().Range(min, max); }

int Random(int min, int max) { return engine::Rng().Range(min, max); }

int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    // 2000000000 + 2000000000, summed in 64 bits by SaturatingAdd, comes out as 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace MathUtility
