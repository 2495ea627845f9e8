/*
 * Builds the meshes of the walls, stands and buildings round an arena. The table at the end pairs
 * each builder with its name, height and base, and BorderProps hands it out; a prop is then built
 * by a call through the table with a palette and dice. The stands are bent into a fan as they are
 * made, while the other pieces stay straight. Stands and arcades carry a pier or pillar at one end
 * and leave the other to their neighbour. The dice are drawn in sequence, so an added draw changes
 * what follows it.
 */
#include "content/maps/props/Props.h"

// What closes an arena in, and the buildings beyond. Each has the arena on its -z side.
namespace content::maps {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr float bayWidth = 6.1f;  // of the stands and the gate, at the front
constexpr float parapetHeight = 1.5f;
constexpr float stepDepth = 1.25f;
constexpr float stepRise = 0.62f;
constexpr int steps = 5;
// Bays widen toward the back, so that they close a ring of about this radius.
constexpr float ringRadius = 40;

// Leaves the front at z = 0 as it is and stretches x with depth: at z = 8 the factor is 1.2, so a
// bay 6.1 wide becomes 7.32.
Vec3 Fanned(Vec3 point) { return {point.x * (1 + point.z / ringRadius), point.y, point.z}; }

void Spectator(MeshBuilder& mesh, Dice& dice, Vec3 at) {
    constexpr std::array shirts{0xE8453Cu, 0xFFC53Du, 0x3F8FE0u, 0xFFF3DAu, 0x4CC552u, 0xF08A3Cu, 0xB06AE0u};
    constexpr std::array skins{0xF6C29Au, 0xE0A070u, 0xA86A44u};
    constexpr std::array hairs{0x4A3028u, 0x8A4A26u, 0xE8B84Au, 0x33283Cu};
    const auto pick = [&](const auto& colors) {
        // Needs a fraction below 1: 0.5 with seven colours gives index 3.
        return Color::Hex(colors[static_cast<std::size_t>(dice.Fraction() * colors.size())]);
    };
    const Color skin = pick(skins);
    const float height = dice.Between(0.45f, 0.65f);
    // A toy's chunky body with bevelled shoulders, and a round head under a cap of hair, each of few faces: there are
    // hundreds of them.
    mesh.Paint(pick(shirts))
        .Crease(50)
        .Lathe({{{0.32f, 0}, {0.29f, height * 0.75f}, {0.12f, height + 0.05f}}, 7}, {.at = at});
    // The head's profile starts 0.2 below this centre, at height - 0.04, and so sinks into the
    // body, which ends at height + 0.05.
    const Vec3 head = at + Vec3(0, height + 0.16f, 0);
    mesh.Paint(skin).Sway(0.25f).Lathe({{{0.1f, -0.2f}, {0.27f, -0.07f}, {0.25f, 0.1f}}, 8}, {head, {30, 0, 0}});
    mesh.Paint(pick(hairs)).Sway(0.25f).Lathe({{{0.29f, 0.04f}, {0.22f, 0.21f}, {0, 0.29f}}, 8}, {head, {30, 0, 0}});
    if (dice.Fraction() > 0.4f) return;
    // Cheering, with both fists up.
    mesh.Paint(skin).Sway(1);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 shoulder = head + Vec3(side * 0.24f, -0.28f, 0);
        const Vec3 wrist = head + Vec3(side * 0.46f, 0.32f, 0);
        const Vec3 along = engine::Normalized(wrist - shoulder);
        // One sweep makes arm and fist: the radius shrinks toward the wrist, swells to 0.1 and
        // closes at 0.
        mesh.Sweep(
            {.path = {{shoulder, 0.075f}, {wrist, 0.06f}, {wrist + along * 0.05f, 0.1f}, {wrist + along * 0.16f, 0}},
             .sides = 4});
    }
}

