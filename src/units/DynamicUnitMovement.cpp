/*
 * Holds the guards for moving and turning, and drives three movers: unitMovement for direct walks,
 * aiMovement for navigation and skillMovement for casts. An order passes its guard, stops the
 * other movers, sets the state and hands its mover a callback that reports the end. Turns are only
 * stored in lookDirection, and UpdateRotation carries them out over the frames. UpdateRunGate
 * tells the walking movers whether the animator shows the run.
 */
#include "combat/skills/ISkillActive.h"
#include "core/Constants.h"
#include "core/GamePlayUtility.h"
#include "core/MathUtility.h"
#include "engine/runtime/Clock.h"
#include "units/DynamicUnit.h"
#include "units/animation/IAnimation.h"

using engine::Flat;
using engine::Vec3;

namespace {

// For this long after an order the unit walks whatever the animator shows, so that it answers the stick at once.
constexpr float runAnimationGrace = 0.3f;

}  // namespace

bool DynamicUnit::IsHelpless() const {
    return !CanIdle() || IsStatus(StatusType::Stun) || IsStatus(StatusType::Knockout) ||
           GetBool(AnimationConstants::KnockDown);
}

// A stun does not forbid idling: Idle itself keeps the dazed pose.
bool DynamicUnit::CanIdle() const { return !isDead && AnimationState() != StateType::Die; }

bool DynamicUnit::CanMove() const {
    // The Skill state is tested here and not in CanMoveSkill, because a cast must be able to move
    // its own unit.
    return endAttack && CanMoveSkill() && !IsIn(StateType::Skill) && !GetBool(AnimationConstants::GetHit);
}

bool DynamicUnit::CanMoveSkill() const {
    // A unit turning towards its cast point refuses moves until the turn is done or CancelAttack
    // clears the flag. Binding stops moves but not turns, as CanRotate does not test it.
    return !rotateToSkill && !IsHelpless() && !IsStatus(StatusType::Binding) && !IsIn(StateType::Attack);
}

bool DynamicUnit::CanRotate() const { return !IsHelpless() && !IsIn(StateType::Attack) && !IsIn(StateType::Skill); }

bool DynamicUnit::IsMoving() const {
    return unitMovement->IsMoving() || skillMovement->IsMoving() || aiMovement->IsMoving();
}

bool DynamicUnit::IsStandingStill() const {
    return stateType == StateType::Idle && IsAnimTagHash(AnimationConstants::Idle) && !IsMoving();
}

bool DynamicUnit::DoIdle() {
    if (!CanIdle()) return false;
    Idle();
    return true;
}

void DynamicUnit::Idle() {
    currentSkill = nullptr;
    SetStateType(StateType::Idle);
    SetAnimation(StateType::Idle);
    // The dazed pose lasts as long as the stun, whatever else ends meanwhile.
    SetBool(AnimationConstants::Stun, IsStatus(StatusType::Stun));
    // Last, because a cast started here sets its own state, which the lines above would overwrite.
    CastDelayedSkill();
}

void DynamicUnit::ResumeAfterAction() {
    if (!GetBoolHoldRun()) {
        DoIdle();
        return;
    }
    // The unit goes straight back to running without passing through Idle, so waiting casts are
    // dropped.
    ClearDelaySkillData();
    ResetTimeMove();
    SetStateType(StateType::Move);
}

MoveCallback DynamicUnit::OrIdle(MoveCallback onComplete) {
    if (onComplete) return onComplete;
    // Without this the unit would stay in the Move state after its walk.
    return [this](Vec3, bool) { DoIdle(); };
}

bool DynamicUnit::DoMove(Vec3 point, MoveCallback onComplete) {
    return DoMove(point, MoveSpeed(), std::move(onComplete));
}

bool DynamicUnit::DoMove(Vec3 point, float moveSpeed, MoveCallback onComplete) {
    if (!CanMove()) return false;
    Move(point, moveSpeed, OrIdle(std::move(onComplete)));
    return true;
}

