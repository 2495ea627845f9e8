/*
 * Turns each kind of collider into the one ConvexShape form that the physics works with, and
 * enters it in the world or takes it out as it is enabled or disabled.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Slot.h"

namespace engine {

Vec3 Collider::ClosestPoint(Vec3 point) const { return WorldShape().ClosestPoint(point); }

void Collider::OnEnable() { Slot<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() { Slot<PhysicsWorld>().Remove(*this); }

ConvexShape SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(transform.Scale());
    return {transform.TransformPoint(center), {}, std::abs(radius) * std::max({scale.x, scale.y, scale.z})};
}

ConvexShape BoxCollider::WorldShape() const { return ConvexShape::Box(transform, center, size); }

ConvexShape CapsuleCollider::WorldShape() const {
    const Vec3 scale = glm::abs(transform.Scale());
    const float skin = std::abs(radius) * std::max(scale.x, scale.z);
    // With height 2, radius 0.5 and a scale of 1 the line reaches 0.5 each way; a height below
    // twice the skin leaves a sphere.
    const float halfLine = std::max(0.0f, height * scale.y / 2 - skin);
    return {transform.TransformPoint(center), {transform.Up() * halfLine}, skin};
}

}  // namespace engine