void Pier(MeshBuilder& mesh, const Palette& palette, Vec3 at, float height) {
    Block(Weathered(mesh, palette.stone), {0.9f, height, 1}, at);
    Block(mesh, {1.15f, 0.22f, 1.25f}, at + Vec3(0, height, 0), 0.06f);
}

// For the side nearest the camera, where the arcade would hide whoever stands by the wall.
void OpenStands(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    mesh.Deformed(Fanned, [&] {
        Block(Weathered(mesh, palette.mosaic), {bayWidth, parapetHeight - 0.2f, 0.6f}, {0, 0, 0.4f});
        Block(Weathered(mesh, Shady(palette.stone, 0.15f)), {bayWidth, 0.35f, 0.8f}, {0, 0, 0.4f});
        Block(Weathered(mesh, palette.stone), {bayWidth, 0.2f, 0.85f}, {0, parapetHeight - 0.2f, 0.4f});
        // At the +x end only; the next bay's pier stands at the other.
        Pier(mesh, palette, {bayWidth / 2, 0, 0.45f}, parapetHeight + 0.15f);
        Pennant(mesh, paint::cream, {0, parapetHeight, -0.05f}, 1.1f, 1.2f);
        for (int step = 0; step < steps; ++step) {
            // Step 2 has its seat at y = 2.24 and z = 3.825. The block under it is as tall as the
            // seat is high, so it reaches down to the ground.
            const Vec3 seat(0, 1 + step * stepRise, 0.7f + (step + 0.5f) * stepDepth);
            Block(Weathered(mesh, Shady(palette.stone, step % 2 == 0 ? 0.05f : 0.14f)), {bayWidth, seat.y, stepDepth},
                  engine::Flat(seat));
            // A strip of cloth centred on the seam between two bays, 0.45 into each. It covers the
            // riser and stands 0.03 out from the stone above and in front, so that their surfaces
            // do not coincide.
            Block(mesh.Paint(palette.cloth), {0.9f, stepRise + 0.03f, stepDepth},
                  seat + Vec3(bayWidth / 2, -stepRise, -0.03f));
            // The outermost place is at most 2 * 0.98 + 0.15 = 2.11 from the middle, clear of the
            // cloth that begins at 2.6.
            for (int place = -2; place <= 2; ++place) {
                if (dice.Fraction() < 0.6f)
                    Spectator(mesh, dice, seat + Vec3(place * 0.98f + dice.Between(-0.15f, 0.15f), 0, 0.1f));
            }
        }
    });
}

void Stands(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    // With 5 steps the back is at 0.7 + 5 * 1.25 = 6.95 and the top at 1 + 5 * 0.62 = 4.1, so
    // wall, arches and roof follow when the steps change.
    constexpr float back = 0.7f + steps * stepDepth;
    constexpr float top = 1 + steps * stepRise;
    OpenStands(mesh, palette, dice);
    mesh.Deformed(Fanned, [&] {
        Block(Weathered(mesh, Shady(palette.stone, 0.1f)), {bayWidth, top, 1}, {0, 0, back + 0.5f});
        // Each arch is half a bay wide and set a quarter of a bay out, so the two fill the bay.
        mesh.Mirrored([&] {
            Archway(Weathered(mesh, palette.stone), {bayWidth / 2, 2.4f, 0.7f}, 1.9f, 1.95f,
                    {bayWidth / 4, top, back + 0.5f});
        });
        Block(Weathered(mesh, palette.roof), {bayWidth, 0.25f, 1.2f}, {0, top + 2.4f, back + 0.5f});
    });
}

