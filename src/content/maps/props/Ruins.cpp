/*
 * Builds the masonry props and lists them in a table that FindProp searches through RuinProps.
 * Each builder adds its shapes about the origin, mostly from Block, Pillar and Creeper, and draws
 * its variations from the dice it is given. The draws come from one sequence, so adding or moving
 * one changes what later draws give for the same dice. Heights and bases in the table are written
 * by hand and must be kept in step with the shapes.
 */
#include "content/maps/props/Props.h"

// Columns, walls and other masonry: most of the cover in a fight.
namespace content::maps {
namespace {

using engine::Vec2;
using engine::Vec3;

void Creeper(MeshBuilder& mesh, const Palette& palette, Dice& dice, Vec3 at) {
    mesh.Paint(Shady(palette.leaf), Sunlit(palette.leaf)).Crease(0);
    // The lumps shrink as they climb: radii 0.42, 0.34 and 0.26 at heights 0, 0.22 and 0.44, each
    // shifted by up to 0.35 to the side.
    for (int lump = 0; lump < 3; ++lump) {
        mesh.Rock(0.42f - 0.08f * lump, lump, {.at = at + Somewhere(dice, 0.35f) + Vec3(0, 0.22f * lump, 0)});
    }
}

void Drum(MeshBuilder& mesh, const Palette& palette, float length, const engine::MeshPose& pose) {
    mesh.Paint(palette.stone).Crease(0).Mottle(0.04f);
    mesh.Cylinder({.radius = 0.52f, .height = length, .bevel = 0.06f}, pose);
}

void Column(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    Pillar(mesh, palette, {}, 0.48f, 3.2f);
    if (dice.Fraction() < 0.5f) Creeper(mesh, palette, dice, {0.4f, 0.25f, -0.45f});
}

void BrokenColumn(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    const float height = dice.Between(1.1f, 2);
    Block(Weathered(mesh, Shady(palette.stone, 0.1f)), {1.3f, 0.3f, 1.3f}, {}, 0.06f);
    // Moves just the points near the top, so the foot of the shaft stays round and level. The
    // break slopes with x: at x 0.45 it rises by 0.2 and at -0.45 it drops by 0.2, before the
    // noise roughens it. The shaft is at least 1.1 high, which keeps its lower rings out of reach.
    const auto snap = [&](Vec3 point) {
        if (point.y > height - 0.1f)
            point.y += 0.45f * point.x + 0.5f * (engine::Noise(Vec2(point.x, point.z) * 4.0f) - 0.5f);
        return point;
    };
    mesh.Deformed(snap, [&] {
        Weathered(mesh, palette.stone).Crease(0).Mottle(0.04f);
        mesh.Lathe({{{0.59f, 0.3f}, {0.48f, 0.48f}, {0.45f, height}, {0, height}}, 10});
    });
    mesh.Paint(palette.stone).Crease(0).Rock(0.24f, 2, {.at = {-0.75f, 0.1f, -0.55f}});
}

void FallenColumn(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    // A drum grows along its own y axis, and the turn of -90 lays that along +x: this one runs
    // from about x -1.5 to 0.2, and the next starts at 0.35. The middle lies 0.48 up with a radius
    // of 0.52, so the drum sinks slightly into the ground.
    Drum(mesh, palette, 1.7f, {{-1.5f, 0.48f, 0}, {0, dice.Between(-5, 5), -90}});
    Drum(mesh, palette, 1.1f, {{0.35f, 0.48f, 0.05f}, {0, dice.Between(8, 16), -90}});
    // The square slab stands on edge against the near end of the first drum.
    Weathered(mesh, palette.stone).Box({{0.36f, 1.25f, 1.25f}, 0.06f}, {{-1.7f, 0.55f, 0}, {8, 0, 0}});
    Drum(mesh, palette, 0.35f, {{1.6f, 0.3f, -0.1f}, {0, 20, -55}});
    Creeper(mesh, palette, dice, {0.2f, 0.15f, 0.45f});
}

// Three courses of big blocks, the upper ones with gaps.
void Wall(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    constexpr float course = 0.48f;
    // Lays one block, with its row counted from 0 at the ground. Colour, depth and yaw are drawn
    // afresh for each block.
    const auto lay = [&](float x, int row, float length) {
        const engine::Color color = engine::Mix(palette.stone, palette.rock, dice.Between(0, 0.55f));
        Block(Weathered(mesh, color), {length, course, dice.Between(0.82f, 0.95f)}, {x, course * row, 0}, 0.07f,
              dice.Between(-3, 3));
    };
    for (const float x : {-1.5f, -0.5f, 0.5f, 1.5f}) lay(x, 0, 1);
    // Joints fall at x -0.575 and 0.575, away from those of the row below at -1, 0 and 1.
    for (const float x : {-1.15f, 0.0f, 1.15f}) lay(x, 1, 1.15f);
    // The joint of the top row. Its blocks reach from top - 1 to top + 1, so within -1.7 and 1.7,
    // and the row below carries them out to 1.725. Widening this range would leave a block hanging
    // over the end.
    const float top = dice.Between(-0.7f, 0.7f);
    lay(top - 0.5f, 2, 1);
    if (dice.Fraction() < 0.6f) lay(top + 0.5f, 2, 1);
    // The creeper goes to the other side from the top row: with the joint at 0.7 it grows about x
    // -1.4.
    if (dice.Fraction() < 0.6f) Creeper(mesh, palette, dice, {top * -2, 0.2f, -0.4f});
}

void FieldWall(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    for (int stone = 0; stone < 11; ++stone) {
        // Six stones lie below at x -1.7 to 1.7 and five above at -1.4 to 1.4, so that the upper
        // ones rest near the gaps. The offsets 8 and 2.5 are the middle indices of the two rows,
        // and must change with the counts.
        const bool isUpper = stone >= 6;
        const float x = isUpper ? (stone - 8) * 0.7f : (stone - 2.5f) * 0.68f;
        Weathered(mesh, engine::Mix(palette.stone, palette.rock, dice.Between(0.2f, 1))).Crease(0);
        mesh.Rock(isUpper ? 0.46f : 0.54f, stone,
                  {{x, isUpper ? 0.76f : 0.26f, 0}, {0, dice.Between(0, 90), 0}, {1, 0.75f, 1}}, 0.12f);
    }
}

void Arch(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    // Half the distance between the middles of the piers. The Feet span in the table is twice
    // this.
    constexpr float reach = 2.1f;
    constexpr int stones = 7;
    mesh.Mirrored([&] {
        Block(Weathered(mesh, Shady(palette.stone, 0.12f)), {1.1f, 0.4f, 1.1f}, {reach, 0, 0}, 0.07f);
        Block(Weathered(mesh, palette.stone), {0.8f, 0.8f, 0.8f}, {reach, 0.4f, 0}, 0.06f);
        // Carries on the pier from 1.2 to 1.9 with the brush of the block below.
        Block(mesh, {0.8f, 0.7f, 0.8f}, {reach, 1.2f, 0}, 0.06f);
        Block(Weathered(mesh, palette.mosaic), {1, 0.22f, 1}, {reach, 1.9f, 0}, 0.05f);
    });
    for (int stone = 0; stone < stones; ++stone) {
        // The stones share the half circle equally: the first stands at -77.1 degrees, the fourth
        // at 0 and the last at 77.1. The count must be odd for a keystone to sit at the crown.
        const float angle = 180 * (stone + 0.5f) / stones - 90;
        const bool isKey = stone == stones / 2;
        const Vec3 at = engine::Euler(0, 0, angle) * Vec3(0, reach - 0.05f, 0) + Vec3(0, 2.05f, 0);
        mesh.Paint(isKey ? paint::gold : palette.stone.Shaded(dice.Between(0.92f, 1.02f)));
        // The taper widens the outer end to about 1.07, which closes the joints: a seventh of the
        // half circle is 0.77 long at the inner radius of 1.72 and 1.07 at the outer one of 2.38.
        mesh.Box({Vec3(0.8f, 0.66f, 0.7f) * (isKey ? 1.15f : 1), 0.06f, {1.34f, 1}}, {at, {0, 0, angle}});
    }
    Creeper(mesh, palette, dice, {-reach - 0.3f, 0.3f, -0.4f});
}

void Blocks(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    Block(Weathered(mesh, palette.stone), {1.15f, 0.85f, 1.7f}, {-0.6f, 0, 0}, 0.09f, dice.Between(-6, 6));
    Block(Weathered(mesh, Shady(palette.stone, 0.1f)), {1.1f, 0.8f, 1.4f}, {0.62f, 0, -0.1f}, 0.09f,
          dice.Between(-8, 8));
    // Set at 0.83, between the tops of the two lower blocks at 0.85 and 0.8, so it looks carried
    // by both.
    Block(Weathered(mesh, palette.stone), {1.3f, 0.7f, 1}, {-0.1f, 0.83f, 0.15f}, 0.09f, dice.Between(-25, 25));
}

void Balustrade(MeshBuilder& mesh, const Palette& palette, Dice&) {
    Block(Weathered(mesh, palette.stone), {3.6f, 0.22f, 0.6f});
    Block(mesh, {3.6f, 0.2f, 0.5f}, {0, 0.85f, 0}, 0.05f);
    for (int post = -2; post <= 2; ++post) {
        // Posts run from 0.2 to 0.86 and so end inside the plinth and the rail, which hides their
        // open ends.
        mesh.Lathe({{{0.09f, 0.2f}, {0.19f, 0.42f}, {0.08f, 0.86f}}, 5}, {.at = {post * 0.54f, 0, 0}});
    }
    mesh.Mirrored([&] {
        Block(Weathered(mesh, palette.stone), {0.62f, 1.15f, 0.7f}, {1.7f, 0, 0}, 0.06f);
        mesh.Paint(palette.mosaic).Gloss(0.6f).Sphere(0.24f, {.at = {1.7f, 1.33f, 0}}, 7);
    });
}

void Planter(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    Weathered(mesh, palette.stone).Box({{2.7f, 0.65f, 1.1f}, 0.06f, {1.08f, 1.15f}}, {.at = {0, 0.32f, 0}});
    Block(mesh.Paint(palette.mosaic), {2.86f, 0.14f, 1.24f}, {0, 0.28f, 0});
    for (int lump = 0; lump < 4; ++lump) {
        const Vec3 at((lump - 1.5f) * 0.62f, 0.82f, 0);
        mesh.Paint(Shady(palette.leaf), Sunlit(palette.leaf)).Crease(0).Rock(0.56f, lump, {.at = at}, 0.12f);
        // Blossoms are lifted and moved towards -z, to show on the camera's side of the leaves.
        mesh.Paint(palette.blossom).Rock(0.15f, lump, {.at = at + Somewhere(dice, 0.3f) + Vec3(0, 0.42f, -0.1f)});
    }
}

void Bench(MeshBuilder& mesh, const Palette& palette, Dice&) {
    mesh.Mirrored([&] { Block(Weathered(mesh, Shady(palette.stone)), {0.35f, 0.5f, 0.7f}, {0.75f, 0, 0}); });
    Block(Weathered(mesh, palette.stone), {2.3f, 0.22f, 0.85f}, {0, 0.5f, 0}, 0.06f);
    // The cloth is deeper than the seat and reaches from below it to 0.04 above, so it wraps the
    // slab.
    Block(mesh.Paint(palette.cloth), {0.7f, 0.5f, 0.92f}, {0.3f, 0.26f, 0}, 0.04f);
}

void Obelisk(MeshBuilder& mesh, const Palette& palette, Dice&) {
    Block(Weathered(mesh, Shady(palette.stone, 0.15f)), {1.5f, 0.5f, 1.5f}, {}, 0.08f);
    Weathered(mesh, palette.stone).Box({{0.95f, 2.7f, 0.95f}, 0.05f, {0.62f, 0.62f}}, {.at = {0, 1.85f, 0}});
    // The turn of 45 degrees lines up the four sides of the cone with the faces of the shaft.
    mesh.Paint(paint::gold).Gloss(0.8f).Crease(0).Cone(0.45f, 0.55f, {{0, 3.2f, 0}, {0, 45, 0}}, 4);
    mesh.Paint(Sunlit(palette.flame, 0.4f)).Glow(1).Around(4, [&](int) {
        for (const float y : {1.1f, 1.75f, 2.4f}) {
            // The depth follows the leaning face of the shaft, whose half width falls from 0.475
            // at y 0.5 to 0.295 at y 3.2, or 0.067 for each unit of height. A change to the
            // shaft's size or taper needs new numbers here.
            mesh.Box({{0.24f, 0.24f, 0.05f}}, {{0, y, 0.51f - y * 0.067f}, {0, 0, 45}});
        }
    });
}

// The first column is the name that FindProp matches. The arch blocks two feet instead of a
// rectangle, which leaves the way through it open.
constexpr PropKind kinds[] = {
    {"Column", Column, 3.2f, Round(1.3f)},
    {"BrokenColumn", BrokenColumn, 2, Round(1.3f)},
    {"FallenColumn", FallenColumn, 1.1f, Square(3.8f, 1.1f)},
    {"Wall", Wall, 1.5f, Square(4, 0.9f)},
    {"FieldWall", FieldWall, 1.1f, Square(4.2f, 0.9f)},
    {"Arch", Arch, 4.4f, Feet(1, 1, 4.2f)},
    {"Blocks", Blocks, 1.5f, Square(2.3f, 1.7f)},
    {"Balustrade", Balustrade, 1.4f, Square(4, 0.7f)},
    {"Planter", Planter, 1.4f, Square(2.9f, 1.2f)},
    {"Bench", Bench, 0.7f, Square(2.3f, 0.85f)},
    {"Obelisk", Obelisk, 3.7f, Square(1.5f, 1.5f), Trait::Shines},
};

}  // namespace

// The table lives as long as the program, so pointers into it stay valid.
std::span<const PropKind> RuinProps() { return kinds; }

}  // namespace content::maps
