/*
 * Builds the props of farms, mines and roads and lists them in a table that FindProp searches
 * through WorkProps. The builders stack painted boxes, cylinders, rocks and turned profiles about
 * the origin, and the two carts share Wheel. Several sizes depend on one another across builders,
 * such as the gauge of the mine cart and the rails. The table's heights and bases are set by hand
 * and have to follow the shapes.
 */
#include "content/maps/props/Props.h"

// The gear of farms and quarries.
namespace content::maps {
namespace {

using engine::Vec3;

// Its axle lies along z.
void Wheel(MeshBuilder& mesh, engine::Color rim, engine::Color hub, Vec3 at, float radius) {
    // The parts are built upright and the turn lays their y axis along z. Each starts at minus
    // half its thickness, so it is centred on the axle, and each inner part is thicker than the
    // one around it, so it shows on both faces.
    mesh.Group({at, {90, 0, 0}}, [&] {
        mesh.Paint(rim).Cylinder({.radius = radius, .height = 0.16f}, {.at = {0, -0.08f, 0}});
        mesh.Paint(hub).Cylinder({.radius = radius * 0.74f, .height = 0.2f}, {.at = {0, -0.1f, 0}});
        Block(mesh.Paint(rim), {radius * 0.35f, 0.32f, radius * 0.35f}, {0, -0.16f, 0});
    });
}

void Cart(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    // The axles are as high as the wheel's radius, so the wheels touch the ground. They stay
    // outside the tilted group below.
    for (const float z : {-0.78f, 0.78f}) Wheel(mesh, paint::iron, Sunlit(palette.wood), {-0.3f, 0.55f, z}, 0.55f);
    // The bed tips by 12 degrees about the axle until the shafts almost reach the ground: their
    // ends, 2.1 along the bed, come down to a height of about 0.11.
    mesh.Group({{-0.3f, 0.6f, 0}, {0, 0, -12}}, [&] {
        Block(Weathered(mesh, palette.wood), {2, 0.14f, 1.3f});
        for (const float z : {-0.6f, 0.6f}) {
            Block(Weathered(mesh, palette.cloth), {2.05f, 0.42f, 0.12f}, {0, 0.14f, z});
            Beam(mesh.Paint(palette.wood), {0.9f, 0, z * 0.7f}, {2.1f, -0.05f, z * 0.6f}, 0.12f);
        }
        Weathered(mesh, paint::straw).Crease(0).Mottle(0.05f);
        for (const float x : {-0.42f, 0.42f}) mesh.Rock(dice.Between(0.56f, 0.66f), 1, {.at = {x, 0.48f, 0}}, 0.1f, 1);
    });
}

void Haystack(MeshBuilder& mesh, const Palette& palette, Dice&) {
    mesh.Paint(Shady(paint::straw), paint::straw).Crease(0).Mottle(0.05f);
    mesh.Lathe({{{1.05f, 0}, {1.12f, 0.45f}, {0.9f, 1}}, 11});
    // The cap starts at 0.85, below the top of the body at 1, and is wider there than the body. So
    // it overhangs like thatch and leaves no gap.
    mesh.Paint(paint::straw, Sunlit(paint::straw, 0.4f))
        .Mottle(0.05f)
        .Lathe({{{1.08f, 0.85f}, {0.65f, 1.45f}, {0, 1.8f}}, 9});
    Beam(mesh.Paint(palette.wood), {0, 1.6f, 0}, {0.05f, 2.2f, 0}, 0.12f);
}

void Fence(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    for (const float x : {-1.85f, 0.0f, 1.85f}) {
        Block(Weathered(mesh, palette.wood), {0.28f, dice.Between(1.1f, 1.3f), 0.28f}, {x, 0, 0}, 0.05f);
    }
    mesh.Paint(Sunlit(palette.wood));
    for (const float y : {0.4f, 0.85f}) {
        // The rails bite slightly into the front faces of the posts, which lie at z -0.14. A tilt
        // of 2 degrees moves their ends up or down by about 0.07.
        mesh.Box({{4.1f, 0.22f, 0.1f}}, {{0, y, -0.16f}, {0, 0, dice.Between(-2, 2)}});
    }
}

void Vines(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    for (int vine = 0; vine < 4; ++vine) {
        const Vec3 foot(vine - 1.5f, 0, 0);
        Block(mesh.Paint(palette.wood), {0.13f, 1.5f, 0.13f}, foot);
        mesh.Paint(Shady(palette.leaf), Sunlit(palette.leaf, 0.35f)).Crease(0);
        mesh.Rock(0.6f, vine, {.at = foot + Vec3(0, 0.9f, 0), .scale = {1.15f, 0.8f, 0.75f}}, 0.12f);
        // The leaves reach about 0.45 forward, so fruit at z -0.42 stands out of them on the
        // camera's side.
        mesh.Paint(palette.blossom.Shaded(0.8f))
            .Rock(0.17f, vine, {.at = foot + Vec3(dice.Between(-0.3f, 0.3f), 0.72f, -0.42f), .scale = {1, 1.5f, 1}});
    }
}

void Logs(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    // Two logs lie side by side and the third rests in the groove between them. The places are set
    // a little closer than two radii, so the logs press into each other.
    for (const Vec3& place : {Vec3(0, 0.33f, -0.34f), Vec3(0, 0.33f, 0.34f), Vec3(0, 0.88f, 0)}) {
        // The turn of -90 makes a log grow from here towards +x, so the start is about half a
        // length back. The draw slides each log along by up to 0.3.
        const Vec3 end = place + Vec3(dice.Between(-1.3f, -1), 0, 0);
        mesh.Paint(palette.wood)
            .Crease(0)
            .Mottle(0.07f)
            .Cylinder({.radius = 0.36f, .height = 2.3f, .sides = 7}, {end, {0, 0, -90}});
        // A thinner, paler core that is 0.06 longer and starts 0.03 earlier. It shows as a disc of
        // cut wood at both ends and is hidden elsewhere.
        mesh.Paint(Sunlit(palette.wood, 0.6f))
            .Cylinder({.radius = 0.27f, .height = 2.36f, .sides = 7}, {end - Vec3(0.03f, 0, 0), {0, 0, -90}});
    }
}

void MineCart(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    Weathered(mesh, palette.cloth).Box({{1.5f, 0.75f, 1}, 0.05f, {1.2f, 1.2f}}, {.at = {0, 0.7f, 0}});
    Block(mesh.Paint(paint::iron), {1.92f, 0.14f, 1.32f}, {0, 1, 0}, 0.04f);
    for (const float x : {-0.5f, 0.5f}) {
        // The wheels stand at the same z as the tracks in Rails. They reach down to 0.05, between
        // the ground and the top of the rails at 0.09, so the cart looks right on a track or
        // beside it.
        for (const float z : {-0.52f, 0.52f}) Wheel(mesh, paint::iron, paint::steel, {x, 0.33f, z}, 0.28f);
    }
    for (int lump = 0; lump < 5; ++lump) {
        const bool isOre = lump % 2 == 1;
        // The second and fourth lumps are ore. The glow is set for plain rock too, as the brush
        // would otherwise keep it from the lump before.
        mesh.Paint(isOre ? palette.flame : palette.rock).Glow(isOre ? 0.7f : 0).Crease(0);
        mesh.Rock(0.36f, lump, {.at = {(lump - 2) * 0.27f, 1.2f, dice.Between(-0.22f, 0.22f)}});
    }
}

// Four units of track along x.
void Rails(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    // Sleepers lie at x -1.6 to 1.6, 0.8 apart. A second piece placed 4 units on has its first
    // sleeper at 2.4, so the spacing runs through the join.
    for (int sleeper = 0; sleeper < 5; ++sleeper) {
        Block(mesh.Paint(Shady(palette.wood, dice.Between(0, 0.25f))), {0.34f, 0.045f, 1.6f},
              {(sleeper - 2) * 0.8f, 0, 0}, 0, dice.Between(-5, 5));
    }
    mesh.Paint(paint::iron, paint::steel);
    // The rails are 0.1 longer than the piece, so they overlap the next one.
    for (const float z : {-0.52f, 0.52f}) Block(mesh, {4.1f, 0.09f, 0.12f}, {0, 0, z});
}

// Crossed along z. It spans the gap between two stretches of a stream.
void Bridge(MeshBuilder& mesh, const Palette& palette, Dice& dice) {
    constexpr int planks = 11;
    for (int plank = 0; plank < planks; ++plank) {
        mesh.Paint(Sunlit(palette.wood, dice.Between(0.1f, 0.35f)));
        // The planks are centred on the origin, from z -3.1 to 3.1. Each is 0.58 deep at a step of
        // 0.62, which leaves gaps of 0.04.
        Block(mesh, {dice.Between(4.5f, 4.9f), 0.075f, 0.58f}, {0, 0, (plank - (planks - 1) * 0.5f) * 0.62f});
    }
    Weathered(mesh, palette.wood).Mirrored([&] {
        for (const float z : {-2.2f, 0.0f, 2.2f}) Block(mesh, {0.3f, 1, 0.3f}, {2.1f, 0, z}, 0.05f);
        Block(mesh, {0.16f, 0.18f, 4.8f}, {2.1f, 0.62f, 0});
    });
}

void TrafficCone(MeshBuilder& mesh, const Palette&, Dice&) {
    Block(mesh.Paint(engine::Color::Hex(0xFF7A2E)), {0.5f, 0.07f, 0.5f});
    mesh.Crease(70).Cylinder({.radius = 0.2f, .height = 0.66f, .taper = 0.25f, .sides = 7});
    // The band follows the cone 0.01 outside it: the cone's radius is about 0.136 at y 0.28 and
    // 0.1 at y 0.44. Both have seven sides, so that their flats agree.
    mesh.Paint(paint::cream).Lathe({{{0.145f, 0.28f}, {0.11f, 0.44f}}, 7});
}

// Rails and TrafficCone have no base and so block no ground. The bridge blocks just its two
// railings, 4.2 apart like their posts, which leaves the deck free to cross.
constexpr PropKind kinds[] = {
    {"Cart", Cart, 1.7f, Square(2.8f, 1.7f)},
    {"Haystack", Haystack, 2.1f, Round(2.2f)},
    {"Fence", Fence, 1.3f, Square(4, 0.5f)},
    {"Vines", Vines, 1.5f, Square(4, 0.8f), Trait::Grows},
    {"Logs", Logs, 1.3f, Square(2.5f, 1.4f)},
    {"MineCart", MineCart, 1.5f, Square(1.9f, 1.3f)},
    {"Rails", Rails, 0.1f},
    {"Bridge", Bridge, 1, Feet(0.3f, 4.8f, 4.2f), Trait::Decks},
    {"TrafficCone", TrafficCone, 0.7f},
};

}  // namespace

std::span<const PropKind> WorkProps() { return kinds; }

}  // namespace content::maps
