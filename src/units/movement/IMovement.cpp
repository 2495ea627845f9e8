/*
 * Keeps the state that every way of moving shares, from Begin to InvokeMoveFinish.
 */
#include "units/movement/IMovement.h"

#include "units/DynamicUnit.h"

void IMovement::SetReference() {
    if (unit) return;
    if (DynamicUnit* owner = object.GetInParents<DynamicUnit>()) unit = owner->transform;
}

void IMovement::Begin(engine::Vec3 position, MoveCallback moveComplete) {
    targetPosition = position;
    moveFinish = std::move(moveComplete);
    isMoving = true;
}

void IMovement::InvokeMoveFinish(bool completed) {
    isMoving = false;
    targetPosition = Position();
    // The callback is taken out before it runs, so that a move it starts can store its own.
    if (const MoveCallback finish = std::exchange(moveFinish, {})) finish(targetPosition, completed);
}
