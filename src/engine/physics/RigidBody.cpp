/*
 * Moves bodies that are not kinematic by their velocity in each physics step. The step adds
 * gravity, lets a solid collider on the same object cancel the sideways part at walls, then moves
 * the object and, under gravity, keeps it from sinking below height 0. Impulses and explosions
 * only change the velocity, so they show in the next step.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Slot.h"

namespace engine {
namespace {

constexpr float groundDeceleration = 60;
// The cosine below which a body passes along a surface, such as a floor, rather than into it.
constexpr float leastApproach = 0.01f;

// Whether the step would take the shape further into a solid collider; one that it is inside already lets it out.
bool IsBlocked(const Collider& mover, Vec3 step) {
    if (step == Vec3{}) return false;
    const ConvexShape here = mover.WorldShape();
    ConvexShape there = here;
    there.center += step;
    return std::ranges::any_of(Slot<PhysicsWorld>().Overlap(there, allLayers), [&](const Collider* other) {
        if (other->isTrigger || other->object.IsChildOf(mover.object)) return false;
        if (!LayersCollide(mover.object.layer, other->object.layer)) return false;
        // Compares the way to the other's nearest point with the step: a cosine near 1 is head on,
        // 0 is along the surface, and below 0 is away from it.
        return glm::dot(Normalized(other->ClosestPoint(here.center) - here.center), Normalized(step)) > leastApproach;
    });
}

}  // namespace

void RigidBody::AddImpulse(Vec3 impulse) {
    if (!isKinematic && mass > 0 && IsFinite(impulse)) velocity += impulse / mass;
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier) {
    // At 4 units from the centre with a radius of 10 the strength is 0.6.
    const float strength = radius > 0 ? Clamp01(1 - glm::distance(Position(), center) / radius) : 1;
    const Vec3 direction = Normalized(Position() - (center - worldUp * upwardsModifier));
    AddImpulse(direction * force * strength * Clock::physicsStep);
}

void RigidBody::OnPhysicsStep() {
    if (isKinematic) {
        velocity = {};
        return;
    }
    const float seconds = Clock::physicsStep;
    if (useGravity) velocity.y -= gravity * seconds;
    if (velocity == Vec3{}) return;
    StopAtWalls(seconds);

    Vec3 position = Position() + velocity * seconds;
    // A rising body is let go, or an upward push from the ground would be lost.
    if (useGravity && position.y <= 0 && velocity.y <= 0) {
        position.y = 0;
        velocity = MoveTowards(Flat(velocity), {}, groundDeceleration * seconds);
    }
    transform.SetPosition(position);
}

void RigidBody::StopAtWalls(float seconds) {
    const Collider* collider = object.Get<Collider>();
    if (!collider || collider->isTrigger || !collider->IsActiveAndEnabled()) return;
    // A fall goes on along the wall, since only the sideways part is tested and stopped.
    if (IsBlocked(*collider, Flat(velocity) * seconds)) velocity.x = velocity.z = 0;
}

}  // namespace engine
