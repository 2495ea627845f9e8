#pragma once

#include "engine/runtime/Tween.h"
#include "units/movement/IMovement.h"

namespace engine {
class Collider;
class NavMeshAgent;
class RigidBody;
}  // namespace engine

// Walks in a straight line: the joystick's movement. Against a wall it gives up, as completed, when its time is spent.
class HeroMovement final : public IMovement {
public:
    void Move(engine::Vec3 position, float speed, MoveCallback moveComplete) override;

private:
    void OnFrame() override;

    float moveSpeed = 0;
    float timeRemain = 0;
};

// Walks a path over the navigation mesh: the bots' movement.
class HeroNavMovement final : public IMovement {
public:
    engine::Ref<engine::NavMeshAgent> navMeshAgent;

    void Move(engine::Vec3 position, float moveSpeed, MoveCallback moveComplete) override;
    void Stop() override;
    void SetReference() override;

private:
    void OnFrame() override;
    void Finish(bool completed);
};

// Slides at an even speed: dashes, pulls and knock-backs. A new move stops the one under way.
class HeroSkillMovement final : public IMovement {
public:
    void Move(engine::Vec3 position, float moveSpeed, MoveCallback moveComplete) override;
    void Stop() override;

private:
    engine::Tween moveToCastSkill;
};

// Throws the unit in an arc that takes jumpTime whatever its length, and ends on walkable ground. Its body is solid in
// the air. Landing only gives the unit back to its agent: the jump counts as moving, and keeps its callback, until
// Stop.
class HeroJump final : public IMovement {
public:
    float jumpTime = 0.5f;
    float offset = 0;  // how far short of the target it lands
    engine::Ref<engine::RigidBody> myRigibody;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::Collider> myCollider;

    // The speed is not used.
    void Move(engine::Vec3 position, float moveSpeed, MoveCallback moveComplete) override;
    void Stop() override;

private:
    void OnDisable() override;
    engine::Routine IEStop(engine::Vec3 landing);
    void StopPhysic();

    engine::RoutineHandle flight;
    float timeEnd = 0;  // when the wait for the landing gives up
};
