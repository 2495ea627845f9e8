/*
 * Builds the meshes of camp props such as crates, stalls and weapon racks out of lathed profiles,
 * blocks and beams. A caller gets the kinds table through CampProps, and a row leads to a builder
 * that takes the mesh to add to, the palette for its colours and the dice for its variations. The
 * builders share no state beyond those arguments, so the same look comes back only if the dice are
 * drawn in the same order. Props are built up from y = 0, and those with a front, such as Stall
 * and Speakers, turn it to -z.
 */
#include "content/maps/props/Props.h"

// What gladiators keep about them, old and new.
namespace content::maps {
namespace {

using engine::Color;
using engine::Vec3;

void Urns(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    const auto urn = [&](Vec3 at, float size, Color color) {
        mesh.Group({at, {0, dice.Between(0, 180), 0}, Vec3(size)}, [&] {
            Weathered(mesh, color).Gloss(0.35f).Crease(70);
            mesh.Lathe({{{0.2f, 0}, {0.42f, 0.38f}, {0.42f, 0.66f}, {0.2f, 0.92f}, {0.29f, 1.08f}, {0.2f, 1.08f}}, 8});
            // The band's radius of 0.43 is 0.01 more than the body's, and it stays between 0.38
            // and 0.66 where the body's side is straight, so the clay can't show through it.
            mesh.Paint(paint::cream).Lathe({{{0.43f, 0.46f}, {0.43f, 0.58f}}, 8});
            // A dark disc just below the lip closes the mouth. Its radius of 0.22 reaches past the
            // opening of 0.2 but stays inside the neck, which is about 0.28 wide at this height.
            mesh.Paint(paint::dark).Ring(0, 0.22f, {.at = {0, 1.06f, 0}}, 360, 6);
        });
    };
    urn({0.05f, 0, 0.3f}, 1.25f, paint::terracotta);
    urn({-0.5f, 0, -0.35f}, 0.8f, palette.mosaic);
    urn({0.5f, 0, -0.42f}, 0.65f, Sunlit(paint::terracotta));
}

void Crate(MeshBuilder& mesh, const Palette& palette, Vec3 at, float size, float yaw) {
    mesh.Group({at, {0, yaw, 0}, Vec3(size)}, [&] {
        // The core spans 0.04 to 0.96, so it lies behind the unit-sized frame of posts and rails.
        // Keeping the frame at unit size means that size is also the crate's height.
        Block(Weathered(mesh, palette.wood), Vec3(0.92f), {0, 0.04f, 0});
        Weathered(mesh, Sunlit(palette.wood, 0.3f)).Around(4, [&](int) {
            Block(mesh, {0.16f, 1, 0.16f}, {0.42f, 0, 0.42f});
            Block(mesh, {0.7f, 0.15f, 0.15f}, {0, 0.85f, 0.42f});
            Beam(mesh, {-0.38f, 0.08f, 0.43f}, {0.38f, 0.88f, 0.43f}, 0.13f);
        });
    });
}

void Crates(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    Crate(mesh, palette, {-0.5f, 0, 0}, 1.2f, dice.Between(-8, 8));
    Crate(mesh, palette, {0.68f, 0, -0.12f}, 0.85f, dice.Between(5, 25));
    // The third crate stands at y = 1.2, the size of the first one, so the two numbers have to
    // change together. Its yaw is drawn only when the crate is built, so the number of draws
    // differs from one stack to the next.
    if (dice.Fraction() < 0.6f) Crate(mesh, palette, {-0.45f, 1.2f, 0.05f}, 0.65f, dice.Between(15, 60));
}

void Barrels(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    mesh.Around(3, [&](int barrel) {
        // Around supplies the turn, and the offset of 0.56 moves the barrel away from the shared
        // centre. At the largest scale its belly is 0.48 * 1.08 = 0.52 wide, still less than the
        // offset.
        mesh.Group({.at = {0, 0, 0.56f}, .scale = Vec3(dice.Between(0.8f, 1.08f))}, [&] {
            Weathered(mesh, barrel == 0 ? palette.cloth : palette.wood).Crease(0).Mottle(0.06f);
            mesh.Lathe({{{0.38f, 0}, {0.48f, 0.35f}, {0.48f, 0.75f}, {0.39f, 1.1f}, {0.33f, 1.1f}}, 8});
            mesh.Paint(Sunlit(palette.wood, 0.35f)).Ring(0, 0.36f, {.at = {0, 1.06f, 0}}, 360, 8);
            mesh.Paint(paint::iron);
            // The hoops lie at 0.495, just outside the widest part of the staves at 0.48, or they
            // would sink into the wood.
            for (const float y : {0.3f, 0.7f}) mesh.Lathe({{{0.495f, y}, {0.495f, y + 0.1f}}, 8});
        });
    });
}

void Banner(MeshBuilder& mesh, const Palette& palette, Dice&) {
    Block(Weathered(mesh, palette.stone), {0.7f, 0.4f, 0.7f}, {}, 0.08f);
    Beam(mesh.Paint(palette.wood), {}, {0, 3.3f, 0}, 0.13f);
    Beam(mesh, {-0.62f, 3.05f, -0.08f}, {0.62f, 3.05f, -0.08f}, 0.11f);
    // The finial starts at 3.25, inside the pole that ends at 3.3, so no gap shows between them.
    mesh.Paint(paint::gold).Gloss(0.8f).Lathe({{{0, 3.25f}, {0.15f, 3.42f}, {0, 3.8f}}, 4});
    Pennant(mesh, palette.cloth, {0, 3.05f, -0.14f}, 1, 1.75f);
}

void Brazier(MeshBuilder& mesh, const Palette& palette, Dice&) {
    // Box is placed by its centre, unlike Block, so a height of 0.8 needs y = 0.4 to rest on the
    // ground. The bowl then starts at 0.78, slightly inside the stone.
    Weathered(mesh, palette.stone).Box({{0.95f, 0.8f, 0.95f}, 0.07f, {0.7f, 0.7f}}, {.at = {0, 0.4f, 0}});
    Weathered(mesh, paint::bronze).Gloss(0.6f).Lathe({{{0.2f, 0.78f}, {0.55f, 1}, {0.62f, 1.22f}, {0.5f, 1.2f}}, 8});
    mesh.Paint(Shady(palette.flame, 0.6f)).Glow(1).Ring(0, 0.52f, {.at = {0, 1.18f, 0}}, 360, 8);
    Flame(mesh, palette, {0, 1.15f, 0}, 0.8f);
}

void Lantern(MeshBuilder& mesh, const Palette& palette, Dice&) {
    Weathered(mesh, palette.stone)
        .Crease(0)
        .Lathe({{{0.48f, 0}, {0.44f, 0.22f}, {0.2f, 0.36f}, {0.16f, 1.1f}, {0.45f, 1.3f}, {0, 1.3f}}, 6});
    // The lamp's profile is open at both ends: the stone closes it below at 1.3 and the roof's
    // flat underside closes it above at 1.95. Six sides on the three parts keep their faces in
    // line.
    mesh.Paint(palette.flame, Sunlit(palette.flame, 0.8f)).Glow(1).Lathe({{{0.28f, 1.3f}, {0.38f, 1.95f}}, 6});
    Weathered(mesh, palette.roof).Lathe({{{0, 1.95f}, {0.46f, 1.95f}, {0.14f, 2.2f}, {0, 2.45f}}, 6});
}

void Shield(MeshBuilder& mesh, Color color, const engine::MeshPose& pose) {
    // The shield is modelled lying flat with its boss up, and the pose does the rest: WeaponRack
    // tips it by 68 degrees, while LostShield leaves it nearly flat on the ground.
    mesh.Group(pose, [&] {
        mesh.Paint(paint::gold)
            .Gloss(0.6f)
            .Lathe({{{0, 0}, {0.5f, 0}, {0.42f, 0.08f}}, 10})
            .Dome(0.14f, {.at = {0, 0.1f, 0}}, 6);
        mesh.Paint(color).Lathe({{{0.42f, 0.08f}, {0, 0.15f}}, 10});
    });
}

void WeaponRack(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    Weathered(mesh, palette.wood).Mirrored([&] {
        Block(mesh, {0.2f, 1.4f, 0.2f}, {1, 0, 0});
        Block(mesh, {0.24f, 0.2f, 0.9f}, {1, 0, 0});
    });
    for (const float y : {0.35f, 1.15f}) Block(mesh, {2.3f, 0.16f, 0.14f}, {0, y, 0});
    for (const float x : {-0.65f, -0.25f, 0.15f}) {
        // Shaft and blade share this tip, so the blade follows the random lean. The spears stop at
        // x = 0.15 to leave room for the shield at 0.65.
        const Vec3 tip(x + dice.Between(-0.12f, 0.12f), 1.8f, 0.05f);
        Beam(mesh.Paint(Sunlit(palette.wood)), {x, 0, -0.35f}, tip, 0.08f);
        mesh.Paint(paint::steel).Gloss(0.8f).Lathe({{{0, -0.05f}, {0.13f, 0.12f}, {0, 0.5f}}, 4}, {.at = tip});
    }
    Shield(mesh, palette.cloth, {{0.65f, 0.5f, -0.28f}, {-68, 0, 0}});
}

void LostShield(MeshBuilder& mesh, const Palette& palette, Dice&) {
    Shield(mesh, engine::Mix(palette.cloth, palette.ground, 0.3f), {.turn = {9, 0, 0}, .scale = Vec3(0.9f)});
}

void Target(MeshBuilder& mesh, const Palette& palette, Dice&) {
    Weathered(mesh, palette.wood).Around(3, [&](int) { Beam(mesh, {0, 0, 0.55f}, {0, 1.6f, 0}, 0.13f); });
    mesh.Group({{0, 1.15f, -0.2f}, {-70, 0, 0}}, [&] {
        mesh.Paint(paint::straw).Cylinder({.radius = 0.72f, .height = 0.2f, .bevel = 0.05f, .sides = 12});
        for (int ring = 0; ring < 3; ++ring) {
            // The rings are 0.19 wide and reach 0.57, which leaves a straw edge inside the radius
            // of 0.72. They float 0.01 above the straw's face at 0.2 so that the two surfaces
            // don't flicker.
            mesh.Paint(ring == 1 ? paint::cream : palette.cloth)
                .Ring(0.19f * ring, 0.19f * (ring + 1), {.at = {0, 0.21f, 0}}, 360, 12);
        }
        Beam(mesh.Paint(palette.wood), {0.2f, 0.2f, 0.1f}, {0.35f, 0.8f, 0.2f}, 0.05f);
    });
}

void Stall(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    constexpr int stripes = 7;
    Block(Weathered(mesh, palette.wood), {2.6f, 0.8f, 1.5f}, {}, 0.05f);
    mesh.Mirrored([&] {
        Block(mesh, {0.14f, 2.3f, 0.14f}, {1.25f, 0, 0.7f});
        Block(mesh, {0.14f, 2, 0.14f}, {1.25f, 0, -0.3f});
    });
    for (int stripe = 0; stripe < stripes; ++stripe) {
        // Centres the stripes on the stall: with 7 of them x runs from -1.26 to 1.26. An odd count
        // also puts cloth at both ends.
        const float x = (stripe - (stripes - 1) * 0.5f) * 0.42f;
        mesh.Paint(stripe % 2 == 0 ? palette.cloth : paint::cream);
        // The slope of 17 degrees follows the posts, which drop from 2.3 to 2 over a depth of 1.
        // Its front edge comes down near y = 1.98 and z = -0.52, where the flap below hangs.
        mesh.Box({{0.42f, 0.08f, 1.5f}}, {{x, 2.2f, 0.2f}, {-17, 0, 0}});
        mesh.Box({{0.28f, 0.26f, 0.06f}, 0, {1.5f, 1}}, {.at = {x, 1.88f, -0.52f}});
    }
    for (int fruit = 0; fruit < 9; ++fruit) {
        const std::array colors{paint::gold, Color::Hex(0xE8453C), Color::Hex(0x8FD14A)};
        // Rows run from 0 to 2 and index the three colours, so more than nine fruits would need
        // more colours. The fruit's number also serves as the seed of its shape.
        const int row = fruit / 3;
        mesh.Paint(colors[row]).Crease(90);
        mesh.Rock(0.19f, fruit, {.at = Vec3((row - 1) * 0.8f, 0.92f, -0.42f) + Somewhere(dice, 0.24f)}, 0);
    }
}

void Speakers(MeshBuilder& mesh, const Palette&, Dice& dice) {
    const auto cabinet = [&](Vec3 at, float size, float yaw) {
        mesh.Group({at, {0, yaw, 0}, Vec3(size)}, [&] {
            Block(mesh.Paint(paint::iron), {1, 1.1f, 0.9f}, {}, 0.07f);
            Block(mesh.Paint(paint::steel), {0.2f, 0.02f, 0.8f}, {0.1f, 1.1f, 0}, 0, 25);
            // Turns the rings to face -z and sets them 0.01 in front of the cabinet's face at
            // -0.45.
            const engine::MeshPose front{{0, 0.55f, -0.46f}, {-90, 0, 0}};
            mesh.Paint(paint::gold).Ring(0.33f, 0.4f, front, 360, 10).Dome(0.11f, front, 6);
            mesh.Paint(paint::dark).Ring(0, 0.33f, front, 360, 10);
        });
    };
    cabinet({-0.4f, 0, 0}, 1.1f, 5);
    cabinet({0.62f, 0, -0.1f}, 0.75f, -18);
    // Stands on the first cabinet, whose height is 1.1 * 1.1 = 1.21.
    cabinet({-0.35f, 1.21f, 0}, 0.65f, dice.Between(-25, 25));
}

void DrinksMachine(MeshBuilder& mesh, const Palette&, Dice&) {
    const Color lime = Color::Hex(0xA6F03C);
    mesh.Group({.turn = {5, 0, 4}}, [&] {
        // The body starts 0.1 below the ground because the tilt lifts one corner by about 0.09,
        // which would otherwise show a gap.
        Block(Weathered(mesh, Color::Hex(0x2F7FE0)).Gloss(0.4f), {1.4f, 2.2f, 1}, {0, -0.1f, 0}, 0.09f);
        Block(mesh.Paint(paint::dark), {0.8f, 0.26f, 0.1f}, {-0.14f, 0.2f, -0.48f});
        Block(mesh, {0.86f, 1.25f, 0.1f}, {-0.14f, 0.65f, -0.48f});
        mesh.Paint(lime).Glow(1);
        mesh.Extrude(
            {{{0.2f, 0.5f}, {-0.28f, -0.08f}, {-0.03f, -0.08f}, {-0.2f, -0.5f}, {0.28f, 0.1f}, {0.03f, 0.1f}}, 0.06f},
            {.at = {-0.14f, 1.28f, -0.54f}});
        for (const float y : {1.0f, 1.3f, 1.6f})
            Block(mesh.Paint(paint::cream), {0.16f, 0.16f, 0.1f}, {0.46f, y, -0.49f});
    });
    // The can is added outside the group, so it doesn't tilt with the machine. Lying on its side,
    // it touches the ground because its height equals its radius of 0.11.
    mesh.Paint(lime).Gloss(0.8f).Cylinder({.radius = 0.11f, .height = 0.34f, .sides = 6},
                                          {{0.5f, 0.11f, -0.9f}, {90, 60, 0}});
}

// The number after the builder follows the height it reaches: Banner's finial ends at 3.8. Round
// and Square follow the width on the ground: Stall's counter of 2.6 by 1.5 has Square(2.7, 1.6).
// Both need changing along with the geometry. Glow in a builder doesn't set Trait::Shines, as
// DrinksMachine shows.
constexpr PropKind kinds[] = {
    {"Urns", Urns, 1.4f, Round(1.6f)},
    {"Crates", Crates, 1.8f, Square(2.3f, 1.3f)},
    {"Barrels", Barrels, 1.2f, Round(2)},
    {"Banner", Banner, 3.8f, Round(0.7f)},
    {"Brazier", Brazier, 2, Round(1), Trait::Shines},
    {"Lantern", Lantern, 2.4f, Round(0.9f), Trait::Shines},
    {"WeaponRack", WeaponRack, 2.2f, Square(2.3f, 0.9f)},
    {"LostShield", LostShield, 0.2f},
    {"Target", Target, 1.9f, Round(1.2f)},
    {"Stall", Stall, 2.4f, Square(2.7f, 1.6f)},
    {"Speakers", Speakers, 1.9f, Square(2, 1)},
    {"DrinksMachine", DrinksMachine, 2.1f, Square(1.4f, 1.1f)},
};

}  // namespace

std::span<const PropKind> CampProps() { return kinds; }

}  // namespace content::maps
