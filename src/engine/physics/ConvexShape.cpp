/*
 * Answers distance and overlap questions for boxes with a rounded skin. The work is done on the
 * core, the box without its skin, and the skin is accounted for afterwards as a plain distance.
 * Touches settles unswept spheres with point arithmetic and hands the other pairs to Bullet's GJK
 * search, which sees each core only through SweptCore.
 */
#include "engine/physics/ConvexShape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa3.h>

#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

bool IsSphere(const ConvexShape& shape) { return shape.halfAxes == std::array<Vec3, 3>{}; }

Vec3 ClosestCorePoint(const ConvexShape& shape, Vec3 point) {
    Vec3 closest = shape.center;
    for (const Vec3& axis : shape.halfAxes) {
        const float sqrLength = SqrLength(axis);
        // The axes are at right angles, so each can be clamped on its own; one of zero length is
        // skipped, as it would divide by zero.
        if (sqrLength > 0) closest += axis * std::clamp(glm::dot(point - shape.center, axis) / sqrLength, -1.0f, 1.0f);
    }
    return closest;
}

// A shape without its skin, drawn out along its travel, as Bullet's distance search wants it.
struct SweptCore {
    const ConvexShape& shape;
    Vec3 travel;
    Vec3 origin;  // near both shapes, to keep the numbers small

    const btTransform& getWorldTransform() const { return btTransform::getIdentity(); }
    btVector3 getLocalSupportWithMargin(const btVector3& towards) const {
        const Vec3 direction{towards.x(), towards.y(), towards.z()};
        Vec3 furthest = shape.center - origin;
        for (const Vec3& axis : shape.halfAxes) furthest += glm::dot(axis, direction) >= 0 ? axis : -axis;
        // The shape stands at the end of its way, so against the travel its furthest point is at
        // the start, one travel back.
        if (glm::dot(travel, direction) < 0) furthest -= travel;
        return ToBullet(furthest);
    }
};

}  // namespace

ConvexShape ConvexShape::Box(Vec3 center, Vec3 size, Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 half = size / 2.0f;
    return {center, {axes[0] * half.x, axes[1] * half.y, axes[2] * half.z}};
}

ConvexShape ConvexShape::Box(const Transform& transform, Vec3 center, Vec3 size) {
    return Box(transform.TransformPoint(center), size * transform.Scale(), transform.Rotation());
}

Vec3 ConvexShape::Reach() const { return glm::abs(halfAxes[0]) + glm::abs(halfAxes[1]) + glm::abs(halfAxes[2]) + skin; }

Vec3 ConvexShape::ClosestPoint(Vec3 point) const {
    const Vec3 core = ClosestCorePoint(*this, point);
    return core + ClampLength(point - core, skin);
}

float ConvexShape::DistanceTo(Vec3 point) const {
    return std::max(0.0f, glm::distance(point, ClosestCorePoint(*this, point)) - skin);
}

bool Touches(const ConvexShape& first, const ConvexShape& second, Vec3 travel) {
    if (travel == Vec3{} && IsSphere(first)) return second.DistanceTo(first.center) <= first.skin;
    if (travel == Vec3{} && IsSphere(second)) return first.DistanceTo(second.center) <= second.skin;

    btGjkEpaSolver3::sResults result;
    const bool apart =
        btGjkEpaSolver3_Distance(SweptCore{first, travel, second.center}, SweptCore{second, {}, second.center},
                                 ToBullet(first.center - second.center), result);
    // No gap between the cores is a touch already; otherwise skins of 0.5 and 0.25 touch at a core
    // distance of up to 0.75.
    return !apart || result.distance <= first.skin + second.skin;
}

}  // namespace engine
