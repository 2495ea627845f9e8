#pragma once

#include <vector>

#include "engine/runtime/Math.h"

namespace engine {

// The side of a line that its normal points to.
struct HalfPlane {
    Vec2 point{};
    Vec2 normal{};

    // Positive inside, negative outside.
    float Depth(Vec2 other) const { return glm::dot(other - point, normal); }
};

// Moves, turns and scales points of the plane.
struct Affine2 {
    Vec2 origin{0, 0};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    Vec2 Apply(Vec2 point) const { return origin + Turn(point); }
    Vec2 Turn(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
    // The upright rectangle round the image of `rect`.
    Rect Bounds(const Rect& rect) const;

    // These two need a determinant other than 0. Revert undoes Apply.
    HalfPlane Apply(const HalfPlane& side) const;
    Vec2 Revert(Vec2 point) const;

    Affine2 operator*(const Affine2& inner) const {
        return {Apply(inner.origin), Turn(inner.xAxis), Turn(inner.yAxis)};
    }
};

// A convex part of the screen: what lies inside all its edges.
struct ClipRegion {
    Rect bounds;
    std::vector<HalfPlane> edges;

    bool Contains(Vec2 point) const;
    // Keeps only what lies in a rectangle with rounded corners.
    void Intersect(const Affine2& toScreen, const Rect& rect, float radius);
};

}  // namespace engine