// Takes the place of one bay of the stands.
void Gate(MeshBuilder& mesh, const Palette& palette, Dice&) {
    constexpr float height = 4.2f;
    Archway(Weathered(mesh, palette.stone), {bayWidth + 0.4f, height, 1.4f}, 3.2f, 3.5f, {0, 0, 0.75f});
    // Stands in front of the plaster, which begins at z = 1.4, so that what shows between the bars
    // is dark.
    Block(mesh.Paint(paint::dark), {3.6f, height - 0.2f, 0.3f}, {0, 0, 1.1f});
    Block(Weathered(mesh, palette.plaster), {bayWidth + 0.6f, height, 6.6f}, {0, 0, 4.7f});
    mesh.Paint(paint::bronze).Gloss(0.5f);
    for (int bar = -2; bar <= 2; ++bar) Block(mesh, {0.13f, 3.5f, 0.13f}, {bar * 0.58f, 0, 0.5f});
    for (const float y : {0.7f, 1.6f, 2.5f}) Block(mesh, {3.2f, 0.13f, 0.16f}, {0, y, 0.5f});
    mesh.Mirrored([&] { Pennant(mesh, palette.cloth, {2.35f, 3.8f, 0}, 1, 2.4f); });
    GableRoof(mesh, palette, {bayWidth + 0.6f, 1.3f, 8}, {0, height, 4});
}

void Arcade(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    // Wider than its base by 0.05, so that neighbours set 4 apart overlap.
    Archway(Weathered(mesh, palette.stone), {4.05f, 3.7f, 1.1f}, 2.7f, 3.1f, {0, 0, 0.6f});
    Block(Weathered(mesh, palette.mosaic), {4.05f, 0.85f, 0.6f}, {0, 0, 0.5f});
    Block(Weathered(mesh, palette.stone), {4.05f, 0.16f, 0.8f}, {0, 0.85f, 0.5f});
    Block(mesh, {4.05f, 0.3f, 1.5f}, {0, 3.7f, 0.6f}, 0.06f);
    Pillar(mesh, palette, {2, 0, 0.2f}, 0.34f, 3.7f);
    if (dice.Fraction() < 0.4f) return;
    const float x = dice.Between(-1, 1);
    mesh.Paint(Shady(palette.leaf), Sunlit(palette.leaf)).Crease(0);
    for (int lump = 0; lump < 4; ++lump) {
        // The lumps shrink from 0.7 to 0.31 as they drop from 4.1 to 3.02 and come forward to z =
        // -0.15, past the wall's face at 0.05.
        mesh.Rock(0.7f - 0.13f * lump, lump,
                  {.at = {x + dice.Between(-0.5f, 0.5f), 4.1f - 0.36f * lump, 0.3f - 0.15f * lump}});
    }
}

void Cliff(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    constexpr int strata = 3;
    float floor = 0;
    for (int stratum = 0; stratum < strata; ++stratum) {
        const float height = dice.Between(0.7f, 1.2f);
        const Color color = stratum % 2 == 0 ? palette.rock : engine::Mix(palette.rock, palette.stone, 0.4f);
        mesh.Paint(Shady(color, 0.3f), color).Crease(0).Mottle(0.04f);
        mesh.Cylinder({.radius = 2.7f - 0.36f * stratum, .height = height, .taper = 0.94f, .bevel = 0.14f, .sides = 6},
                      {Somewhere(dice, 0.25f) + Vec3(0, floor, 0), {0, dice.Between(0, 60), 0}});
        // Strata overlap by 0.1 to leave no gap. With heights of 1 the floors are 0, 0.9 and 1.8
        // and the top is at 2.8, the height given in the table.
        floor += height - 0.1f;
    }
}

