/*
 * Keeps an object's local pose and works out its world pose only when it is read. The local
 * setters mark the transform and everything below it stale; the next world reading runs Refresh,
 * which brings the parent up to date first and builds on it. The world setters convert into the
 * parent's space and then go through the local ones.
 */
#include "engine/runtime/Transform.h"

#include "engine/runtime/Object.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    const Object* parent = object.Parent();
    SetLocalPosition(parent ? parent->transform.InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Object* parent = object.Parent();
    // The conjugate undoes the parent's rotation only while that is a unit quaternion.
    SetLocalRotation(parent ? glm::conjugate(parent->transform.Rotation()) * rotation : rotation);
}

void Transform::LookAt(Vec3 point) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3{}) SetForward(direction);
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    const glm::mat3 axes{Matrix()};
    // Scaled to nothing, every local point is the same place.
    return glm::determinant(axes) == 0 ? Vec3{} : glm::inverse(axes) * (point - Position());
}

void Transform::Refresh() const {
    world = {Compose(localPosition, localRotation, localScale), localRotation, localScale, world.version + 1};
    if (const Object* parent = object.Parent()) {
        const Pose& above = parent->transform.World();
        world.matrix = above.matrix * world.matrix;
        world.rotation = above.rotation * world.rotation;
        world.scale *= above.scale;
    }
    stale = false;
}

void Transform::Invalidate() {
    // Refreshing a child refreshes its parent first, so a stale parent has no fresh children and
    // the walk can end here.
    if (stale) return;  // then so is everything below
    stale = true;
    for (Object* child : object.Children()) child->transform.Invalidate();
}

}  // namespace engine
