/*
 * Updates transforms frame by frame, one by copying another and one by advancing an angle read at
 * the start.
 */
#include "units/volumes/Followers.h"

#include "engine/animation/Animated.h"
#include "engine/runtime/Clock.h"

namespace {

constexpr float degreesPerSecond = 100;

}  // namespace

void FollowParent::OnFrame() {
    if (!parent) return;
    const engine::Vec3 position = engine::JointPosition(*parent);
    transform.SetRotation(parent->Rotation());
    transform.SetLocalScale(parent->LocalScale());
    transform.SetPosition(position);
}

void Rotate::OnStart() { angle = transform.EulerAngles(); }

void Rotate::OnFrame() {
    // Wrapping keeps the float small and so precise: 359 plus 2 gives 1.
    angle.y = engine::Repeat(angle.y + engine::DeltaTime() * degreesPerSecond, 360);
    transform.SetEulerAngles(angle);
}
