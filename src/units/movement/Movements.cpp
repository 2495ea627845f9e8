#include "units/movement/Movements.h"

#include "core/GamePlayUtility.h"
#include "core/MathUtility.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Clock.h"

using engine::Vec3;

namespace {

constexpr float arrivalDistance = 0.2f;
constexpr float shortestLeap = 0.01f;

}  // namespace

void HeroMovement::Move(Vec3 position, float speed, MoveCallback moveComplete) {
    Begin(position, std::move(moveComplete));
    if (speed <= 0) return Stop();
    moveSpeed = speed;
    timeRemain = glm::distance(position, Position()) / speed;
}

void HeroMovement::OnFrame() {
    if (!IsMoving() || !isAnimationRunning) return;
    const float step = moveSpeed * engine::DeltaTime();
    if (MathUtility::EqualDistance(Position(), targetPosition, step) || timeRemain < 0) return InvokeMoveFinish(true);
    timeRemain -= engine::DeltaTime();
    unit->Move(engine::Normalized(targetPosition - Position()) * step);
}

void HeroNavMovement::SetReference() {
    IMovement::SetReference();
    if (!navMeshAgent) navMeshAgent = unit->object.GetInChildren<engine::NavMeshAgent>();
}

void HeroNavMovement::Move(Vec3 position, float moveSpeed, MoveCallback moveComplete) {
    Begin(position, std::move(moveComplete));
    navMeshAgent->speed = moveSpeed;
    navMeshAgent->isStopped = false;
    if (moveSpeed <= 0 || !navMeshAgent->SetDestination(position)) Stop();
}

void HeroNavMovement::Stop() { Finish(false); }

void HeroNavMovement::OnFrame() {
    if (!IsMoving()) return;
    engine::NavMeshAgent& agent = *navMeshAgent;
    agent.isStopped = !isAnimationRunning;
    if (agent.RemainingDistance() > agent.stoppingDistance) return;
    if (agent.HasPath() && agent.Velocity() != Vec3{}) return;
    Finish(glm::distance(targetPosition, Position()) < arrivalDistance);
}

// Leaves the agent standing, and free for a behaviour tree to steer.
void HeroNavMovement::Finish(bool completed) {
    navMeshAgent->ResetPath();
    navMeshAgent->isStopped = false;
    InvokeMoveFinish(completed);
}

void HeroSkillMovement::Move(Vec3 position, float moveSpeed, MoveCallback moveComplete) {
    if (IsMoving()) Stop();
    Begin(position, std::move(moveComplete));
    if (moveSpeed <= 0) return Stop();
    moveToCastSkill = engine::TweenMove(*unit, position, glm::distance(position, Position()) / moveSpeed)
                          .SetEase(engine::Ease::Linear)
                          .OnComplete([this] { InvokeMoveFinish(true); });
}

void HeroSkillMovement::Stop() {
    moveToCastSkill.Kill();
    InvokeMoveFinish(false);
}

void HeroJump::Move(Vec3 position, float, MoveCallback moveComplete) {
    // A landing still awaited would end the new flight.
    flight.Stop();
    Begin(position, std::move(moveComplete));
    const Vec3 aim = position - engine::Normalized(position - Position()) * offset;
    const Vec3 landing = engine::NearestReachablePoint(Position(), aim).value_or(Position());

    // The throw is as fast upward as forward, so only a gravity in proportion to its length brings it down in time.
    const float speed = std::max(glm::length(engine::Flat(landing - Position())), shortestLeap) / jumpTime;
    myRigibody->isKinematic = false;
    myRigibody->useGravity = true;
    myRigibody->gravity = 2 * speed / jumpTime;
    navMeshAgent->SetEnabled(false);
    myCollider->isTrigger = false;
    timeEnd = engine::GameTime() + 2 * jumpTime;
    GamePlayUtility::AddForce(*myRigibody, landing, jumpTime);
    flight = StartRoutine(IEStop(landing));
}

engine::Routine HeroJump::IEStop(Vec3 landing) {
    co_await engine::Seconds(jumpTime / 2);
    while (Position().y > 0 && engine::GameTime() < timeEnd) co_await engine::NextFrame();
    // The last physics step may have carried it a little short or beyond.
    unit->SetPosition(landing);
    StopPhysic();
}

void HeroJump::Stop() {
    flight.Stop();
    StopPhysic();
    InvokeMoveFinish(false);
}

// A flight cut short by deactivation would leave the unit a falling body without its agent when it comes back.
void HeroJump::OnDisable() {
    if (myRigibody && !myRigibody->isKinematic) StopPhysic();
}

// Puts it on the ground, where the agent can take it back.
void HeroJump::StopPhysic() {
    myRigibody->isKinematic = true;
    myRigibody->useGravity = false;
    myRigibody->velocity = {};
    myCollider->isTrigger = true;
    unit->SetPosition(engine::Flat(Position()));
    navMeshAgent->SetEnabled(true);
}
