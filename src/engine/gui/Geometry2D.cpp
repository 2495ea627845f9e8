/*
 * Maps points, half planes and rectangles through an affine transform, and cuts a clip region down
 * with them. Intersect narrows the bounds and adds edges; Contains asks the edges alone, so a
 * region without edges holds every point.
 */
#include "engine/gui/Geometry2D.h"

namespace engine {
namespace {

constexpr int edgesPerCorner = 10;

}  // namespace

HalfPlane Affine2::Apply(const HalfPlane& side) const {
    // Multiplying from the left applies the inverse transpose, which keeps the normal
    // perpendicular to its line under uneven scaling.
    return {Apply(side.point), side.normal * glm::inverse(glm::mat2(xAxis, yAxis))};
}

Vec2 Affine2::Revert(Vec2 point) const { return glm::inverse(glm::mat2(xAxis, yAxis)) * (point - origin); }

Rect Affine2::Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    const Vec2 half = (glm::abs(xAxis * rect.Width()) + glm::abs(yAxis * rect.Height())) / 2.0f;
    return {center - half, center + half};
}

bool ClipRegion::Contains(Vec2 point) const {
    return std::ranges::all_of(edges, [point](const HalfPlane& edge) { return edge.Depth(point) >= 0; });
}

void ClipRegion::Intersect(const Affine2& toScreen, const Rect& rect, float radius) {
    bounds = bounds.Intersection(toScreen.Bounds(rect));
    // A 100 x 40 rectangle with radius 50 is held to 20, and its outline becomes 40 straight
    // edges, 9 degrees apart.
    radius = std::min(radius, std::min(rect.Width(), rect.Height()) / 2);
    const int count = radius > 0 ? 4 * edgesPerCorner : 4;
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * pi * static_cast<float>(i) / static_cast<float>(count);
        const Vec2 outward{std::cos(angle), std::sin(angle)};
        const Vec2 corner = rect.Center() + (rect.Size() / 2.0f - radius) * glm::sign(outward);
        edges.push_back(toScreen.Apply(HalfPlane{corner + outward * radius, -outward}));
    }
}

}  // namespace engine
