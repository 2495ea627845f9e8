#pragma once

#include <memory>

#include "engine/navigation/Ground.h"
#include "engine/navigation/TileBaker.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

// A navigation mesh, with the islands into which it falls.
class BakedGround final : public Ground {
public:
    // Throws for an area that is empty, or too large for the mesh to address.
    BakedGround(GroundPlan plan, std::span<const ConvexShape> obstacles);
    ~BakedGround() override;

    // Bakes again where the changed shapes lie, with the obstacles that there are now.
    void Patch(std::span<const ConvexShape> changed, std::span<const ConvexShape> obstacles);

    std::optional<GroundPoint> Nearest(Vec3 point, float maxDistance, const GroundPoint* reachableFrom) const override;
    float StandingHeight(Vec3) const override { return 0; }
    bool AreConnected(const GroundPoint& first, const GroundPoint& second) const override;
    GroundPoint Slide(const GroundPoint& from, Vec3 to) const override;
    float Raycast(const GroundPoint& from, Vec3 to) const override;

private:
    struct Tile {
        glm::ivec2 place;
        std::vector<unsigned char> data;  // lent to the mesh
    };

    std::vector<Vec3> Path(const GroundPoint& from, const GroundPoint& to) const override;
    void Bake(Tile& tile, std::span<const ConvexShape> obstacles);
    void Lay(Tile& tile, std::vector<unsigned char> data);  // hands a baked tile to the mesh
    void LabelIslands();
    void Flood(std::uint32_t firstPolygon, int island);
    int IslandOf(std::uint32_t polygon) const;

    GroundPlan plan;
    std::vector<Tile> tiles;
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
    std::vector<std::vector<int>> islands;  // by the mesh's tile index and polygon index
};

}  // namespace engine
