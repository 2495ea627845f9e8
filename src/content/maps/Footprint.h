#pragma once

#include <vector>

#include "engine/runtime/Math.h"

namespace content::maps {

// Places on a map are (x, z).
inline engine::Vec3 OnGround(engine::Vec2 point, float height = 0) { return {point.x, height, point.y}; }

// Turned as an object with that yaw turns its children.
engine::Vec2 Turned(engine::Vec2 offset, float yaw);

// A rectangle on the ground with rounded corners. At its roundest it is a circle or an oval.
struct Footprint {
    engine::Vec2 at{0};
    engine::Vec2 size{0};
    float yaw = 0;
    float corner = 0;  // radius

    bool IsRound() const { return 2 * corner >= std::min(size.x, size.y); }
    bool IsCircle() const { return IsRound() && size.x == size.y; }
    engine::Vec2 ToWorld(engine::Vec2 local) const { return at + Turned(local, yaw); }
    // To its edge; negative inside.
    float Distance(engine::Vec2 point) const;
    // A square that holds it.
    engine::Rect Bounds() const;
    // Its edge, anticlockwise from above.
    std::vector<engine::Vec2> Rim(int segmentsPerCorner) const;
};

}  // namespace content::maps
