/*
 * Builds the small ground cover, such as grass, stones and cracks, as a few cheap shapes repeated
 * around a centre. Plants go through Sprigs for their blades, loose stones through Stones and
 * cracks through Fissure, while the builders named in the table add the colours, sizes and extras.
 * The dice vary the copies within a prop as well as one prop from another. Flat pieces lie at
 * slightly different heights, and that order has to be kept or overlapping ones would flicker.
 */
#include "content/maps/props/Props.h"

// Small things underfoot, strewn by the hundred: each has to make do with a few dozen triangles.
namespace content::maps {
namespace {

using engine::Color;
using engine::Vec3;

void Sprigs(MeshBuilder& mesh, Color color, Dice& dice, int blades, float height) {
    mesh.Paint(Shady(color, 0.2f), Sunlit(color, 0.3f)).Sway(0.25f).Crease(180).Around(blades, [&](int) {
        // Blades end at 0.6 to 1.1 times the height asked for, so Reeds with 0.95 gets tips
        // between 0.57 and about 1.05.
        Blade(mesh, {0, 0, 0.07f}, {0.05f, height * dice.Between(0.6f, 1.1f), dice.Between(0.15f, 0.32f)}, 0.16f);
    });
}

void Tuft(MeshBuilder& mesh, const Palette& palette, Dice& dice) { Sprigs(mesh, palette.turf, dice, 4, 0.42f); }

void Flowers(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    // Drawn once before the loop, so the three heads of a plant share a colour.
    const Color color = dice.Fraction() < 0.5f ? palette.blossom : paint::cream;
    Sprigs(mesh, palette.leaf, dice, 3, 0.3f);
    mesh.Around(3, [&](int) {
        const engine::MeshPose head{{0, dice.Between(0.14f, 0.3f), dice.Between(0.2f, 0.45f)}, {12, 0, 0}};
        mesh.Paint(color).Glow(0.3f).Ring(0, 0.13f, head, 360, 5);
        // The gold centre is raised by 0.02 to stay in front of the petals.
        mesh.Paint(paint::gold).Ring(0, 0.06f, {head.at + Vec3(0, 0.02f, 0), head.turn}, 360, 3);
    });
}

void Reeds(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    Sprigs(mesh, palette.leaf, dice, 5, 0.95f);
    mesh.Paint(Shady(palette.wood)).Sway(0.25f).Around(2, [&](int) {
        mesh.Lathe({{{0.02f, 0}, {0.02f, 0.75f}, {0.08f, 0.82f}, {0.06f, 1.1f}, {0, 1.15f}}, 3},
                   {.turn = {dice.Between(5, 14), 0, 0}});
    });
}

void Lilies(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    constexpr float level = 0.24f;
    // An arc of 315 degrees leaves the pad's notch open. Pads and flower are built at the same
    // level above the prop's origin, so the origin belongs below the water's surface.
    mesh.Paint(Sunlit(palette.leaf, 0.35f), palette.leaf).Ring(0, 0.4f, {.at = {0, level, 0}}, 315, 8);
    mesh.Ring(0, 0.24f, {{0.6f, level, 0.2f}, {0, 140, 0}}, 310, 6);
    // About two in five are left without a flower.
    if (dice.Fraction() < 0.4f) return;
    mesh.Paint(palette.blossom, paint::cream).Glow(0.4f).Around(5, [&](int) {
        Blade(mesh, {0, level, 0}, {0, level + 0.2f, 0.2f}, 0.18f);
    });
}

void Mushrooms(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    mesh.Around(2, [&](int) {
        // Stem and cap share the pose, so the random scale can't part them: the cap starts at 0.22
        // and the stem ends at 0.25.
        const engine::MeshPose pose{{0, 0, 0.2f}, {10, 0, 0}, Vec3(dice.Between(0.6f, 1.2f))};
        mesh.Paint(paint::cream).Lathe({{{0.08f, 0}, {0.05f, 0.25f}}, 4}, pose);
        mesh.Paint(palette.water, Sunlit(palette.water, 0.6f))
            .Glow(1)
            .Lathe({{{0.21f, 0.22f}, {0.14f, 0.35f}, {0, 0.39f}}, 6}, pose);
    });
}

void Stones(MeshBuilder& mesh, Color color, Dice& dice, float size) {
    mesh.Paint(Shady(color, 0.15f), Sunlit(color, 0.1f)).Crease(0).Around(2, [&](int stone) {
        // The second stone is 0.6 times the first, so Pebbles gets radii of 0.18 and about 0.11.
        // Their profile has no underside, which sinking them by 0.02 helps to hide.
        const float radius = size * (1 - 0.4f * stone);
        mesh.Lathe({{{radius, 0}, {radius * 0.6f, radius * 0.65f}, {0, radius * 0.65f}}, 5},
                   {{0, -0.02f, size * dice.Between(0.8f, 1.8f)}, {dice.Between(-12, 12), 0, 0}, {1.25f, 1, 1}});
    });
}

void Pebbles(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    Stones(mesh, engine::Mix(palette.rock, palette.ground, 0.35f), dice, 0.18f);
}

void Rubble(MeshBuilder& mesh, const Palette& palette, Dice& dice) { Stones(mesh, palette.stone, dice, 0.26f); }

void Flagstones(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    mesh.Around(3, [&](int slab) {
        const Color color = engine::Mix(palette.paving, palette.path, dice.Between(0.1f, 0.5f));
        // The slabs lie 0.002 apart in height, at 0.012, 0.014 and 0.016, so their tops don't
        // flicker where they overlap.
        const engine::MeshPose pose{
            {0, 0.012f + 0.002f * slab, dice.Between(0.55f, 0.8f)}, {0, dice.Between(0, 90), 0}, {1.2f, 1, 1}};
        const float radius = 0.45f - 0.1f * slab;
        mesh.Paint(Shady(color, 0.3f), color)
            .Crease(180)
            .Lathe({{{radius, 0}, {radius * 0.88f, 0.04f}, {0, 0.04f}}, 5}, pose);
    });
}

// Forked cracks in the ground.
void Fissure(MeshBuilder& mesh, Dice& dice, float width, float height) {
    mesh.Around(3, [&](int) {
        const Vec3 bend(dice.Between(-0.25f, 0.25f), height, dice.Between(0.4f, 0.6f));
        const Vec3 tip(dice.Between(-0.4f, 0.4f), height, dice.Between(0.9f, 1.4f));
        const Vec3 across(width / 2, 0, 0);
        const Vec3 root(0, height, 0);
        // An arm is a strip from the centre to the bend and a triangle that closes at the tip. The
        // corners are listed so that both face up, and reversing them would turn them to the
        // ground.
        mesh.Polygon({root - across, bend - across, bend + across, root + across})
            .Polygon({bend - across, tip, bend + across});
    });
}

void Cracks(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    Fissure(mesh.Paint(Shady(palette.patch, 0.22f)), dice, 0.09f, 0.012f);
}

void Embers(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    // The copy lets both passes draw the same numbers, so the glowing crack follows the dark one.
    // At widths of 0.12 and 0.3 it leaves a dark edge of 0.09 on either side, and it lies 0.012
    // higher to stay visible.
    Dice same = dice;
    Fissure(mesh.Paint(Shady(palette.patch, 0.6f)), same, 0.3f, 0.012f);
    Fissure(mesh.Paint(palette.flame).Glow(1), dice, 0.12f, 0.024f);
}

// Rows give only a name and a builder, and leave height, footprint and traits at their defaults.
constexpr PropKind kinds[] = {
    {"Tuft", Tuft},     {"Flowers", Flowers},     {"Reeds", Reeds},
    {"Lilies", Lilies}, {"Mushrooms", Mushrooms}, {"Pebbles", Pebbles},
    {"Rubble", Rubble}, {"Cracks", Cracks},       {"Flagstones", Flagstones},
    {"Embers", Embers},
};

}  // namespace

std::span<const PropKind> LitterProps() { return kinds; }

}  // namespace content::maps
