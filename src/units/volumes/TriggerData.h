#pragma once

#include <string>

#include "core/GameTypes.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Ref.h"
#include "units/animation/AnimationEventType.h"

class DynamicUnit;

enum class ColliderType { Sphere, Box };

// Where an attack or a skill hits, relative to its owner, and at which moment of the animation.
struct TriggerCollisionData {
    AnimationEventType triggerType = AnimationEventType::Hit;
    ColliderType colliderType = ColliderType::Sphere;
    EffectPositionType effectPositionType = EffectPositionType::Mid;  // the body point it starts from
    engine::Ref<DynamicUnit> unit{};
    engine::Vec3 size{};                   // a sphere's radius is x
    engine::Vec3 rotateOffsetDirection{};  // added to the owner's facing as a vector, not as a turn
    float startOffsetPosition = 0;
    float limitAngle = 0;  // degrees; 0 hits all round

    // Binds the owner unless it has one.
    void SetReference(DynamicUnit& owner);
    engine::Vec3 Direction() const;
    engine::Vec3 StartPosition() const;
};

// An effect that a skill plays on its caster.
struct TriggerEffectData {
    engine::Vec3 rotateOffset{};  // Euler angles
    std::string effectTemplate{};
    float duration = 0;
    engine::Ref<DynamicUnit> unit{};

    // Zero without an owner.
    engine::Vec3 LookDirection() const;
};
