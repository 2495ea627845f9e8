/*
 * Builds trees, bushes, rocks and crystals, mostly from irregular lumps and tapering sweeps that
 * the dice vary. Foliage supplies the leafy lumps of RoundTree and Bush, RoundTree is the shared
 * body of Olive and Blossom, and Fronds makes both the crown of Palm and the whole of Fern. Trunks
 * and rocks often begin below y = 0, which keeps their lower edges out of sight. NatureProps hands
 * out the table that ties these builders to their names, sizes and traits.
 */
#include "content/maps/props/Props.h"

// Trees, bushes and rocks.
namespace content::maps {
namespace {

using engine::Color;
using engine::Vec3;

void Foliage(MeshBuilder& mesh, Color color, Dice& dice, Vec3 at, float radius) {
    mesh.Paint(Shady(color, 0.45f), Sunlit(color, 0.2f)).Crease(0).Mottle(0.035f);
    // Lumps with a radius over 0.7 pass 1 as Rock's last argument and smaller ones pass 0. The
    // crown of RoundTree, from 0.72 up, gets 1, while the side lumps of Bush at 0.55 and 0.5 get
    // 0.
    mesh.Rock(radius, static_cast<int>(dice.Between(0, 99)), {.at = at, .scale = {1, 0.8f, 1}}, 0.1f,
              radius > 0.7f ? 1 : 0);
}

void RoundTree(MeshBuilder& mesh, const Palette& palette, Dice& dice, Color color) {
    const Vec3 fork = Somewhere(dice, 0.3f) + Vec3(0, 1.3f, 0);
    Weathered(mesh, Shady(palette.wood, 0.15f)).Crease(0);
    // The trunk bends through the random fork but ends at a fixed 2.6, inside the crown, whose
    // underside is near 2.95 - 1.1 * 0.8 = 2.07. The bend therefore can't part the two.
    mesh.Sweep({{{{0, -0.1f, 0}, 0.48f}, {{0.05f, 0.4f, 0}, 0.27f}, {fork, 0.22f}, {{0, 2.6f, 0}, 0.14f}}, 5});
    Foliage(mesh, color, dice, {0, 2.95f, 0}, 1.1f);
    mesh.Around(3, [&](int) {
        Foliage(mesh, Shady(color, dice.Between(0, 0.15f)), dice, {0.85f, dice.Between(2.1f, 2.5f), 0},
                dice.Between(0.72f, 0.88f));
    });
}

void Olive(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    RoundTree(mesh, palette, dice, Sunlit(palette.leaf, dice.Between(0, 0.2f)));
}

void Blossom(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    RoundTree(mesh, palette, dice, palette.blossom);
    mesh.Paint(palette.blossom);
    for (int petal = 0; petal < 12; ++petal)
        mesh.Ring(0, 0.13f, {.at = Somewhere(dice, 2.3f) + Vec3(0, 0.04f, 0)}, 360, 4);
}

void Cypress(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    const float height = dice.Between(3.5f, 4.2f);
    mesh.Paint(palette.wood).Lathe({{{0.24f, 0}, {0.15f, 0.6f}}, 5});
    mesh.Paint(Shady(palette.leaf, 0.65f), Shady(palette.leaf, 0.05f)).Crease(0).Mottle(0.06f);
    // Only the upper two points follow the height. At the smallest, 3.5, the upper one of the
    // sides is at 2.45, still above the fixed 1.6, so the profile keeps rising.
    mesh.Lathe({{{0.2f, 0.4f}, {0.68f, 0.9f}, {0.72f, 1.6f}, {0.46f, height * 0.7f}, {0, height}}, 7});
}

void Pine(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    mesh.Paint(Shady(palette.wood)).Lathe({{{0.32f, 0}, {0.2f, 1}}, 5});
    for (int tier = 0; tier < 4; ++tier) {
        // Tiers get lighter towards the top, from 0.36 down to 0.03. A fifth tier would take the
        // shade below 0.
        const Color color = Shady(palette.leaf, 0.36f - 0.11f * tier);
        mesh.Paint(color, Shady(color, 0.35f)).Crease(0).Mottle(0.05f);
        // Cones are 1.4 high but start 0.7 apart, so each covers half of the one below, and the
        // last ends at 2.8 + 1.4 = 4.2.
        mesh.Cone(1.4f - 0.28f * tier, 1.4f,
                  {{0, 0.7f + 0.7f * tier, 0}, {dice.Between(-5, 5), dice.Between(0, 60), 0}}, 7);
    }
}

// Folded along its rib, and drooping.
void Frond(MeshBuilder& mesh, float length, float lift) {
    // With a length of 1 and a lift of 0.42, the rib rises to 0.42 halfway along and comes back to
    // 0 at the tip, while the edges hang 0.1 below the rib.
    const Vec3 knee(0, lift, length * 0.5f);
    const Vec3 tip(0, lift - length * 0.42f, length);
    const Vec3 edge(length * 0.2f, lift - length * 0.1f, length * 0.5f);
    const Vec3 otherEdge = edge * Vec3(-1, 1, 1);
    mesh.TwoSided([&] {
        // Points 0, 1 and 2 are the rib. The mirrored half lists its corners in the opposite order
        // so that both halves face up, and TwoSided makes the frond visible from below.
        mesh.Add(engine::Geometry{{Vec3(0), knee, tip, edge, otherEdge}, {{0, 1, 3}, {1, 2, 3}, {0, 4, 1}, {1, 4, 2}}});
    });
}

void Fronds(MeshBuilder& mesh, const Palette& palette, Dice& dice, Vec3 at, int count, float length) {
    mesh.Group({.at = at}, [&] {
        mesh.Crease(0).Around(count, [&](int frond) {
            const bool isUpper = frond % 2 == 0;
            const Color color = isUpper ? Sunlit(palette.leaf, 0.15f) : Shady(palette.leaf, 0.15f);
            mesh.Paint(Shady(color, 0.15f), color).Sway(0.3f);
            // Even fronds are shorter, lighter and raised higher than odd ones, which gives the
            // crown two layers. For Palm's length of 1.9 the lifts are about 0.8 and 0.32, and the
            // random factor changes the length but not the lift.
            Frond(mesh, length * (isUpper ? 0.85f : 1) * dice.Between(0.9f, 1.1f), length * (isUpper ? 0.42f : 0.17f));
        });
    });
}

void Palm(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    constexpr int joints = 6;
    const float height = dice.Between(3, 3.7f);
    const float lean = dice.Between(0.3f, 0.8f);
    for (int joint = 0; joint < joints; ++joint) {
        // The cast keeps the division from being done in whole numbers, which would give 0 for
        // every joint.
        const float share = static_cast<float>(joint) / joints;
        mesh.Paint(Shady(palette.wood, 0.15f), Sunlit(palette.wood, 0.3f)).Crease(0);
        // The offset grows with the square of the share, so the trunk curves: with a lean of 0.8
        // it is at 0.2 halfway up and reaches the full 0.8 where the fronds are attached. The
        // extra 0.05 of height closes the gaps between tilted joints.
        mesh.Cylinder({.radius = 0.27f - 0.1f * share, .height = height / joints + 0.05f, .taper = 1.3f, .sides = 6},
                      {{lean * share * share, height * share, 0}, {0, 0, -25 * lean * share}});
    }
    Fronds(mesh, palette, dice, {lean, height, 0}, 11, 1.9f);
}

void Fern(MeshBuilder& mesh, const Palette& palette, Dice& dice) { Fronds(mesh, palette, dice, {0, 0.2f, 0}, 6, 0.7f); }

void DeadTree(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    Weathered(mesh, Shady(palette.wood, 0.55f)).Crease(0);
    mesh.Sweep(
        {{{{0, -0.1f, 0}, 0.5f}, {{0.05f, 0.5f, 0}, 0.28f}, {{-0.15f, 1.7f, 0}, 0.2f}, {{0.2f, 3.1f, 0}, 0}}, 5});
    mesh.Around(3, [&](int branch) {
        const float y = 1 + 0.4f * branch;
        const Vec3 elbow(dice.Between(0.7f, 1), y + 0.4f, 0.1f);
        // Branches start on the axis at heights 1, 1.4 and 1.8, so their thick ends are hidden in
        // the trunk, and they narrow to a radius of 0.
        mesh.Sweep({{{{0, y, 0}, 0.16f}, {elbow, 0.1f}, {elbow + Vec3(0.15f, 0.85f, 0), 0}}, 4});
    });
}

void Bush(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    Foliage(mesh, palette.leaf, dice, {0, 0.5f, 0.1f}, 0.85f);
    Foliage(mesh, Sunlit(palette.leaf, 0.1f), dice, {-0.65f, 0.3f, -0.3f}, 0.55f);
    Foliage(mesh, Shady(palette.leaf, 0.1f), dice, {0.7f, 0.28f, -0.2f}, 0.5f);
    if (dice.Fraction() < 0.4f) return;
    mesh.Paint(palette.blossom).Around(4, [&](int bloom) {
        // Blooms sit at 1.02 because the surface of the main lump is near that height 0.5 from its
        // centre.
        mesh.Rock(0.13f, bloom, {.at = {dice.Between(0.4f, 0.6f), 1.02f, 0}});
    });
}

void Boulder(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    const int seed = static_cast<int>(dice.Between(0, 99));
    mesh.Paint(Shady(palette.rock, 0.45f), Sunlit(palette.rock, 0.15f)).Crease(0).Mottle(0.03f);
    mesh.Rock(1.15f, seed, {.at = {0, 0.45f, 0.05f}, .scale = {1, dice.Between(0.8f, 1.1f), 0.9f}}, 0.2f);
    // The neighbouring seeds give the two smaller rocks shapes of their own while one draw still
    // decides the whole group.
    mesh.Rock(0.6f, seed + 1, {.at = {0.75f, 0.2f, -0.5f}}).Rock(0.36f, seed + 2, {.at = {-0.85f, 0.12f, -0.55f}});
}

void Crystals(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    const engine::LatheShape shard{{{0.2f, 0}, {0.32f, 1.1f}, {0, 1.6f}}, 5};
    Weathered(mesh, Shady(palette.rock)).Crease(0).Around(4, [&](int stone) {
        mesh.Rock(0.5f, stone, {.at = {0.45f, 0.08f, 0}});
    });
    // Multiplying the flame colour by itself deepens it wherever a channel is below 1.
    mesh.Paint(palette.flame * palette.flame, Sunlit(palette.flame, 0.45f)).Glow(0.6f).Mottle(0.12f);
    mesh.Lathe(shard, {.turn = {0, 0, 6}, .scale = Vec3(1.15f)});
    mesh.Around(4, [&](int) {
        // Smaller shards lean outwards around the upright one, with their feet among the rocks.
        mesh.Lathe(shard, {{0, 0.1f, 0.3f}, {dice.Between(22, 42), 20, 0}, Vec3(dice.Between(0.5f, 0.8f))});
    });
}

// Trait::Grows goes to the leafy trees and Bush, but not to Fern or DeadTree. Fern also leaves its
// footprint at the default.
constexpr PropKind kinds[] = {
    {"Olive", Olive, 3.8f, Round(0.9f), Trait::Grows},
    {"Blossom", Blossom, 3.8f, Round(0.9f), Trait::Grows},
    {"Cypress", Cypress, 4, Round(1.2f), Trait::Grows},
    {"Pine", Pine, 4.2f, Round(1.8f), Trait::Grows},
    {"Palm", Palm, 4.2f, Round(0.7f), Trait::Grows},
    {"Fern", Fern, 0.6f},
    {"DeadTree", DeadTree, 3.1f, Round(0.8f)},
    {"Bush", Bush, 1.2f, Round(1.8f), Trait::Grows},
    {"Boulder", Boulder, 1.6f, Round(2.1f)},
    {"Crystals", Crystals, 1.8f, Round(1.6f), Trait::Shines},
};

}  // namespace

// The table lives as long as the program, so the span can be kept.
std::span<const PropKind> NatureProps() { return kinds; }

}  // namespace content::maps
