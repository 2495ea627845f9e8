/*
 * Moves a NavMeshAgent through a series of legs, with subclasses choosing where each leg goes.
 * SteeringTask::Update asks NextPlace for a destination at the start, on arrival and when a leg's
 * time runs out. Patrol reads places from a variable, while wander and flee probe the ground with
 * straight walks and turn aside where these end too soon. Targets and points are looked up afresh
 * when needed, as they can change during the walk.
 */
#include "engine/behavior/SteeringTasks.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Random.h"

namespace engine {
namespace {

constexpr float widestWanderBend = 70;  // degrees
// Longer than the default arriveDistance, so a chosen leg does not count as finished where it
// begins.
constexpr float shortestLeg = 1.5f;
constexpr float fleeLegLength = 6;
constexpr float fleeRethinkSeconds = 0.5f;
constexpr float fleeTimeLimit = 6;
constexpr float longestPrediction = 1;  // seconds
// Turns away from a wanted heading, in degrees, in the order in which they are tried.
constexpr std::array<float, 8> detours{0, 40, -40, 80, -80, 120, -120, 180};

// Where a straight walk ends.
Vec3 WalkEnd(Vec3 position, float heading, float length) {
    return RaycastGround(position, position + Euler(0, heading, 0) * worldForward * length);
}

// A variable that is unset, empty or of another type counts as no target, and so does an inactive
// object.
const Object* TargetOf(const BehaviorTree& tree) {
    const auto* target = tree.Variable<Ref<Object>>("target");
    return target && *target && (*target)->IsActiveInHierarchy() ? target->Get() : nullptr;
}

}  // namespace

void SteeringTask::Begin(BehaviorTree& tree) {
    agent = tree.object.GetInParents<NavMeshAgent>();
    ownDestination.reset();
    legsBegun = 0;
    elapsed = legElapsed = 0;
    if (!agent) return;
    if (const float* speed = tree.Variable<float>("speed")) agent->speed = *speed;
    agent->isStopped = false;
}

TaskStatus SteeringTask::Update(BehaviorTree& tree) {
    if (!agent || !agent->IsActiveAndEnabled()) return TaskStatus::Failure;
    const Vec3 position = Flat(agent->transform.Position());
    elapsed += DeltaTime();
    legElapsed += DeltaTime();
    if (elapsed >= timeLimit || IsSatisfied(tree, position)) return TaskStatus::Success;

    const bool underway = legsBegun > 0 && agent->RemainingDistance() > arriveDistance;
    // Without a limit of its own a leg falls back on timeLimit, which the check above has already
    // shown is not used up, so it runs until arrival.
    if (underway && legElapsed < legTimeLimit.value_or(timeLimit)) return TaskStatus::Running;

    const std::optional<Vec3> place = NextPlace(tree, position, legsBegun);
    // Running out of places is the normal end of a walk, but having none at the start means there
    // was nothing to do.
    if (!place) return legsBegun > 0 ? TaskStatus::Success : TaskStatus::Failure;
    ++legsBegun;
    legElapsed = 0;
    if (!agent->SetDestination(confine ? confine(*place) : *place)) return TaskStatus::Failure;
    // Read back from the agent, since End compares it with the agent's destination to tell whether
    // the path is still this task's.
    ownDestination = agent->Destination();
    return TaskStatus::Running;
}

void SteeringTask::End(BehaviorTree&) {
    // A destination that someone else has given it since is not this task's to cancel.
    if (agent && agent->Destination() == ownDestination) agent->ResetPath();
}

std::optional<Vec3> PatrolTask::NextPlace(const BehaviorTree& tree, Vec3, int leg) {
    if (leg == 0) nextPoint = 0;
    const auto* points = tree.Variable<ObjectList>("object_points");
    while (points && nextPoint < points->size()) {
        // The index moves on before the test, so an empty reference is skipped and not tried
        // again.
        if (const Object* point = (*points)[nextPoint++]) return point->transform.Position();
    }
    return {};
}

std::optional<Vec3> WanderTask::NextPlace(const BehaviorTree& tree, Vec3 position, int leg) {
    if (leg >= legCount) return {};
    if (leg == 0) heading = Heading(tree.transform.Forward());
    heading += Rng().Range(-widestWanderBend, widestWanderBend);
    const float length = Rng().Range(minLegLength, maxLegLength);
    for (const float detour : detours) {
        const Vec3 end = WalkEnd(position, heading + detour, length);
        if (glm::distance(position, end) < shortestLeg) continue;
        // The detour is kept, so the next leg bends from the direction really walked. If all
        // detours are too short, no place is returned: a failure on leg 0, a success later.
        heading += detour;
        return end;
    }
    return {};
}

FleeTask::FleeTask() {
    timeLimit = fleeTimeLimit;
    // A new leg starts every half second even while the agent is underway, so the route follows
    // the target's movement.
    legTimeLimit = fleeRethinkSeconds;
}

Vec3 FleeTask::Threat(const Object& target, Vec3, int) { return Flat(target.transform.Position()); }

std::optional<Vec3> FleeTask::NextPlace(const BehaviorTree& tree, Vec3 position, int leg) {
    const Object* target = TargetOf(tree);
    if (!target) return {};
    const Vec3 threat = Threat(*target, position, leg);
    const float away = Heading(position - threat);

    std::optional<Vec3> best;
    for (const float detour : detours) {
        const Vec3 end = WalkEnd(position, away + detour, fleeLegLength);
        if (glm::distance(position, end) < shortestLeg) continue;
        // Picks the end farthest from the threat, not the longest walk. With the threat 4 away, a
        // straight run cut to 2 by a wall ends 6 from it; a full 6 at 40 degrees ends about 9.4
        // from it and wins. On a tie the earlier, smaller turn stays.
        if (!best || glm::distance(end, threat) > glm::distance(*best, threat)) best = end;
    }
    return best;
}

bool FleeTask::IsSatisfied(const BehaviorTree& tree, Vec3 position) const {
    const Object* target = TargetOf(tree);
    // A missing target does not count as satisfied; the flight ends when NextPlace is next asked
    // and finds none.
    return target && glm::distance(Flat(target->transform.Position()), position) >= safeDistance;
}

// Estimates velocity from the target's movement since the previous leg and looks one second ahead.
// A target that moved 3 units in 0.5 seconds would be placed 6 ahead, but at a distance of 8 that
// is cut to 4.
Vec3 EvadeTask::Threat(const Object& target, Vec3 position, int leg) {
    const Vec3 seenAt = FleeTask::Threat(target, position, leg);
    const Vec3 moved = seenAt - std::exchange(lastSeenAt, seenAt);
    const float seconds = GameTime() - std::exchange(lastSeenTime, GameTime());
    // The exchanges above must run on leg 0 as well: they replace values left from an earlier run,
    // giving leg 1 a proper starting point.
    if (leg == 0 || seconds <= 0) return seenAt;
    // Never more than halfway here: a point predicted behind the runner would send it back into the target's arms.
    return seenAt + ClampLength(moved / seconds * longestPrediction, glm::distance(seenAt, position) / 2);
}

}  // namespace engine
