#pragma once

#include "engine/runtime/Object.h"

namespace engine {

// Makes one body of the colliders on and below its object. Unless it is kinematic it moves its object in every physics
// step: it falls onto the ground, which lies at height 0, and slides to a halt there. If the collider on its own object
// is solid, other solid colliders stop it sideways. It does not tumble.
class RigidBody final : public Component {
public:
    // A kinematic body is moved by other code alone, and loses its velocity.
    bool isKinematic = true;
    bool useGravity = false;
    float gravity = 9.81f;  // units a second squared
    float mass = 1;
    Vec3 velocity;

    Vec3 Position() const { return transform.Position(); }
    void AddImpulse(Vec3 impulse);
    // A force for one physics step, away from a centre that is lowered by `upwardsModifier` and fading to nothing at
    // the radius. With a radius of 0 it does not fade.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier = 0);

private:
    void OnPhysicsStep() override;
    void OnDisable() override { velocity = {}; }
    void StopAtWalls(float seconds);
};

}  // namespace engine
