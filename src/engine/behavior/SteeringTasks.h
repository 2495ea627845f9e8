#pragma once

#include <optional>

#include "engine/behavior/BehaviorTree.h"

namespace engine {

class NavMeshAgent;

// Walks the NavMeshAgent on or above the tree's object from one place to the next, at the variable "speed". It
// succeeds when there is no next place or its time is up, fails when it cannot walk, and leaves the agent standing.
class SteeringTask : public Task {
public:
    float timeLimit = 20;  // seconds
    // If set, moves each place to one where the agent should be.
    std::function<Vec3(Vec3)> confine;

    void Begin(BehaviorTree& tree) final;
    TaskStatus Update(BehaviorTree& tree) final;
    void End(BehaviorTree& tree) final;

protected:
    // Where to walk on leg 0, 1, 2... With no place for the first leg the task fails.
    virtual std::optional<Vec3> NextPlace(const BehaviorTree& tree, Vec3 position, int leg) = 0;
    // Whether it is done before arriving.
    virtual bool IsSatisfied(const BehaviorTree&, Vec3 /*position*/) const { return false; }

    float arriveDistance = 0.6f;
    std::optional<float> legTimeLimit;

private:
    Ref<NavMeshAgent> agent;
    std::optional<Vec3> ownDestination;
    int legsBegun = 0;
    float elapsed = 0;
    float legElapsed = 0;
};

// Visits the objects of the variable "object_points" once each, in their order.
class PatrolTask final : public SteeringTask {
private:
    std::optional<Vec3> NextPlace(const BehaviorTree& tree, Vec3 position, int leg) override;

    std::size_t nextPoint = 0;
};

// Strolls a few legs, each bending at random from the last.
class WanderTask final : public SteeringTask {
public:
    int legCount = 3;
    float minLegLength = 4;
    float maxLegLength = 9;

private:
    std::optional<Vec3> NextPlace(const BehaviorTree& tree, Vec3 position, int leg) override;

    float heading = 0;
};

// Runs from the object of the variable "target", along walls when cornered, until it is far enough or gone.
class FleeTask : public SteeringTask {
public:
    float safeDistance = 12;

    FleeTask();

protected:
    // The point to get away from.
    virtual Vec3 Threat(const Object& target, Vec3 position, int leg);

private:
    std::optional<Vec3> NextPlace(const BehaviorTree& tree, Vec3 position, int leg) final;
    bool IsSatisfied(const BehaviorTree& tree, Vec3 position) const final;
};

// Flees from where the target is heading rather than from where it is.
class EvadeTask final : public FleeTask {
private:
    Vec3 Threat(const Object& target, Vec3 position, int leg) override;

    Vec3 lastSeenAt;
    float lastSeenTime = 0;
};

}  // namespace engine
