#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Resources.h"

// Tells the unit on the animator's object that its idle state has begun. Every action ends there, so this is what
// frees a unit after an attack, a skill, a hit or a fall.
class IdleBehaviour final : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator) override;
};

// Throws an object with a rigid body from the animator's place, and removes it when the state ends.
class AnimationBehaviour final : public engine::StateBehaviour {
public:
    AnimationBehaviour(engine::Template particle, float radius, float power)
        : particle(std::move(particle)), radius(radius), power(power) {}

    void OnStateEnter(engine::Animator& animator) override;
    void OnStateUpdate(engine::Animator& animator) override;
    void OnStateMove(engine::Animator& animator) override;
    void OnStateIK(engine::Animator& animator) override;
    void OnStateExit(engine::Animator& animator) override;

private:
    engine::Template particle;
    float radius;
    float power;
    engine::Ref<engine::Object> clone;
};