bool DynamicUnit::DoMoveNav(Vec3 point, MoveCallback onComplete) {
    return DoMoveNav(point, MoveSpeed(), std::move(onComplete));
}

bool DynamicUnit::DoMoveNav(Vec3 point, float moveSpeed, MoveCallback onComplete) {
    if (!CanMove()) return false;
    MoveNav(point, moveSpeed, OrIdle(std::move(onComplete)));
    return true;
}

bool DynamicUnit::DoMoveJoytick(Vec3 point) {
    const Vec3 way = Flat(point - Position());
    // Comes before the move guard, so a bound unit can still turn with the stick. While the player
    // aims, the facing is left alone and the run animation follows the angle between the two:
    // walking straight backward gives 180 degrees.
    if (!isCastingSkill) DoLookDirection(way);
    if (!CanMove()) return false;
    // The empty callback means that the unit does not go idle when this walk ends, unlike with
    // DoMove.
    Move(point, MoveSpeed(), {});
    if (isCastingSkill) {
        unitAnimation->GetTypeRunAnimation(engine::SignedAngle(way, Direction()), engine::Angle(way, Direction()));
    }
    return true;
}

bool DynamicUnit::DoSetupAnimationMoveNav() {
    if (!CanMove()) return false;
    // No mover is started, so neither OnBeginMove nor OnMoveComplete is raised here.
    SetStateType(StateType::Move);
    StopMoveSkill();
    ResetTimeMove();
    SetAnimation(StateType::Move);
    lookDirection = {};
    return true;
}

void DynamicUnit::Move(Vec3 point, float moveSpeed, MoveCallback onComplete) {
    // Two movers must not drive the unit at once. Stopping comes before StartMove, so that an old
    // callback cannot replace the new Move state with Idle.
    if (aiMovement->IsMoving()) aiMovement->Stop();
    unitMovement->isAnimationRunning = true;
    StartMove(*unitMovement, point, moveSpeed, std::move(onComplete));
    if (!isCastingSkill) DoLookDirection(point - Position());
}

void DynamicUnit::MoveNav(Vec3 point, float moveSpeed, MoveCallback onComplete) {
    if (unitMovement->IsMoving()) unitMovement->Stop();
    // The agent faces the way it walks; a turn under way would fight it.
    lookDirection = {};
    StartMove(*aiMovement, point, moveSpeed, std::move(onComplete));
}

void DynamicUnit::StartMove(IMovement& movement, Vec3 point, float moveSpeed, MoveCallback onComplete) {
    SetStateType(StateType::Move);
    OnBeginMove.Raise(Flat(point));
    // The state is already Move, so EndSkillMove does not send the unit idle for the move stopped
    // here.
    StopMoveSkill();
    ResetTimeMove();
    SetAnimation(StateType::Move);
    movement.Move(Flat(point), moveSpeed, [this, onComplete = std::move(onComplete)](Vec3 end, bool completed) {
        OnMoveComplete.Raise(end, completed);
        if (onComplete) onComplete(end, completed);
    });
}

bool DynamicUnit::DoMoveToCastSkill(float range, float speed, MoveCallback onComplete) {
    if (!CanMoveSkill()) return false;
    MoveToCastSkill(range, speed, std::move(onComplete));
    return true;
}

bool DynamicUnit::DoMoveToCastSkill(Vec3 point, float speed, MoveCallback onComplete) {
    if (!CanMoveSkill()) return false;
    MoveToCastSkill(point, speed, std::move(onComplete));
    return true;
}

void DynamicUnit::MoveToCastSkill(float range, float speed, MoveCallback onComplete) {
    // The cap keeps a forward move within one second: at speed 10, a range of 6 takes 0.6 s, and a
    // range of 12 is cut to 10. A negative range is not cut.
    MoveToCastSkill(Position() + Direction() * std::min(range, speed), speed, std::move(onComplete));
}

void DynamicUnit::MoveToCastSkill(Vec3 point, float speed, MoveCallback onComplete) {
    StartSkillMove(*skillMovement, point, speed, std::move(onComplete));
}

