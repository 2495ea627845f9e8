/*
 * Adds tiles, emblems and kerbs to the ground's mesh. Paving picks the shapes that meet the area;
 * PaveRound and PaveSquare split a shape into rings or rows and hand the corners of each tile to
 * LayTile, which decides whether the tile is there, tints it and shrinks it. LayTile reads the
 * pond, water and paved fields, so they must be filled first. Where a tile is missing, the ground
 * sheet shows.
 */
#include "content/maps/Terrain.h"
#include "content/maps/props/Props.h"

namespace content::maps {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr float tileSize = 1.25f;
constexpr float joint = 0.045f;  // half the gap between two tiles
// Higher paving would cover the shadows and aiming marks that lie on the ground.
constexpr float tileHeight = 0.025f;
constexpr float kerbHeight = 0.075f;

// A sun of gold and the mosaic's colour.
void Emblem(MeshBuilder& mesh, const Palette& palette, Vec2 at, float radius) {
    mesh.Group({.at = OnGround(at, tileHeight)}, [&] {
        mesh.Paint(Shady(palette.mosaic, 0.15f), palette.mosaic).Ring(0, radius - joint);
        mesh.Around(8, [&](int ray) {
            const float length = radius * (ray % 2 == 0 ? 0.92f : 0.7f);
            const Vec3 root(radius * 0.15f, 0.01f, radius * 0.36f);
            const Vec3 middle(0, root.y, 0);
            const Vec3 tip(0, root.y, length);
            // Each ray is two triangles, one light and one dark, that meet along its spine. The
            // second lists its corners in another order so that both wind the same way.
            mesh.Paint(Sunlit(paint::gold, 0.4f)).Polygon({middle, root * Vec3(-1, 1, 1), tip});
            mesh.Paint(paint::gold.Shaded(0.92f)).Polygon({middle, tip, root});
        });
    });
}

void Kerb(MeshBuilder& mesh, const Palette& palette, const Footprint& pool) {
    constexpr float width = 0.8f;
    // The line runs 0.2 outside the pool's edge, so a kerb 0.8 wide reaches 0.2 inward over the
    // pool and 0.6 outward.
    const Footprint middle{pool.at, pool.size + width / 2, pool.yaw, pool.corner + width / 4};
    const std::vector<Vec2> rim = middle.Rim(std::max(2, engine::RoundToInt(middle.corner * 1.4f)));
    mesh.Paint(Shady(palette.stone), Sunlit(palette.stone)).Mottle(0.04f);
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const Vec2 side = rim[(i + 1) % rim.size()] - rim[i];
        const float length = glm::length(side);
        // A side of 3 gets ceil(2.39) = 3 stones, each 1 unit long less the joint. The 0.01 keeps
        // rounding from adding a stone to a side of just 2.5, and a side of no length gets none.
        const float stones = std::ceil(length / tileSize - 0.01f);
        // Every other side lies a hair lower, so that the stones do not flicker where they cross at a corner.
        const float height = kerbHeight - (i % 2 == 0 ? 0 : 0.008f);
        for (float stone = 0.5f; stone < stones; ++stone) {
            // A lone stone is made longer instead, which closes the wedges between the short sides
            // of a curve.
            const float overlap = stones == 1 ? 0.2f : -joint;
            mesh.Box({{width, height, length / stones + overlap}},
                     {OnGround(rim[i] + side * stone / stones, height / 2), {0, engine::Heading(OnGround(side)), 0}});
        }
    }
}

}  // namespace

void Terrain::Paving(MeshBuilder& mesh) const {
    for (const Footprint& shape : layout->pavings) {
        if (shape.Bounds().Intersection(area).IsEmpty()) continue;
        if (shape.IsCircle()) {
            PaveRound(mesh, shape);
        } else {
            PaveSquare(mesh, shape);
        }
    }
    for (const Footprint& pool : layout->pools) {
        if (!pool.Bounds().Intersection(area).IsEmpty()) Kerb(mesh, layout->palette, pool);
    }
}

