/*
 * Does the geometry of rounded rectangles on the ground. Distance brings a point into the shape's
 * own space by turning it back, while Rim builds the edge in that space and turns it out through
 * ToWorld.
 */
#include "content/maps/Footprint.h"

#include "engine/graphics/Shapes.h"

namespace content::maps {

using engine::Vec2;

Vec2 Turned(Vec2 offset, float yaw) {
    const float sine = std::sin(engine::Radians(yaw));
    const float cosine = std::cos(engine::Radians(yaw));
    return {offset.x * cosine + offset.y * sine, offset.y * cosine - offset.x * sine};
}

float Footprint::Distance(Vec2 point) const {
    const Vec2 beyond = glm::abs(Turned(point - at, -yaw)) - size / 2.0f + corner;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - corner;
}

engine::Rect Footprint::Bounds() const {
    // The farthest point of a rounded corner, which no yaw changes. For a circle it comes to the
    // radius.
    const float reach = glm::length(size / 2.0f - corner) + corner;
    return {at - reach, at + reach};
}

std::vector<Vec2> Footprint::Rim(int segmentsPerCorner) const {
    std::vector<Vec2> rim;
    float angle = 0;
    // The corners follow the angle, which starts at +x and grows towards +z.
    for (const Vec2& quarter : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        const Vec2 center = quarter * (size / 2.0f - corner);
        for (const Vec2& point : engine::ArcPoints(center, corner, angle, angle + 90, segmentsPerCorner)) {
            rim.push_back(ToWorld(point));
        }
        angle += 90;
    }
    return rim;
}

}  // namespace content::maps
