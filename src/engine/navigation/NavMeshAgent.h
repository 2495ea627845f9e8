#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/Ground.h"
#include "engine/runtime/Object.h"

namespace engine {

// Walks its object to a destination, round walls and other agents, facing the way it goes. While it is enabled it also
// keeps the object on walkable ground when other code moves it, sliding along walls; that happens once a frame, just
// before OnLateFrame, and leaves the height alone. Disable it on an object that must pass through walls.
// A move in the frame in which it was enabled, or a leap of more than ten units, counts as a warp.
class NavMeshAgent final : public Component {
public:
    float speed = 3.5f;
    float acceleration = 60;
    float angularSpeed = 720;  // degrees a second; 0 leaves the facing alone
    float stoppingDistance = 0;
    // The room that it keeps from other agents while it moves; at 0 it neither gives way nor is given way to.
    float radius = 0.5f;
    // Stands still and keeps its path.
    bool isStopped = false;

    // Finds the path at once, to the nearest point that can be reached. False when disabled or far from any ground.
    bool SetDestination(Vec3 point);
    // Where its latest path ends.
    Vec3 Destination() const { return destination; }
    // A path is dropped on arrival, and when others have kept the agent from getting any further for a while.
    bool HasPath() const { return !corners.empty(); }
    // Along the path; 0 without one.
    float RemainingDistance() const;
    void ResetPath();
    // Of its own walking; exactly zero when it is stopped or has no path.
    Vec3 Velocity() const { return isStopped ? Vec3{} : velocity; }
    // Puts it on the ground nearest to the point, with no path. False, and at the point itself, when there is none.
    bool Warp(Vec3 point);

private:
    friend class NavigationSystem;
    using Crowd = std::span<NavMeshAgent* const>;

    void OnEnable() override;
    void OnDisable() override;
    void CatchUp(const Ground& ground);
    std::optional<GroundPoint> FindLanding(const Ground& ground, Vec3 point) const;
    void Plan(const Ground& ground);
    void Update(const Ground& ground, float seconds, Crowd crowd);
    void Walk(const Ground& ground, float seconds, Crowd crowd);
    Vec3 SteerRound(Vec3 direction, Crowd crowd) const;
    void KeepApart(const Ground& ground, float seconds, Crowd crowd);
    float RoomFrom(const NavMeshAgent& other) const;
    void WatchProgress(const Ground& ground, float seconds);
    void WriteTransform(float height);

    std::optional<GroundPoint> place;
    unsigned groundVersion = 0;
    std::optional<Vec3> written;  // where it has last left the transform since it was enabled
    Vec3 requested;               // where other code last put the transform
    bool justEnabled = false;
    bool moved = false;  // by other code, in this frame

    Vec3 goal;  // as it was asked for
    Vec3 destination;
    Vec3 velocity;
    std::vector<Vec3> corners;  // the next one last
    float leastRemaining = 0;
    float stalledSeconds = 0;
    bool replanned = false;
};

}  // namespace engine
