/*
 * Bakes one tile of walkable ground into the bytes that Detour takes. BakeTile marks the cells,
 * border included, where an agent's centre would come too near a wall or obstacle; BuildPolygons
 * gives the free cells to Recast as a flat slab and traces them into polygons; Pack turns these
 * into Detour data. The agent's radius is already applied in BlockedCells, so Recast is not asked
 * to shrink the ground again. A library call that fails throws through Check, and Owned frees what
 * was allocated until then.
 */
#include "engine/navigation/TileBaker.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <bitset>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

// Cells of the neighbouring tiles, by which Recast tells a seam from a wall.
constexpr int borderCells = 1;
constexpr int gridCells = GroundPlan::tileCells + 2 * borderCells;
constexpr float cellSize = GroundPlan::cellSize;
// The ground is a slab one cell thick whose top is at height 0.
constexpr float cellHeight = 0.1f;
constexpr int headroomCells = 3;
constexpr int climbCells = 1;
constexpr float outlineTolerance = 0.9f;  // cells; a slanting wall must come out straight rather than stepped
constexpr int cornersPerPolygon = 6;
constexpr unsigned short walkableFlag = 1;

// The cells of one tile and its border in which an agent's centre cannot be.
class BlockedCells {
public:
    BlockedCells(const GroundPlan& plan, Vec2 origin) : plan(plan), origin(origin) {}

    void Add(const ConvexShape& shape) {
        const float reachUp = shape.Reach().y;
        // With stepHeight 0.3 and agentHeight 2, a floor whose top is at 0.3 and a roof whose
        // underside is at 2 both drop out here.
        if (shape.center.y + reachUp <= plan.stepHeight || shape.center.y - reachUp >= plan.agentHeight) return;
        const Rect part = plan.Footprint(shape).Intersection({origin, origin + gridCells * cellSize});
        if (part.IsEmpty()) return;

        const glm::ivec2 first{(part.min - origin) / cellSize};
        // A part that reaches the far edge of the grid would give the index gridCells, one past
        // the last cell.
        const glm::ivec2 last = glm::min(glm::ivec2{(part.max - origin) / cellSize}, gridCells - 1);
        // Distance is measured at a single height, the shape's centre held between stepHeight and
        // agentHeight: with 0.3 and 2, a centre at 1 stays at 1, one at 5 gives 2 and one at -1
        // gives 0.3.
        const float height = std::max(plan.stepHeight, std::min(shape.center.y, plan.agentHeight));
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 center = CenterOf(x, z);
                if (shape.DistanceTo({center.x, height, center.y}) <= plan.agentRadius) cells.set(z * gridCells + x);
            }
        }
    }

    // The area's edges act as walls: with an edge at -50 and radius 0.5, cell centres are free
    // from -49.5 on. Border cells outside the area are therefore blocked, and the ground ends
    // there.
    bool IsFree(int x, int z) const {
        const Rect inner{plan.area.min + plan.agentRadius, plan.area.max - plan.agentRadius};
        return !cells[z * gridCells + x] && inner.Contains(CenterOf(x, z));
    }

private:
    Vec2 CenterOf(int x, int z) const { return origin + (Vec2{x, z} + 0.5f) * cellSize; }

    // Held by reference, so the plan must outlive this object.
    const GroundPlan& plan;
    Vec2 origin;
    std::bitset<gridCells * gridCells> cells;
};

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the walkable ground could not be baked");
}

template <class T>
auto Owned(T* allocated, void (*release)(T*)) {
    Check(allocated != nullptr);
    return std::unique_ptr<T, void (*)(T*)>(allocated, release);
}

void BuildPolygons(const BlockedCells& blocked, Vec2 origin, rcPolyMesh& polygons) {
    rcContext context(false);
    // Starting one cellHeight below zero puts the top of a span from 0 to 1 at height 0.
    const Vec3 low{origin.x, -cellHeight, origin.y};
    const Vec3 high = low + Vec3{gridCells * cellSize, 1, gridCells * cellSize};
    const auto slab = Owned(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *slab, gridCells, gridCells, &low.x, &high.x, cellSize, cellHeight));
    for (int z = 0; z < gridCells; ++z) {
        for (int x = 0; x < gridCells; ++x) {
            if (blocked.IsFree(x, z)) Check(rcAddSpan(&context, *slab, x, z, 0, 1, RC_WALKABLE_AREA, climbCells));
        }
    }

    const auto surface = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, headroomCells, climbCells, *slab, *surface));
    // Monotone regions need no distance field built first. The least region area of 0 keeps even
    // tiny pockets of ground.
    Check(rcBuildRegionsMonotone(&context, *surface, borderCells, 0, 0));
    const auto outlines = Owned(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, *surface, outlineTolerance, 0, *outlines));
    // A fully blocked tile has no outlines; its mesh stays empty, which BakeTile checks for.
    if (outlines->nconts > 0) Check(rcBuildPolyMesh(&context, *outlines, cornersPerPolygon, polygons));
}

std::vector<unsigned char> Pack(const GroundPlan& plan, const rcPolyMesh& polygons, glm::ivec2 tile) {
    // Detour's query filter turns down polygons that have no flag set, so all of them get one.
    const std::vector<unsigned short> flags(polygons.npolys, walkableFlag);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = flags.data();
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.tileX = tile.x;
    params.tileY = tile.y;
    // Recast has already taken the border off these bounds while building the outlines, so they
    // are the tile's own.
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.walkableHeight = plan.agentHeight;
    params.walkableRadius = plan.agentRadius;
    params.walkableClimb = climbCells * cellHeight;
    params.cs = cellSize;
    params.ch = cellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &data, &size));
    // The bytes come from Detour's allocator and must go back through dtFree once they are copied
    // into the vector.
    const auto owned = Owned<void>(data, dtFree);
    return {data, data + size};
}

}  // namespace

// Grows the reach by the agent's radius, the border and one cell more, so that it also covers
// tiles that meet the shape only in their border cells.
Rect GroundPlan::Footprint(const ConvexShape& shape) const {
    const Vec3 reach = shape.Reach() + agentRadius + cellSize * (borderCells + 1);
    const Vec2 center{shape.center.x, shape.center.z};
    return {center - Vec2{reach.x, reach.z}, center + Vec2{reach.x, reach.z}};
}

std::vector<unsigned char> BakeTile(const GroundPlan& plan, std::span<const ConvexShape> obstacles, glm::ivec2 tile) {
    // The grid starts a border's width before the tile, so cell borderCells is the tile's first
    // own cell.
    const Vec2 origin = plan.area.min + Vec2{tile} * GroundPlan::tileSize - borderCells * cellSize;
    BlockedCells blocked(plan, origin);
    for (const ConvexShape& wall : plan.walls) blocked.Add(wall);
    for (const ConvexShape& obstacle : obstacles) blocked.Add(obstacle);

    const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    BuildPolygons(blocked, origin, *polygons);
    // Detour makes no data from zero polygons, which Check would turn into an exception, so a tile
    // without ground yields an empty vector.
    return polygons->npolys > 0 ? Pack(plan, *polygons, tile) : std::vector<unsigned char>{};
}

}  // namespace engine
