#pragma once

#include <array>

#include "engine/runtime/Transform.h"

namespace engine {

// A box in the world with a rounded skin, which covers all colliders: a sphere is a point with a skin, and a capsule
// a line with one.
struct ConvexShape {
    Vec3 center;
    // From the centre to three faces, at right angles to each other; zero where it has no extent.
    std::array<Vec3, 3> halfAxes{};
    float skin = 0;

    static ConvexShape Box(Vec3 center, Vec3 size, Quat rotation);
    // From a box in the transform's local space.
    static ConvexShape Box(const Transform& transform, Vec3 center, Vec3 size);

    bool operator==(const ConvexShape&) const = default;
    bool IsFinite() const { return engine::IsFinite(center + Reach()); }
    // From the centre to the corner of its bounds.
    Vec3 Reach() const;
    Vec3 ClosestPoint(Vec3 point) const;
    float DistanceTo(Vec3 point) const;
};

// Whether they overlap, or did anywhere on the straight way `travel` by which the first has come to where it is.
bool Touches(const ConvexShape& first, const ConvexShape& second, Vec3 travel = {});

}  // namespace engine
