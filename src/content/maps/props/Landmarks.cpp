/*
 * Builds the large props, from a statue on its plinth to a treadwheel crane, for callers that pick
 * a row from LandmarkProps and run its builder. Helmet and Sword are modelled once at a small size
 * around their own origin, and Statue, GiantHelmet and GiantSword place, turn and scale them, so a
 * change to either shows up in the statue as well as in the giant version. Debris rings the two
 * giants with rocks to cover the place where they enter the ground. Parts that meet are mostly
 * made to overlap a little, which hides the seams.
 */
#include "content/maps/props/Props.h"

// The things that players find their way by.
namespace content::maps {
namespace {

using engine::Vec3;

// Its crest runs from front to back, and its face is to -z.
void Helmet(MeshBuilder& mesh, engine::Color metal, engine::Color crest) {
    // The origin is in the middle of the head, with the bowl about 1 in radius and reaching from
    // -0.85 to 1. Callers choose their scale and height from these numbers.
    mesh.Paint(Shady(metal), Sunlit(metal, 0.15f)).Gloss(0.6f).Crease(50);
    mesh.Lathe({{{1.14f, -0.85f}, {0.96f, -0.5f}, {1, 0.15f}, {0.82f, 0.65f}, {0.45f, 0.93f}, {0, 1}}, 12});
    mesh.Torus(1, 0.1f, {.at = {0, 0.25f, 0}}, 12);
    // The eye opening is a dark arc of 100 degrees, turned by 180 to face -z. At 1.02 and more it
    // stands just outside the bowl, which would otherwise hide it.
    mesh.Paint(paint::dark)
        .Lathe({{{0.8f, -0.2f}, {1.02f, -0.2f}, {1.04f, 0.08f}, {0.8f, 0.08f}}, 4, 100}, {.turn = {0, 180, 0}});
    mesh.Box({{0.26f, 0.7f, 0.3f}}, {{0, -0.5f, -0.93f}, {12, 0, 0}});
    mesh.Paint(Shady(crest, 0.15f), Sunlit(crest, 0.1f)).Crease(0).Mottle(0.07f);
    // The turn lays the lathe's axis across the helmet, so the arc of 150 degrees runs from front
    // to back and the profile's heights become the crest's thickness. It starts at 0.9, inside the
    // bowl, to leave no gap.
    mesh.Lathe({{{0.9f, -0.12f}, {1.55f, -0.22f}, {1.55f, 0.22f}, {0.9f, 0.12f}}, 9, 150}, {.turn = {-78, 0, 90}});
}

void Sword(MeshBuilder& mesh, const engine::MeshPose& pose, engine::Color blade) {
    mesh.Group(pose, [&] {
        mesh.Paint(Shady(blade), blade).Gloss(0.7f).Crease(10);
        // The blade points up from the guard at the origin, and the grip and pommel hang below it.
        // A pose therefore places the guard, not the hand.
        mesh.Extrude({engine::Symmetric({{0, 0}, {0.16f, 0}, {0.19f, 1}, {0, 1.35f}}), 0.12f, 0.1f});
        mesh.Paint(paint::gold).Gloss(0.7f).Box({{0.66f, 0.13f, 0.2f}, 0.04f});
        mesh.Crease(60).Sphere(0.12f, {.at = {0, -0.47f, 0}}, 8);
        mesh.Paint(paint::terracotta.Shaded(0.7f))
            .Cylinder({.radius = 0.07f, .height = 0.4f, .sides = 6}, {.at = {0, -0.42f, 0}});
    });
}

void Statue(MeshBuilder& mesh, const Palette& palette, Dice&) {
    const engine::Color marble = Sunlit(palette.stone, 0.2f);
    Block(Weathered(mesh, Shady(palette.stone, 0.15f)), {2, 0.3f, 2}, {}, 0.07f);
    Block(Weathered(mesh, palette.mosaic), {1.5f, 0.6f, 1.5f}, {0, 0.3f, 0});
    Block(Weathered(mesh, palette.stone), {1.8f, 0.22f, 1.8f}, {0, 0.9f, 0}, 0.06f);
    // The plinth's blocks end at 0.3, 0.9 and 1.12, so the figure's feet sink 0.02 into the top
    // one.
    mesh.Group({.at = {0, 1.1f, 0}}, [&] {
        Weathered(mesh, marble).Crease(60);
        mesh.Loft(
            {{{0.5f, {0.95f, 0.7f}}, {0.9f, {0.66f, 0.5f}}, {1.35f, {1, 0.62f}}, {1.55f, {0.5f, 0.4f}}}, 8, 0.3f});
        mesh.Mirrored([&] {
            mesh.Limb({0.2f, 0.6f, 0}, 0.18f, {0.3f, 0.15f, 0}, 0.14f, 6);
            Block(mesh, {0.32f, 0.2f, 0.5f}, {0.3f, 0, -0.08f}, 0.06f);
        });
        mesh.Limb({0.5f, 1.35f, 0}, 0.21f, {0.85f, 1.55f, -0.2f}, 0.15f, 6);
        mesh.Limb({-0.5f, 1.35f, 0}, 0.21f, {-0.6f, 0.95f, -0.25f}, 0.15f, 6);
        mesh.Paint(paint::gold).Gloss(0.7f).Dome(0.55f, {{-0.6f, 0.9f, -0.38f}, {-90, 20, 0}, {1, 0.35f, 1}}, 10);
        // The guard is 0.17 above the hand at 1.55, which puts the hand halfway along the scaled
        // grip. Moving the right arm means moving the sword too.
        Sword(mesh, {{0.9f, 1.72f, -0.22f}, {0, 0, -12}, Vec3(0.8f)}, marble);
        mesh.Group({.at = {0, 1.85f, 0}, .scale = Vec3(0.4f)}, [&] { Helmet(mesh, marble, paint::gold); });
    });
}

void Debris(MeshBuilder& mesh, const Palette& palette, Dice& dice, float radius) {
    Weathered(mesh, palette.rock).Crease(0).Around(7, [&](int stone) {
        // The stone's number is its seed, so the seven shapes are the same in every ring, and the
        // dice change only their size and distance.
        mesh.Rock(dice.Between(0.3f, 0.55f), stone, {.at = {0, 0.1f, radius * dice.Between(0.85f, 1.05f)}});
    });
}

void GiantHelmet(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    // The lower rim would be at 0.95 - 0.85 * 1.45 = -0.28, below the ground. The tilt raises one
    // side of it, and the debris at 1.6 lies close to the rim's radius of 1.65.
    mesh.Group({{0, 0.95f, 0}, {20, 0, 16}, Vec3(1.45f)},
               [&] { Helmet(mesh, paint::gold.Shaded(0.95f), palette.cloth); });
    Debris(mesh, palette, dice, 1.6f);
}

void GiantSword(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    // Turned by 168 degrees, the sword points down. The blade is 1.35 * 2.7 = 3.6 long, so its tip
    // ends about 0.67 below the ground, under the rock at the centre.
    Sword(mesh, {{0.5f, 2.9f, 0}, {0, 0, 168}, Vec3(2.7f)}, paint::steel);
    Weathered(mesh, palette.rock).Crease(0).Rock(0.9f, 1, {.scale = {1, 0.7f, 1}}, 0.15f, 1);
    Debris(mesh, palette, dice, 0.8f);
}

void Fountain(MeshBuilder& mesh, const Palette& palette, Dice&) {
    const engine::Color spray = engine::Mix(palette.water, engine::Color{}, 0.7f);
    Weathered(mesh, palette.stone).Crease(25);
    mesh.Lathe({{{1.95f, 0}, {1.8f, 0.45f}, {1.95f, 0.55f}, {1.9f, 0.72f}, {1.55f, 0.72f}, {1.5f, 0.4f}}, 12});
    mesh.Lathe({{{0.45f, 0.4f}, {0.22f, 1.1f}, {0.85f, 1.5f}, {0.85f, 1.62f}, {0.7f, 1.62f}, {0.68f, 1.5f}}, 10});
    mesh.Paint(palette.mosaic).Lathe({{{1.93f, 0.15f}, {1.85f, 0.4f}}, 12});
    // The water reaches 1.6, into the basin's wall at about 1.52, and starts at 0.3, inside the
    // pedestal, so neither edge can be seen.
    mesh.Paint(spray, palette.water).Glow(0.5f).Ring(0.3f, 1.6f, {.at = {0, 0.55f, 0}}, 360, 12);
    mesh.Ring(0, 0.75f, {.at = {0, 1.57f, 0}}, 360, 10);
    mesh.Paint(spray).Glow(0.7f).Sway(0.25f).Crease(80);
    mesh.Lathe({{{0.1f, 1.55f}, {0.13f, 2.05f}, {0.26f, 2.25f}, {0, 2.42f}}, 6});
    // Sway is put back to 0 after the jet, or the falling streams would move away from their
    // ripples, which lie 0.02 above the water.
    mesh.Sway(0).Around(5, [&](int) {
        mesh.Sweep({{{{0, 1.62f, 0.7f}, 0.07f}, {{0, 1.45f, 1.02f}, 0.08f}, {{0, 0.55f, 1.2f}, 0.06f}}, 4, 1});
        mesh.Ring(0, 0.24f, {.at = {0, 0.57f, 1.2f}}, 360, 6);
    });
}

void Well(MeshBuilder& mesh, const Palette& palette, Dice&) {
    // An even number of stones keeps high and low ones alternating where the ring closes.
    Weathered(mesh, palette.stone).Around(8, [&](int stone) {
        Block(mesh, {0.72f, stone % 2 == 0 ? 0.8f : 0.74f, 0.4f}, {0, 0, 0.8f}, 0.07f);
    });
    mesh.Paint(Shady(palette.water, 0.4f)).Ring(0, 0.7f, {.at = {0, 0.5f, 0}}, 360, 8);
    Weathered(mesh, palette.wood);
    Beam(mesh, {-1, 1.5f, 0}, {1, 1.5f, 0}, 0.16f);
    mesh.Mirrored([&] { Beam(mesh, {0.85f, 0.7f, 0}, {0.85f, 2.2f, 0}, 0.18f); });
    mesh.Cylinder({.radius = 0.17f, .height = 0.3f, .taper = 1.3f, .sides = 6}, {.at = {0, 1.05f, 0}});
    Weathered(mesh, palette.roof).Crease(0).Mottle(0.05f).Cone(1.25f, 0.7f, {.at = {0, 2.15f, 0}}, 8);
}

// A great dish of fire on steps.
void Altar(MeshBuilder& mesh, const Palette& palette, Dice&) {
    Weathered(mesh, palette.stone).Crease(0).Cylinder({.radius = 1.75f, .height = 0.3f, .bevel = 0.06f, .sides = 8});
    // This step also starts from the ground, so its 0.62 includes the 0.3 of the step below.
    Weathered(mesh, palette.mosaic).Cylinder({.radius = 1.3f, .height = 0.62f, .bevel = 0.06f, .sides = 8});
    Weathered(mesh, paint::gold)
        .Gloss(0.7f)
        .Lathe({{{0.6f, 0.6f}, {0.35f, 0.85f}, {1.05f, 1.25f}, {1.12f, 1.45f}, {0.92f, 1.42f}}, 10});
    mesh.Paint(Sunlit(palette.flame), Shady(palette.flame, 0.6f)).Glow(1).Ring(0, 0.95f, {.at = {0, 1.4f, 0}}, 360, 10);
    Flame(mesh, palette, {0, 1.35f, 0}, 1.35f);
}

void Crane(MeshBuilder& mesh, const Palette& palette, Dice&) {
    // Legs, ropes, pulley and load are placed from this point, so moving it keeps them joined.
    const Vec3 head(1.9f, 4.2f, 0);
    Block(Weathered(mesh, Shady(palette.wood)), {2.4f, 0.3f, 2}, {}, 0.05f);
    Weathered(mesh, palette.wood);
    for (const float z : {-0.8f, 0.8f}) {
        Beam(mesh, {0.7f, 0.2f, z}, head, 0.24f);
        mesh.Group({{-0.2f, 1.3f, z * 0.55f}, {90, 0, 0}}, [&] {
            mesh.Lathe({{{0.82f, -0.08f}, {1, -0.08f}, {1, 0.08f}, {0.82f, 0.08f}, {0.82f, -0.08f}}, 10});
            // Three beams across the full wheel make six spokes.
            mesh.Around(3, [&](int) { Beam(mesh, {-0.85f, 0, 0}, {0.85f, 0, 0}, 0.12f); });
        });
    }
    mesh.Paint(paint::straw);
    Beam(mesh, {-1.1f, 0.3f, 0}, head, 0.06f);
    Beam(mesh, head - Vec3(0, 1.3f, 0), head, 0.06f);
    mesh.Paint(palette.cloth).Box({Vec3(0.45f), 0.08f}, {.at = head});
    // The load spans 2.3 to 2.95, and the rope ends inside it at 2.9.
    Block(Weathered(mesh, palette.stone), {1, 0.65f, 0.8f}, head - Vec3(0, 1.9f, 0), 0.07f, 25);
}

// Fountain shows how the footprint is measured: its basin has a radius of 1.95 and its row has
// Round(3.9), the full width.
constexpr PropKind kinds[] = {
    {"Statue", Statue, 3.8f, Square(2, 2)},
    {"GiantHelmet", GiantHelmet, 3.1f, Round(3.8f)},
    {"GiantSword", GiantSword, 4.3f, Round(2.2f)},
    {"Fountain", Fountain, 2.4f, Round(3.9f)},
    {"Well", Well, 2.8f, Round(2.1f)},
    {"Altar", Altar, 2.9f, Round(3.3f), Trait::Shines},
    {"Crane", Crane, 4.3f, Square(2.4f, 2)},
};

}  // namespace

std::span<const PropKind> LandmarkProps() { return kinds; }

}  // namespace content::maps
