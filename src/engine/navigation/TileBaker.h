#pragma once

#include <span>
#include <vector>

#include "engine/physics/ConvexShape.h"

namespace engine {

// What walkable ground is made from. It is baked in square tiles, so that a change costs only the tiles it touches.
struct GroundPlan {
    static constexpr float cellSize = 0.25f;
    static constexpr int tileCells = 64;
    static constexpr float tileSize = cellSize * tileCells;

    Rect area;
    float agentRadius = 0;
    float agentHeight = 0;
    float stepHeight = 0;
    std::vector<ConvexShape> walls;

    // The part of the ground plane that a shape can keep an agent's centre from.
    Rect Footprint(const ConvexShape& shape) const;
};

// Detour's data for one tile; empty where nothing is walkable.
std::vector<unsigned char> BakeTile(const GroundPlan& plan, std::span<const ConvexShape> obstacles, glm::ivec2 tile);

}  // namespace engine
