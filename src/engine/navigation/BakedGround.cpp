/*
 * Answers walking queries on a Detour mesh laid out as a grid of tiles. The constructor bakes all
 * tiles; Patch bakes afresh only those that a changed shape touches. Both end in LabelIslands,
 * which numbers the groups of linked polygons, so that Nearest and AreConnected can tell what is
 * reachable without a path search. The other queries start from a GroundPoint, a position with the
 * polygon it lies on. Points are flattened, and the plan's y is the world's z.
 */
#include "engine/navigation/BakedGround.h"

#include "engine/graphics/Bands.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Together these take the 22 bits that a polygon's reference has for them.
constexpr int maxTiles = 1 << 11;
constexpr int maxPolygonsPerTile = 1 << 11;
constexpr int maxSearchNodes = 16384;
constexpr int maxPathPolygons = 1024;
constexpr int maxPathCorners = 128;
constexpr int maxSlidePolygons = 64;
constexpr int noIsland = 0;
constexpr float firstSearchRadius = 0.5f;
constexpr float searchGrowth = 3;

// Hands each polygon that a query finds to a function.
template <class Visit>
class PolygonVisitor final : public dtPolyQuery {
public:
    explicit PolygonVisitor(Visit visit) : visit(visit) {}

    // for_each_n works on a copy of `visit`, so a visitor must keep its results through
    // references, as the one in Nearest does.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        std::for_each_n(polygons, count, visit);
    }

private:
    Visit visit;
};

const dtQueryFilter anyPolygon;

}  // namespace

BakedGround::BakedGround(GroundPlan groundPlan, std::span<const ConvexShape> obstacles)
    : plan(std::move(groundPlan)), mesh(std::make_unique<dtNavMesh>()), query(std::make_unique<dtNavMeshQuery>()) {
    const Vec2 extent = glm::ceil(plan.area.Size() / GroundPlan::tileSize);
    // Compared as floats, before a cast to int could overflow, and negated so that NaN is refused
    // too. 100 by 20 tiles are within the limit of 2048; 100 by 21 are not.
    if (plan.area.IsEmpty() || !(extent.x * extent.y <= maxTiles)) {
        throw std::invalid_argument("the walkable area is empty or too large");
    }
    const glm::ivec2 count{extent};
    const dtNavMeshParams params{{plan.area.min.x, 0, plan.area.min.y},
                                 GroundPlan::tileSize,
                                 GroundPlan::tileSize,
                                 count.x * count.y,
                                 maxPolygonsPerTile};
    if (dtStatusFailed(mesh->init(&params)) || dtStatusFailed(query->init(mesh.get(), maxSearchNodes))) {
        throw std::runtime_error("the navigation mesh could not be made");
    }
    for (int z = 0; z < count.y; ++z) {
        for (int x = 0; x < count.x; ++x) tiles.push_back({{x, z}});
    }
    // Each tile is baked from the plan and the obstacles alone, so they are baked side by side; the mesh takes them in
    // order, as it would from one thread.
    std::vector<std::vector<unsigned char>> baked(tiles.size());
    ForEachBand(static_cast<int>(tiles.size()), [&](int first, int end) {
        for (int i = first; i < end; ++i) baked[i] = BakeTile(plan, obstacles, tiles[i].place);
    });
    for (std::size_t i = 0; i < tiles.size(); ++i) Lay(tiles[i], std::move(baked[i]));
    LabelIslands();
}

// Here Detour's types are complete, as unique_ptr needs to delete them.
BakedGround::~BakedGround() = default;

// `changed` only picks the tiles, which are then baked against all of `obstacles`. A shape that
// moved has to be in it at both its old place and its new one, or a tile keeps its former bake.
void BakedGround::Patch(std::span<const ConvexShape> changed, std::span<const ConvexShape> obstacles) {
    for (Tile& tile : tiles) {
        const Vec2 corner = plan.area.min + Vec2{tile.place} * GroundPlan::tileSize;
        const auto liesOnTile = [&](const ConvexShape& shape) {
            return !plan.Footprint(shape).Intersection({corner, corner + GroundPlan::tileSize}).IsEmpty();
        };
        if (std::ranges::any_of(changed, liesOnTile)) Bake(tile, obstacles);
    }
    LabelIslands();
}

void BakedGround::Bake(Tile& tile, std::span<const ConvexShape> obstacles) {
    // Comes before Lay, since the mesh still points into the old data and refuses a second tile at
    // one place.
    if (const dtTileRef old = mesh->getTileRefAt(tile.place.x, tile.place.y, 0))
        mesh->removeTile(old, nullptr, nullptr);
    Lay(tile, BakeTile(plan, obstacles, tile.place));
}

void BakedGround::Lay(Tile& tile, std::vector<unsigned char> data) {
    tile.data = std::move(data);
    if (tile.data.empty()) return;
    // The flags are 0, so the mesh uses these bytes without owning them: tile.data must stay put
    // until the tile is removed.
    if (dtStatusFailed(mesh->addTile(tile.data.data(), static_cast<int>(tile.data.size()), 0, 0, nullptr))) {
        throw std::runtime_error("the navigation mesh refused a tile");
    }
}

void BakedGround::LabelIslands() {
    const dtNavMesh& baked = *mesh;
    // Indexed by the mesh's tile slot, not by the order of `tiles`. The mesh was made with just as
    // many slots, so both loops stay in range.
    islands.resize(tiles.size());
    for (int i = 0; i < baked.getMaxTiles(); ++i) {
        const dtMeshHeader* header = baked.getTile(i)->header;
        islands[i].assign(header ? header->polyCount : 0, noIsland);
    }
    int lastIsland = noIsland;
    for (int i = 0; i < baked.getMaxTiles(); ++i) {
        for (dtPolyRef index = 0; index < islands[i].size(); ++index) {
            if (islands[i][index] == noIsland) Flood(baked.getPolyRefBase(baked.getTile(i)) | index, ++lastIsland);
        }
    }
}

