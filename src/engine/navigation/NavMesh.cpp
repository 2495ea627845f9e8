/*
 * Answers walkability queries by snapping the given points to the ground that NavigationSystem
 * currently holds and then asking that ground. Surfaces and obstacles pass themselves on to the
 * same system, which bakes and patches. A query fetches CurrentGround once and uses it throughout,
 * since a GroundPoint is good only until the ground changes.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Slot.h"

namespace engine {
namespace {

// Rounding must not put an agent that stands at a wall off the ground.
constexpr float edgeTolerance = 0.01f;
// How far off the ground a point may be and still stand for the place at its edge.
constexpr float snapDistance = 1;

const Ground& CurrentGround() { return Slot<NavigationSystem>().CurrentGround(); }

std::optional<Vec3> PositionOf(const std::optional<GroundPoint>& point) {
    return point ? std::optional(point->position) : std::nullopt;
}

}  // namespace

void NavMeshSurface::Bake() {
    GroundPlan plan{area, agentRadius, agentHeight, stepHeight};
    for (const Collider* collider : object.GetAllInChildren<Collider>()) {
        if (collider->IsEnabled() && !collider->isTrigger) plan.walls.push_back(collider->WorldShape());
    }
    Slot<NavigationSystem>().Bake(*this, std::move(plan));
}

// Clear ignores a surface whose ground has been replaced, so disabling an old one leaves a newer
// one's ground alone.
void NavMeshSurface::OnDisable() { Slot<NavigationSystem>().Clear(*this); }

void NavMeshObstacle::OnEnable() { Slot<NavigationSystem>().Add(*this); }

void NavMeshObstacle::OnDisable() { Slot<NavigationSystem>().Remove(*this); }

bool IsWalkable(Vec3 point) { return NearestWalkablePoint(point, edgeTolerance).has_value(); }

std::optional<Vec3> NearestWalkablePoint(Vec3 point, float maxDistance) {
    return PositionOf(CurrentGround().Nearest(point, maxDistance));
}

std::optional<Vec3> NearestReachablePoint(Vec3 from, Vec3 point, float maxDistance) {
    const Ground& ground = CurrentGround();
    // The start may snap from as far as anyDistance; maxDistance limits the target alone.
    const std::optional<GroundPoint> start = ground.Nearest(from, Ground::anyDistance);
    return start ? PositionOf(ground.Nearest(point, maxDistance, &*start)) : std::nullopt;
}

bool AreConnected(Vec3 from, Vec3 to) {
    const Ground& ground = CurrentGround();
    // Both ends get only a short snap, so a point far from the ground gives false rather than the
    // answer for some distant place.
    const std::optional<GroundPoint> start = ground.Nearest(from, snapDistance);
    const std::optional<GroundPoint> end = ground.Nearest(to, snapDistance);
    return start && end && ground.AreConnected(*start, *end);
}

Vec3 RaycastGround(Vec3 from, Vec3 to) {
    const Ground& ground = CurrentGround();
    const std::optional<GroundPoint> start = ground.Nearest(from, snapDistance);
    // Raycast gives a share of the way: 0.25 on a walk from x 0 to x 8 ends at x 2.
    return start ? Mix(start->position, Flat(to), ground.Raycast(*start, to)) : Flat(from);
}

std::vector<Vec3> FindPath(Vec3 from, Vec3 to) {
    const Ground& ground = CurrentGround();
    const std::optional<GroundPoint> start = ground.Nearest(from, Ground::anyDistance);
    return start ? ground.PathToward(*start, to) : std::vector<Vec3>{};
}

}  // namespace engine
