#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/BakedGround.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

class NavMeshAgent;

// An App's walkable ground with its obstacles, and the agents on it.
class NavigationSystem {
public:
    std::vector<NavMeshAgent*> agents;

    NavigationSystem();

    void Bake(const NavMeshSurface& surface, GroundPlan plan);
    void Clear(const NavMeshSurface& surface);
    void Add(NavMeshObstacle& obstacle);
    void Remove(const NavMeshObstacle& obstacle);

    // With the obstacles as they stand now.
    const Ground& CurrentGround();
    // Changes whenever the GroundPoints handed out so far stop being good. Read it after CurrentGround.
    unsigned GroundVersion() const { return groundVersion; }

private:
    struct Obstacle {
        NavMeshObstacle* component;
        std::optional<ConvexShape> baked;
    };

    void Update();
    void ReadObstacles();
    std::vector<ConvexShape> ObstacleShapes() const;

    Ground openGround;
    std::unique_ptr<BakedGround> bakedGround;
    std::uint64_t surfaceId = 0;
    unsigned groundVersion = 1;
    std::vector<Obstacle> obstacles;
    std::vector<ConvexShape> changedShapes;  // where obstacles have come or gone since the latest bake
};

}  // namespace engine