void BakedGround::Flood(dtPolyRef firstPolygon, int island) {
    std::vector<dtPolyRef> open{firstPolygon};
    while (!open.empty()) {
        const dtPolyRef next = open.back();
        open.pop_back();
        int& label = islands[mesh->decodePolyIdTile(next)][mesh->decodePolyIdPoly(next)];
        // Several neighbours can push a polygon before its turn comes; it is expanded once.
        if (std::exchange(label, island) == island) continue;

        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh->getTileAndPolyByRefUnsafe(next, &tile, &polygon);
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            if (IslandOf(tile->links[link].ref) == noIsland) open.push_back(tile->links[link].ref);
        }
    }
}

// The reference has to belong to the mesh as it stands, since it is unpacked into indices without
// a check.
int BakedGround::IslandOf(dtPolyRef polygon) const {
    return islands[mesh->decodePolyIdTile(polygon)][mesh->decodePolyIdPoly(polygon)];
}

std::optional<GroundPoint> BakedGround::Nearest(Vec3 point, float maxDistance, const GroundPoint* reachableFrom) const {
    point = Flat(point);
    if (!IsFinite(point)) return {};
    std::optional<GroundPoint> best;
    float bestDistance = 0;
    PolygonVisitor visitor([&](dtPolyRef polygon) {
        if (reachableFrom && IslandOf(polygon) != IslandOf(reachableFrom->polygon)) return;
        Vec3 closest;
        // For a point within the polygon, Detour gives back the point itself, so ground underfoot
        // has distance 0.
        if (dtStatusFailed(query->closestPointOnPolyBoundary(polygon, &point.x, &closest.x))) return;
        const float distance = glm::distance(Flat(closest), point);
        if (best && distance >= bestDistance) return;
        best = {Flat(closest), polygon};
        bestDistance = distance;
    });

    const Vec2 flat{point.x, point.z};
    maxDistance = std::min(maxDistance, anyDistance);
    // With maxDistance 10 the radii are 0.5, 1.5, 4.5 and 10, so a point near the ground looks at
    // few polygons.
    for (float radius = std::min(firstSearchRadius, maxDistance);;
         radius = std::min(radius * searchGrowth, maxDistance)) {
        // Held to the area, since the query visits every tile in its box, whether there is one or not.
        const Rect box = plan.area.Intersection({flat - radius, flat + radius});
        if (box.Width() >= 0 && box.Height() >= 0) {
            const Vec3 center{box.Center().x, 0, box.Center().y};
            const Vec3 halfSize{box.Width() / 2, 1, box.Height() / 2};
            query->queryPolygons(&center.x, &halfSize.x, &anyPolygon, &visitor);
        }
        // The box's corners lie beyond the radius. At 0.5, a hit 0.45 away on both axes is 0.64
        // off, while ground 0.55 straight to the side may not be seen yet; so the farther hit
        // waits for a wider box.
        if (best && bestDistance <= radius) return best;
        if (!(radius < maxDistance)) return {};
    }
}

bool BakedGround::AreConnected(const GroundPoint& first, const GroundPoint& second) const {
    return IslandOf(first.polygon) == IslandOf(second.polygon);
}

GroundPoint BakedGround::Slide(const GroundPoint& from, Vec3 to) const {
    to = Flat(to);
    std::array<dtPolyRef, maxSlidePolygons> visited;
    int count = 0;
    Vec3 end;
    const dtStatus status = query->moveAlongSurface(from.polygon, &from.position.x, &to.x, &anyPolygon, &end.x,
                                                    visited.data(), &count, maxSlidePolygons);
    // A move must end nearer to `to` than it began, or the start is returned unchanged, polygon
    // included.
    const bool gained =
        dtStatusSucceed(status) && count > 0 && SqrLength(Flat(end) - to) < SqrLength(from.position - to);
    return gained ? GroundPoint{Flat(end), visited[count - 1]} : from;
}

float BakedGround::Raycast(const GroundPoint& from, Vec3 to) const {
    to = Flat(to);
    dtRaycastHit hit{};
    const dtStatus status = query->raycast(from.polygon, &from.position.x, &to.x, &anyPolygon, 0, &hit);
    // Detour sets t to FLT_MAX when no wall is met, so the clamp makes a clear way exactly 1,
    // which Path tests for. A wall at 3 of 10 units gives 0.3.
    return dtStatusSucceed(status) ? Clamp01(hit.t) : 0;
}

std::vector<Vec3> BakedGround::Path(const GroundPoint& from, const GroundPoint& to) const {
    if (Raycast(from, to.position) == 1) return {to.position};

    std::array<dtPolyRef, maxPathPolygons> corridor;
    int polygonCount = 0;
    // If the goal cannot be reached, Detour leads the corridor to the nearest polygon that its
    // search found, and the corners end there.
    query->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &anyPolygon, corridor.data(),
                    &polygonCount, maxPathPolygons);
    std::array<float, maxPathCorners * 3> points;
    int pointCount = 0;
    query->findStraightPath(&from.position.x, &to.position.x, corridor.data(), polygonCount, points.data(), nullptr,
                            nullptr, &pointCount, maxPathCorners);

    std::vector<Vec3> corners;
    // Point 0 is the start itself.
    for (int i = 1; i < pointCount; ++i) corners.emplace_back(points[3 * i], 0, points[3 * i + 2]);
    // A failed search leaves no points; the start stands in, so a caller gets at least one corner.
    if (corners.empty()) corners.push_back(from.position);
    return corners;
}

}  // namespace engine
