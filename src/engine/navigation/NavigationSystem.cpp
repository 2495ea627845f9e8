/*
 * Holds the ground that queries and agents share, and updates the agents in the navigation phase.
 * Obstacles are polled: ReadObstacles compares their boxes with the shapes last baked and gathers
 * the differences in changedShapes, which CurrentGround hands to Patch when the ground is next
 * asked for. A bake, clear or patch raises groundVersion, which tells agents to look up their
 * places again.
 */
#include "engine/navigation/NavigationSystem.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Phase.h"

namespace engine {

NavigationSystem::NavigationSystem() {
    OnPhase(Phase::Navigation, [this] { Update(); });
}

void NavigationSystem::Bake(const NavMeshSurface& surface, GroundPlan plan) {
    ReadObstacles();
    // The full bake below takes in the current obstacle shapes, so no patch is owed for them.
    changedShapes.clear();
    bakedGround = std::make_unique<BakedGround>(std::move(plan), ObstacleShapes());
    surfaceId = surface.Id();
    ++groundVersion;
}

void NavigationSystem::Clear(const NavMeshSurface& surface) {
    if (surface.Id() != surfaceId) return;
    bakedGround.reset();
    ++groundVersion;
}

void NavigationSystem::Add(NavMeshObstacle& obstacle) { obstacles.push_back({&obstacle}); }

void NavigationSystem::Remove(const NavMeshObstacle& obstacle) {
    const auto found = std::ranges::find(obstacles, &obstacle, &Obstacle::component);
    if (found == obstacles.end()) return;
    // The ground it covered has to be opened again; one that was never read has left no mark.
    if (found->baked) changedShapes.push_back(*found->baked);
    obstacles.erase(found);
}

const Ground& NavigationSystem::CurrentGround() {
    if (!bakedGround) return openGround;
    ReadObstacles();
    if (!changedShapes.empty()) {
        ++groundVersion;
        bakedGround->Patch(std::exchange(changedShapes, {}), ObstacleShapes());
    }
    return *bakedGround;
}

void NavigationSystem::ReadObstacles() {
    for (Obstacle& obstacle : obstacles) {
        const NavMeshObstacle& box = *obstacle.component;
        const ConvexShape shape = ConvexShape::Box(box.transform, box.center, box.size);
        // A box that is not finite keeps its last good shape.
        if (shape == obstacle.baked || !shape.IsFinite()) continue;
        // The place it left needs baking as much as the one it enters.
        if (obstacle.baked) changedShapes.push_back(*obstacle.baked);
        changedShapes.push_back(shape);
        obstacle.baked = shape;
    }
}

std::vector<ConvexShape> NavigationSystem::ObstacleShapes() const {
    std::vector<ConvexShape> shapes;
    for (const Obstacle& obstacle : obstacles) {
        if (obstacle.baked) shapes.push_back(*obstacle.baked);
    }
    return shapes;
}

void NavigationSystem::Update() {
    const Ground& ground = CurrentGround();
    // All catch up before the first one walks, so that steering sees the others at their present
    // places.
    for (NavMeshAgent* agent : agents) agent->CatchUp(ground);
    for (NavMeshAgent* agent : agents) agent->Update(ground, DeltaTime(), agents);
}

}  // namespace engine