// Tiles are missing in drifts, most of all near the edge of the paving.
void Terrain::LayTile(MeshBuilder& mesh, std::vector<Vec2> corners, Color color) const {
    const Vec2 middle = (corners[0] + corners[2]) / 2.0f;
    const float wear = paved.At(middle) > -tileSize ? 0.3f : 0.17f;
    if (engine::Noise(middle / 1.7f, 1, 8) < wear || pond.At(middle) < 0.6f) return;
    // Tiles near ponds were refused above, so this one is the floor of a pool.
    if (water.At(middle) < -0.3f) color = engine::Mix(color, layout->palette.water, 0.7f);

    Dice dice(static_cast<std::uint32_t>(engine::RoundToInt(middle.x * 731 + middle.y * 97)));
    std::vector<Vec3> face;
    face.reserve(corners.size());
    for (const Vec2& corner : corners) {
        face.push_back(
            OnGround(corner + engine::Normalized(middle - corner) * dice.Between(1, 2.4f) * joint, tileHeight));
    }
    mesh.Paint(Lit(color.Shaded(dice.Between(0.94f, 1.04f)), middle)).Polygon(std::move(face));
}

void Terrain::PaveRound(MeshBuilder& mesh, const Footprint& plaza) const {
    const Palette& palette = layout->palette;
    // A radius of 10 gives 8 rings of 1.25, an emblem over the inner 2 and a band at ring 6, the
    // last but one. The minimum of 2 leaves a ring for tiles outside the emblem.
    const int rings = std::max(2, engine::RoundToInt(plaza.corner / tileSize));
    const int emblemRings = rings > 5 ? 2 : 1;
    const float step = plaza.corner / rings;
    Emblem(mesh, palette, plaza.at, step * emblemRings);
    for (int ring = emblemRings; ring < rings; ++ring) {
        const int tiles = 6 * ring + 4;
        const bool isBand = rings > 4 && ring == rings - 2;
        const auto corner = [&](int row, int tile) {
            // The turn goes by ring, not by row, so a tile's inner and outer corners stay in line
            // while the joints of neighbouring rings are shifted.
            return plaza.at + Turned({0, step * row}, 360.0f * tile / tiles + 17.0f * ring);
        };
        for (int tile = 0; tile < tiles; ++tile) {
            const Color band = engine::Mix(palette.mosaic, palette.paving, tile % 2 == 0 ? 0.15f : 0.4f);
            LayTile(mesh,
                    {corner(ring, tile), corner(ring + 1, tile), corner(ring + 1, tile + 1), corner(ring, tile + 1)},
                    isBand ? band : palette.paving);
        }
    }
}

void Terrain::PaveSquare(MeshBuilder& mesh, const Footprint& court) const {
    const Palette& palette = layout->palette;
    // Rounded, then stretched to fit: 10 by 6 gives 8 by 5 tiles of 1.25 by 1.2, which is enough
    // for a band one tile in from the edge.
    const glm::ivec2 tiles = glm::max(glm::ivec2(glm::round(court.size / tileSize)), 1);
    const auto corner = [&](int x, int y) { return court.ToWorld((Vec2(x, y) / Vec2(tiles) - 0.5f) * court.size); };
    for (int y = 0; y < tiles.y; ++y) {
        for (int x = 0; x < tiles.x; ++x) {
            const int fromEdge = std::min({x, y, tiles.x - 1 - x, tiles.y - 1 - y});
            const bool isBand = fromEdge == 1 && std::min(tiles.x, tiles.y) > 4;
            const float tint = (isBand ? 0.55f : 0) + ((x + y) % 2 == 0 ? 0 : 0.13f);
            LayTile(mesh, {corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y)},
                    engine::Mix(palette.paving, palette.mosaic, tint));
        }
    }
}

}  // namespace content::maps
