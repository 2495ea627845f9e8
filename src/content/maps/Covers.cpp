/*
 * Builds the meshes of tall grass and houses, and the wall footprints of a house. Meshes are made
 * around their own origin, while HouseWalls returns walls placed and turned with the house it is
 * given. A house mesh comes in two parts that meet at footingHeight: HouseFooting makes the wall
 * bases and floor, HouseTop the upper walls, openings and roof. Both take their walls from
 * HouseWalls, so mesh and footprints keep the same plan.
 */
#include "content/maps/Covers.h"

#include "content/maps/props/Props.h"

namespace content::maps {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr float wallThickness = 0.5f;
constexpr float wallHeight = 2.7f;
// The seam between the two house parts: footings fill 0 to 0.7 and plaster goes on from there to
// wallHeight.
constexpr float footingHeight = 0.7f;
constexpr float doorWidth = 2.6f;
constexpr float doorHeight = 2.25f;
constexpr float roofRise = 1.25f;

// One upright blade stands in the middle and four lean outward a quarter turn apart, from a random
// start. At a height of 1.5 the leaning tips end between 1.05 and 1.38. Each clump draws from the
// shared dice, so an added draw changes the clumps that follow.
void Clump(MeshBuilder& mesh, Color color, Dice& dice, Vec3 foot, float height) {
    constexpr int blades = 4;
    const float turn = dice.Between(0, 360);
    mesh.Paint(Shady(color, 0.45f), Sunlit(color, dice.Between(0.15f, 0.4f))).Glow(0.35f).Sway(0.8f).Crease(180);
    Blade(mesh, foot, foot + Vec3(0.05f, height, 0), 0.5f);
    for (int blade = 0; blade < blades; ++blade) {
        const Vec3 outward = OnGround(Turned({0, 1}, turn + 360.0f * blade / blades));
        const Vec3 tip =
            foot + outward * dice.Between(0.42f, 0.62f) + engine::worldUp * height * dice.Between(0.7f, 0.92f);
        Blade(mesh, foot + outward * 0.14f, tip, 0.48f);
    }
}

// The parts are deeper than the 0.5 wall they are centred in, so they show on both faces: the pane
// by 0.02, the shutters by 0.07 and the sill by 0.15. The different depths also keep their faces
// from coinciding.
void Window(MeshBuilder& mesh, const Palette& palette, const engine::MeshPose& pose) {
    mesh.Group(pose, [&] {
        Block(mesh.Paint(paint::dark), {0.56f, 0.7f, wallThickness + 0.04f});
        Block(mesh.Paint(palette.stone), {0.95f, 0.1f, wallThickness + 0.3f}, {0, -0.1f, 0});
        mesh.Paint(palette.cloth).Mirrored([&] { Block(mesh, {0.22f, 0.74f, wallThickness + 0.14f}, {0.38f, 0, 0}); });
    });
}

// Passes on the size alone, which leaves out the house's place and yaw and gives walls in the
// mesh's own space.
std::vector<Footprint> OwnWalls(const Footprint& house) { return HouseWalls({.size = house.size}); }

}  // namespace

void TallGrass(MeshBuilder& mesh, const Palette& palette, const Footprint& patch) {
    constexpr float spacing = 0.78f;
    const Footprint shape{.size = patch.size, .corner = patch.corner};
    // A side of 4 gives 5 clumps. One shorter than about 0.39 rounds to none, and the loops then
    // draw nothing.
    const glm::ivec2 clumps(glm::round(patch.size / spacing));
    // The seed comes from the patch's place, so the same patch grows the same grass each time. A
    // place of (2, 5) gives 67.
    Dice dice(static_cast<std::uint32_t>(engine::RoundToInt(patch.at.x * 31 + patch.at.y)));
    for (int row = 0; row < clumps.y; ++row) {
        for (int column = 0; column < clumps.x; ++column) {
            // Alternate rows are shifted by 0.4 of a step to hide the grid. With 5 columns an even
            // row starts at 0.06 of the width and an odd one at 0.14.
            const Vec2 share = (Vec2(column + (row % 2 == 0 ? 0.3f : 0.7f), row + 0.5f)) / Vec2(clumps);
            const Vec2 point = (share - 0.5f) * patch.size;
            // Distance is negative inside the shape, so depth is how far in the point lies. Points
            // outside or within 0.1 of the edge are skipped, and grass gets taller inward: at 0.5
            // the base height is 1.35.
            const float depth = -shape.Distance(point);
            if (depth < 0.1f) continue;
            const float height = engine::Lerp(1.1f, 1.6f, depth) * dice.Between(0.88f, 1.1f);
            Clump(mesh, palette.tallGrass, dice, OnGround(point) + Somewhere(dice, 0.14f), height);
        }
    }
}

