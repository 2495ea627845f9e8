#pragma once

#include <functional>

#include "engine/runtime/Object.h"

// Called once when a move ends, with where it ended; `completed` is false when it was stopped or failed.
using MoveCallback = std::function<void(engine::Vec3 position, bool completed)>;

// One way of moving a unit's root transform to a point. None of them handles collisions: the unit's navigation agent
// keeps it on walkable ground.
class IMovement : public engine::Component {
public:
    engine::Ref<engine::Transform> unit;
    engine::Vec3 targetPosition;
    // Set by the unit. Walking waits for the run animation, so that feet never slide.
    bool isAnimationRunning = false;

    engine::Vec3 Position() const { return unit->Position(); }
    engine::Vec3 Direction() const { return unit->Forward(); }
    bool IsMoving() const { return isMoving; }

    // The speed is in units a second. The callback, which may be empty, may start the next move.
    virtual void Move(engine::Vec3 position, float moveSpeed, MoveCallback moveComplete) = 0;
    virtual void Stop() { InvokeMoveFinish(false); }
    virtual void SetReference();

protected:
    void Begin(engine::Vec3 position, MoveCallback moveComplete);
    void InvokeMoveFinish(bool completed);

private:
    MoveCallback moveFinish;
    bool isMoving = false;
};

// A way of attacking that is a component of its own.
class IAttack : public engine::Component {
public:
    virtual void Attack() = 0;
};

// A unit that can leap.
class IJump {
public:
    virtual ~IJump() = default;
    // Leaps position.x units along its facing. Does nothing, and does not call back, while it cannot make a skill move.
    virtual void Jump(engine::Vec3 position, float moveSpeed, MoveCallback onCompleted) = 0;
};