void DynamicUnit::StartSkillMove(IMovement& movement, Vec3 point, float speed, MoveCallback onComplete) {
    // First, as the callbacks of those moves may send the unit idle.
    StopMoveAll();
    SetStateType(StateType::Skill);
    OnBeginMove.Raise(Flat(point));
    movement.Move(Flat(point), speed, [this, onComplete = std::move(onComplete)](Vec3 end, bool completed) {
        OnMoveComplete.Raise(end, completed);
        // Runs before the caller's callback, so that going idle cannot undo what the callback
        // starts.
        EndSkillMove();
        if (onComplete) onComplete(end, completed);
    });
}

// A cast or a fall ends in the animator's idle state, which frees the unit. A bare pull has nothing else to end it.
void DynamicUnit::EndSkillMove() {
    const bool isAtRest = IsAnimTagHash(AnimationConstants::IdleName) || IsAnimTagHash(AnimationConstants::RunName);
    if (stateType == StateType::Skill && !currentSkill && isAtRest) DoIdle();
}

void DynamicUnit::StopMoveNormal() {
    if (unitMovement->IsMoving()) unitMovement->Stop();
    if (aiMovement->IsMoving()) aiMovement->Stop();
}

void DynamicUnit::StopMoveSkill() {
    if (skillMovement->IsMoving()) skillMovement->Stop();
}

void DynamicUnit::StopMoveAll() {
    StopMoveNormal();
    StopMoveSkill();
}

bool DynamicUnit::DoLookDirection(Vec3 direction) {
    if (!CanRotate()) return false;
    lookDirection = Flat(direction);
    return true;
}

bool DynamicUnit::SetLookDirection(Vec3 direction) {
    if (!DoLookDirection(direction)) return false;
    // lookDirection stays set, so on the controlling client the next UpdateRotation finds the turn
    // done and runs the listener.
    GamePlayUtility::SetLookRotation(transform, lookDirection);
    return true;
}

void DynamicUnit::ListenLookComplete(MoveCallback onComplete, bool isToSkill) {
    // There is one listener at a time: a new one replaces the old without running it.
    onLookComplete = std::move(onComplete);
    rotateToSkill = isToSkill;
}

void DynamicUnit::UpdateRotation() {
    if (lookDirection == Vec3{} && !rotateToSkill) return;
    // A copy is turned by its movement stream.
    if (!IsMine()) lookDirection = {};
    // The stored direction of a unit that is mine survives this, so its turn goes on once the stun
    // or attack is over.
    if (!CanRotate()) return;

    if (MathUtility::EqualAngleDirection(Direction(), lookDirection, ConfigConstants::LookStoppingAngle)) {
        rotateToSkill = false;
        lookDirection = {};
        // The flag is cleared and the listener taken out first, so the callback may start a skill
        // move or register another listener.
        if (const MoveCallback onComplete = std::exchange(onLookComplete, {})) onComplete(Direction(), true);
        return;
    }
    // A share of the turn that is left, so it slows towards the end: with 0.02 s, an angular speed
    // of 10 and a move speed of 5 it is 0.3, or 27 of 90 degrees.
    const float share = engine::DeltaTime() * (angularSpeed + MoveSpeed());
    transform.SetRotation(engine::Slerp(transform.Rotation(), engine::LookRotation(lookDirection), share));
}

void DynamicUnit::UpdateRunGate() {
    if (unitMovement->IsMoving()) {
        // StartMove resets the time, so a stick that keeps giving orders stays within the grace.
        // Navigation has no grace and follows the animator from the start.
        if (timeResetMove > runAnimationGrace) {
            unitMovement->isAnimationRunning = IsAnimTagHash(AnimationConstants::RunName);
        } else {
            timeResetMove += engine::DeltaTime();
        }
    }
    if (aiMovement->IsMoving()) aiMovement->isAnimationRunning = IsAnimTagHash(AnimationConstants::RunName);
}
