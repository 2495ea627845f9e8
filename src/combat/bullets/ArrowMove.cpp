/*
 * Reads the aim once at the start, then sets a velocity from it on the rigid body every frame
 * until the timer runs Expend.
 */
#include "combat/bullets/ArrowMove.h"

#include "combat/aiming/SkillManager.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Clock.h"

namespace {

constexpr float lifetime = 2;
constexpr float thrust = 50;

}  // namespace

void ArrowMove::OnStart() {
    rigidBody = object.Require<engine::RigidBody>();
    Invoke(&ArrowMove::Expend, lifetime);
    // Normalizing drops the aim's length, so only its direction counts.
    if (const SkillManager* controls = SkillManager::Instance())
        direction = engine::Normalized(controls->direction) * thrust;
}

void ArrowMove::OnFrame() { rigidBody->velocity = direction * speed * engine::DeltaTime(); }
