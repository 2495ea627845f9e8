#pragma once

#include "engine/runtime/Resources.h"

namespace content {

// What the ranged bot throws.
inline constexpr char basketballBullet[] = "Basketball";

// The templates of BulletIdConstants, and that ball.
void RegisterBullets(engine::Resources& resources);

}  // namespace content
