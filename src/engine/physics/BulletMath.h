#pragma once

#include <LinearMath/btVector3.h>

#include "engine/runtime/Math.h"

// For the physics' own source files only.
namespace engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

}  // namespace engine
