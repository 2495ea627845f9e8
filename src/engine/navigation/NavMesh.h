#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/Ground.h"
#include "engine/runtime/Object.h"

// Walkable ground is flat, at height 0: these queries ignore the height of the points given. It is where an agent's
// centre can be, so it ends an agent's radius short of every wall. Without a NavMeshSurface all ground is walkable.
namespace engine {

// The map's walkable ground: its area less the solid colliders on and below its object, baked when it is enabled.
// Colliders that can be stepped over (a floor) or walked under (a roof) do not count. A scene has one at a time.
class NavMeshSurface final : public Component {
public:
    Rect area{{-50, -50}, {50, 50}};  // x and z in the world; its edges are walls
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float stepHeight = 0.3f;

    // Again, after colliders were added or moved.
    void Bake();

private:
    void OnEnable() override { Bake(); }
    void OnDisable() override;
};

// Takes a box in its object's local space out of the walkable ground while it is enabled, from the next use of the
// ground on. Agents walk round it, and those inside are put out. Each move rebakes a patch, so it should stand still.
class NavMeshObstacle final : public Component {
public:
    Vec3 center;
    Vec3 size{1};

private:
    void OnEnable() override;
    void OnDisable() override;
};

bool IsWalkable(Vec3 point);
// Empty when there is none that near.
std::optional<Vec3> NearestWalkablePoint(Vec3 point, float maxDistance = Ground::anyDistance);
// The same among the ground that can be walked to from `from`.
std::optional<Vec3> NearestReachablePoint(Vec3 from, Vec3 point, float maxDistance = Ground::anyDistance);
// Whether an agent can walk from one to the other. A point a little off the ground counts as at its edge.
bool AreConnected(Vec3 from, Vec3 to);
// How far a straight walk gets: `to`, or the place where it meets a wall.
Vec3 RaycastGround(Vec3 from, Vec3 to);
// The corners after the start, ending as near to `to` as can be reached. Empty when there is no ground to start on.
std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

}  // namespace engine