// Gives six pieces: two full side walls, and a stub on either side of the doorway at both ends. A
// house 8 wide has stubs of 2.2 that run from the door's edge at 1.3 to the side wall's inner face
// at 3.5. The width must exceed 3.6, or the stubs have no length left.
std::vector<Footprint> HouseWalls(const Footprint& house) {
    const Vec2 corner = (house.size - wallThickness) / 2.0f;
    const float stub = (house.size.x - doorWidth) / 2 - wallThickness;
    std::vector<Footprint> walls;
    for (const float side : {-1.0f, 1.0f}) {
        walls.push_back({house.ToWorld({side * corner.x, 0}), {wallThickness, house.size.y}, house.yaw});
        for (const float end : {-1.0f, 1.0f}) {
            const Vec2 middle(side * (doorWidth + stub) / 2, end * corner.y);
            walls.push_back({house.ToWorld(middle), {stub, wallThickness}, house.yaw});
        }
    }
    return walls;
}

void HouseFooting(MeshBuilder& mesh, const Palette& palette, const Footprint& house) {
    constexpr int boards = 9;
    for (const Footprint& wall : OwnWalls(house)) {
        Block(Weathered(mesh, Shady(palette.stone, 0.2f)), OnGround(wall.size + 0.2f, footingHeight), OnGround(wall.at),
              0.07f);
    }
    // Nine boards share the width between the side walls' centre lines, each 0.04 narrower than
    // its share to leave a gap.
    const float width = (house.size.x - wallThickness) / boards;
    for (int board = 0; board < boards; ++board) {
        mesh.Paint(Sunlit(palette.wood, board % 2 == 0 ? 0.3f : 0.38f));
        Block(mesh, {width - 0.04f, 0.04f, house.size.y - wallThickness},
              {width * (board - (boards - 1) * 0.5f), 0, 0});
    }
    // Runs 0.8 out of each doorway. It is 0.01 lower than the boards, so indoors they cover it
    // except in their gaps. The rings lie at 0.05 and 0.06, since surfaces at one height would
    // flicker.
    Block(mesh.Paint(Sunlit(palette.stone)), {doorWidth, 0.03f, house.size.y + 1.6f});
    mesh.Paint(paint::cream).Ring(0, 1.7f, {.at = {0, 0.05f, 0}}, 360, 12);
    mesh.Paint(Sunlit(palette.cloth), palette.cloth).Ring(0.5f, 1.5f, {.at = {0, 0.06f, 0}}, 360, 12);
}

void HouseTop(MeshBuilder& mesh, const Palette& palette, const Footprint& house) {
    const Vec2 corner = (house.size - wallThickness) / 2.0f;
    for (const Footprint& wall : OwnWalls(house)) {
        Block(Weathered(mesh, palette.plaster), OnGround(wall.size, wallHeight - footingHeight),
              OnGround(wall.at, footingHeight));
    }
    // Describes one end of the house and repeats it half a turn round, which is why corner.y
    // appears with a positive sign alone.
    mesh.Around(2, [&](int) {
        // The beam fills the 0.45 between door and wall top across the whole width. It is 0.08
        // larger than the wall so that their faces don't coincide.
        Block(mesh.Paint(palette.mosaic), {house.size.x + 0.08f, wallHeight - doorHeight, wallThickness + 0.08f},
              {0, doorHeight, corner.y});
        Block(Weathered(mesh, palette.stone), {house.size.x + 0.3f, 0.16f, wallThickness + 0.4f},
              {0, wallHeight - 0.1f, corner.y});
        mesh.Mirrored([&] {
            Weathered(mesh, palette.stone);
            Block(mesh, {0.36f, doorHeight, wallThickness + 0.3f}, {doorWidth / 2 + 0.1f, 0, corner.y}, 0.06f);
            // Halfway between the door's edge and the house's corner, then 0.1 outward to clear
            // the door post: 2.75 for a width of 8.
            Window(mesh, palette, {.at = {(doorWidth + house.size.x) / 4 + 0.1f, 1.15f, corner.y}});
            // Turned 90 degrees to sit in the side wall. Mirroring and the half turn make four of
            // these, two on each side.
            Window(mesh, palette, {{corner.x, 1.15f, corner.y / 2}, {0, 90, 0}});
        });
    });
    GableRoof(mesh, palette, OnGround(house.size, roofRise), {0, wallHeight, 0});
}

}  // namespace content::maps