void Temple(MeshBuilder& mesh, const Palette& palette, Dice&) {
    // Three steps of 0.3 end at this height; a change to the steps has to be made here too.
    constexpr float floor = 0.9f;
    constexpr float height = 3.6f;
    for (int step = 0; step < 3; ++step) {
        Block(Weathered(mesh, palette.stone), {13 - 0.9f * step, 0.3f, 11 - 1.3f * step}, {0, 0.3f * step, 0}, 0.05f);
    }
    Block(mesh.Paint(palette.cloth), {2.2f, 0.03f, 4}, {0, floor, -2.2f});
    Block(Weathered(mesh, palette.plaster), {7.6f, height, 5}, {0, floor, 1});
    // The wall's front is at 1 - 2.5 = -1.5, so half of this block's depth stands out and is seen.
    Block(mesh.Paint(Sunlit(palette.flame, 0.6f), palette.flame).Glow(1), {2, 2.7f, 0.2f}, {0, floor, -1.5f});
    mesh.Mirrored([&] {
        for (const Vec2& place : {Vec2(1.7f, -3.3f), Vec2(4.7f, -3.3f), Vec2(4.7f, 0), Vec2(4.7f, 3.3f)}) {
            Pillar(mesh, palette, {place.x, floor, place.y}, 0.48f, height);
        }
        Pennant(mesh, palette.cloth, {3.2f, floor + height, -3.5f}, 1.1f, 2.2f);
    });
    Block(Weathered(mesh, palette.mosaic), {10.8f, 0.5f, 8}, {0, floor + height, 0});
    GableRoof(mesh, palette, {10.8f, 1.9f, 8}, {0, floor + height + 0.5f, 0});
}

void Villa(MeshBuilder& mesh, const Palette& palette, Dice&) {
    const auto wing = [&](Vec3 size, Vec3 at) {
        Block(Weathered(mesh, palette.plaster), size, at);
        Block(Weathered(mesh, Shady(palette.stone)), {size.x + 0.15f, 0.6f, size.z + 0.15f}, at);
        GableRoof(mesh, palette, {size.x, size.x / 4.5f, size.z}, at + Vec3(0, size.y, 0));
        for (const float x : {-size.x / 4, size.x / 4}) {
            // Both boxes run right through the wing and show on its two faces. The dark one is
            // 0.04 longer, so it stands out 0.02 beyond the cloth at either end.
            Block(mesh.Paint(palette.cloth), {1, 0.95f, size.z + 0.08f}, at + Vec3(x, size.y - 1.45f, 0));
            Block(mesh.Paint(paint::dark), {0.5f, 0.95f, size.z + 0.12f}, at + Vec3(x, size.y - 1.45f, 0));
        }
    };
    wing({4.6f, 3.9f, 5}, {-1.8f, 0, 0});
    wing({3.8f, 2.4f, 4}, {2.4f, 0, 0.2f});
    Block(Weathered(mesh, palette.wood), {1.3f, 1.9f, 0.3f}, {-1.8f, 0, -2.5f}, 0.05f);
}

void Hedge(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    for (int lump = 0; lump < 3; ++lump) {
        const Vec3 at((lump - 1) * 1.35f, 0.5f, dice.Between(-0.1f, 0.1f));
        mesh.Paint(Shady(palette.leaf, 0.55f), Sunlit(palette.leaf, 0.08f)).Crease(0).Mottle(0.04f);
        mesh.Rock(0.95f, lump, {.at = at, .scale = {1.05f, dice.Between(0.8f, 1), 0.8f}}, 0.08f, 1);
        if (dice.Fraction() < 0.6f)
            mesh.Paint(palette.blossom).Rock(0.15f, lump, {.at = at + Vec3(0.2f, 0.68f, -0.35f)});
    }
}

// The 6.1 repeats bayWidth and has to change with it. The height decides how much ground
// HidesArena takes a scattered prop to cover.
constexpr PropKind kinds[] = {
    {"OpenStands", OpenStands, 5, Square(6.1f, 0.5f)},
    {"Stands", Stands, 6.7f, Square(6.1f, 0.5f)},
    {"Gate", Gate, 5.6f, Square(6.1f, 0.5f)},
    {"Arcade", Arcade, 4.2f, Square(4, 1.1f)},
    {"Cliff", Cliff, 2.8f, Round(4.8f)},
    {"Temple", Temple, 7, Square(13, 11)},
    {"Villa", Villa, 5, Square(8.6f, 5.2f)},
    {"Hedge", Hedge, 1.4f, Square(4.4f, 1.4f), Trait::Grows},
};

}  // namespace

std::span<const PropKind> BorderProps() { return kinds; }

}  // namespace content::maps
