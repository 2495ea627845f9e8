#pragma once

#include <algorithm>
#include <array>

#include "engine/runtime/Math.h"

namespace engine {

// Twice the area of a triangle: positive when it runs clockwise in a picture, whose y points down.
inline float DoubleArea(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Calls visit(x, y, weights of the three corners) for each pixel of an image whose centre the triangle covers.
// A centre exactly on an edge goes to only one of the two triangles that share it.
template <class Visit>
void ForEachCoveredPixel(const std::array<Vec2, 3>& corners, glm::ivec2 imageSize, Visit visit) {
    const float area = DoubleArea(corners[0], corners[1], corners[2]);
    if (!(std::abs(area) > 0)) return;
    const Vec2 last(imageSize - 1);
    const glm::ivec2 from(glm::clamp(glm::min(corners[0], glm::min(corners[1], corners[2])), Vec2(0), last));
    const glm::ivec2 to(glm::clamp(glm::max(corners[0], glm::max(corners[1], corners[2])), Vec2(0), last));

    const float side = area > 0 ? 1 : -1;
    std::array<bool, 3> ownsEdge{};
    for (int i = 0; i < 3; ++i) {
        const Vec2 edge = (corners[(i + 2) % 3] - corners[(i + 1) % 3]) * side;
        ownsEdge[i] = edge.y < 0 || (edge.y == 0 && edge.x > 0);
    }
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            const Vec2 center(x + 0.5f, y + 0.5f);
            const Vec3 weights =
                Vec3(DoubleArea(center, corners[1], corners[2]), DoubleArea(center, corners[2], corners[0]),
                     DoubleArea(center, corners[0], corners[1])) *
                side;
            const auto within = [&](int i) { return weights[i] > 0 || (weights[i] == 0 && ownsEdge[i]); };
            if (within(0) && within(1) && within(2)) visit(x, y, weights / (area * side));
        }
    }
}

}  // namespace engine
