#pragma once

#include <cstdint>

#include "engine/runtime/Math.h"

// Tests with a tolerance, and the random draws of the game's rules.
namespace MathUtility {

// At most `offset` apart. A step in height too small to matter is ignored.
bool EqualDistance(engine::Vec3 position, engine::Vec3 targetPosition, float offset);
// At most `angle` degrees apart.
bool EqualAngleDirection(engine::Vec3 forward, engine::Vec3 lookDirection, float angle);

// True with the chance `value`, from 0 to 1.
bool GetBool(float value = 0.5f);
float Random(float min, float max);
// `max` is excluded; an empty range gives `min`.
int Random(int min, int max);

// The nearest int: balances, stacks and exp stop at the limit rather than wrap round.
int Saturate(std::int64_t value);
inline int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
inline int SaturatingMultiply(int a, int b) { return Saturate(std::int64_t{a} * b); }

}  // namespace MathUtility
