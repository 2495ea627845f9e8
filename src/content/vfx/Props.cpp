/*
 * Makes the objects that effects and pick-ups are seen as: arrows, traps, barriers, the hero's
 * marker, orbs and items. The Build functions model meshes and are handed to AddProp, which puts
 * them on a child object with an outline. AddArrow adds a trail to such a prop, and AddPickup sets
 * one floating above a glow; the public functions mostly choose names, colours and builders for
 * these. Whatever goes on the ground under a pick-up is placed by restingHeight, so the pick-up's
 * origin has to be that far up.
 */
#include "content/heroes/models/Body.h"
#include "content/heroes/models/Weapons.h"
#include "content/vfx/Emitters.h"
#include "content/vfx/Vfx.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/runtime/Resources.h"

namespace content::vfx {
namespace {

using engine::Color;
using engine::Object;
using engine::ParticleStyle;
using Sprite = engine::ParticleSprite;

using engine::MeshBuilder;
using Build = std::function<void(MeshBuilder&)>;

constexpr float restingHeight = 0.55f;  // of a pick-up's origin
// Comes to -0.47, which from an origin 0.55 up lands at the height of onGround, 0.08.
constexpr engine::Vec3 belowPickup{0, onGround.y - restingHeight, 0};

// The name serves both the object and its mesh, so two different models should not share one:
// Barrier and BarrierItem both use BuildWall but with different widths, and so have different
// names.
Object& AddProp(Object& parent, const std::string& name, Build build) {
    Object& prop = parent.AddChild(name);
    prop.Add<engine::MeshRenderer>(engine::MeshSource{"Vfx/" + name, std::move(build)}, engine::Material{.rim = 0.6f});
    prop.Add<engine::Outline>();
    return prop;
}

Object& AddArrow(Object& parent, const char* name, Color head, Color feathers, std::initializer_list<Layer> wake) {
    // In flight it is drawn larger than on the bow, or it would be lost from the battle camera.
    constexpr engine::Vec3 enlarged{1.9f, 1.9f, 1.35f};
    // Copies the colours, so that the stored builder does not lean on the parameters of a call
    // that has returned.
    Object& arrow = AddProp(parent, name, [=](MeshBuilder& mesh) {
        mesh.Group({.at = {0, 0, -weapons::arrowLength}, .scale = enlarged},
                   [&] { weapons::Arrow(mesh, head, feathers); });
    });
    // The trail hangs under the arrow and moves with it. Wake particles stay where they were born,
    // while a Steady glow in the same list travels along.
    Ambient(arrow, "Wake", wake);
    return arrow;
}

void BuildTrap(MeshBuilder& mesh) {
    mesh.Paint(paint::charcoal).Box({{1.3f, 0.05f, 0.16f}}, {{0, 0.04f, 0}});
    mesh.Paint(paint::red).Cylinder({.radius = 0.22f, .height = 0.11f, .taper = 0.85f}, {});
    // Two jaws, the second half a turn round from the first. Each spans 170 degrees, which leaves
    // a gap of about 10 between their ends.
    mesh.Around(2, [&](int) {
        mesh.Paint(paint::gold).Gloss(0.8f).Sphere(0.11f, {{0.62f, 0.08f, 0}}, 6);
        mesh.Group({{0, 0.03f, 0}, {-16, 0, 0}}, [&] {
            mesh.Paint(paint::darkSteel).Gloss(0.7f);
            // The profile ends on the point it began with, which closes it into a solid band from
            // radius 0.52 to 0.66.
            mesh.Lathe({.profile = {{0.52f, 0}, {0.66f, 0}, {0.66f, 0.09f}, {0.52f, 0.09f}, {0.52f, 0}},
                        .sides = 7,
                        .arc = 170});
            // Five teeth a jaw, 30 degrees apart, standing at radius 0.58 and so within the band.
            for (const float turn : {-60.0f, -30.0f, 0.0f, 30.0f, 60.0f}) {
                mesh.Group({.turn = {0, turn, 0}}, [&] {
                    mesh.Paint(paint::steel).Cone(0.085f, 0.26f, {{0, 0.07f, 0.58f}, {-20, 0, 0}}, 4);
                });
            }
        });
    });
}

// Open, with its lid thrown back.
void BuildToolbox(MeshBuilder& mesh) {
    mesh.Paint(paint::red.Shaded(0.75f), paint::red).Gloss(0.5f).Box({{1.1f, 0.4f, 0.64f}, 0.05f}, {{0, 0.2f, 0}});
    // The lid is painted with the red set for the body, so it has to come before the next Paint.
    mesh.Box({{1.1f, 0.1f, 0.6f}, 0.04f}, {{0, 0.6f, 0.5f}, {-50, 0, 0}});
    // The body ends at 0.4 and this dark slab at 0.42, so it covers the top and reads as the
    // inside of the box.
    mesh.Paint(paint::charcoal).Box({{0.94f, 0.04f, 0.48f}}, {{0, 0.4f, 0}});
    // The body's face lies at -0.32 and the clasps reach to -0.36, so they stand out from it.
    mesh.Mirrored([&] { mesh.Paint(paint::steel).Box({{0.14f, 0.2f, 0.06f}, 0.02f}, {{0.3f, 0.28f, -0.33f}}); });
}

// Courses of stone blocks with a red one among them, held together with tape.
void BuildWall(MeshBuilder& mesh, int blocksAcross) {
    constexpr engine::Vec3 block{1, 0.5f, 0.8f};
    constexpr Color stone = Color::Hex(0xC9B79E);
    constexpr Color terracotta = Color::Hex(0xC8643C);
    for (int course = 0; course < 3; ++course) {
        // Odd courses have one block fewer, which shifts them by half a block. Four across gives
        // rows of 4, 3 and 4; with one across the middle course would be empty.
        const int count = blocksAcross - course % 2;
        for (int index = 0; index < count; ++index) {
            // A fixed number for each block in place of a random one, so the wall comes out the
            // same every time. It picks colour, shade and turn. Four across yields one red block
            // in each course, at index 0, 1 and 2 from the bottom up; two across yields a single
            // one, at the bottom.
            const int variety = index * 2 + course * 3;
            const Color color =
                variety % 5 == 0 ? terracotta : stone.Shaded(0.9f + 0.07f * static_cast<float>(variety % 3));
            // Counted in blocks and centred on zero: four blocks stand at -1.5, -0.5, 0.5 and 1.5,
            // three at -1, 0 and 1. Multiplying by the block's size below turns this into lengths.
            const engine::Vec3 at{static_cast<float>(2 * index + 1 - count) / 2, static_cast<float>(course) + 0.5f, 0};
            // Narrower blocks at the same spacing leave gaps of 0.22 along the top course, like
            // battlements.
            const float width = course == 2 ? 0.78f : 1;
            mesh.Paint(color.Shaded(0.9f), color)
                .Box({block * engine::Vec3{width, 1, 1}, 0.06f},
                     {at * block, {0, static_cast<float>(variety % 3 - 1) * 3, 0}});
        }
    }
    // Half a turn puts the second cross on the back. Each lies 0.03 clear of the face so that the
    // stone does not hide it.
    mesh.Around(2, [&](int) { AddTapeCross(mesh, 0.9f, {{0.1f, 0.6f, block.z / 2 + 0.03f}}, paint::steel); });
}

void BuildPotion(MeshBuilder& mesh) {
    mesh.Paint(paint::red.Shaded(0.85f), Color::Hex(0xFF6A6A)).Gloss(1).Glow(0.4f).Sphere(0.33f, {{0, -0.08f, 0}});
    // The neck starts at radius 0.2 where the flask is still about 0.215 wide, so its open lower
    // end is sunk in the glass.
    mesh.Paint(ice).Gloss(1).Lathe(
        {{{0.2f, 0.17f}, {0.11f, 0.27f}, {0.11f, 0.36f}, {0.16f, 0.38f}, {0.16f, 0.43f}, {0, 0.43f}}});
    mesh.Paint(paint::wood).Cylinder({.radius = 0.085f, .height = 0.12f, .taper = 1.2f, .sides = 8}, {{0, 0.42f, 0}});
    mesh.Paint(paint::white).Glow(0.8f).Outlined(false);
    // The bars are 0.665 deep against the flask's 0.66 across, so one pair shows a cross on the
    // front and the back alike.
    mesh.Box({{0.3f, 0.1f, 0.665f}}, {{0, -0.08f, 0}}).Box({{0.1f, 0.3f, 0.665f}}, {{0, -0.08f, 0}});
}

void BuildShieldPack(MeshBuilder& mesh) {
    // Only the right half is listed, from the bottom point to the top one, both on the middle line
    // where the halves meet.
    const auto outline =
        engine::Symmetric({{0, -0.46f}, {0.27f, -0.24f}, {0.38f, 0.06f}, {0.38f, 0.34f}, {0.16f, 0.37f}, {0, 0.47f}});
    mesh.Paint(paint::steel).Gloss(1).Glow(0.3f).Extrude({outline, 0.16f, 0.03f});
    // Smaller in outline but deeper than the steel, 0.24 against 0.16: it stands out on both faces
    // and leaves a steel rim round it.
    mesh.Paint(paint::blue, paint::cyan)
        .Glow(0.5f)
        .Outlined(false)
        .Extrude({outline, 0.24f, 0.06f}, {.scale = {0.78f, 0.78f, 1}});
}

void BuildBolt(MeshBuilder& mesh) {
    mesh.Paint(paint::cyan, paint::white).Glow(0.6f);
    // The corners are joined in the order given, round the outline, so a new one must go between
    // its neighbours.
    mesh.Extrude({{{0.24f, 0.52f},
                   {-0.06f, 0.52f},
                   {-0.32f, -0.08f},
                   {-0.04f, -0.08f},
                   {-0.16f, -0.54f},
                   {0.34f, 0.14f},
                   {0.06f, 0.14f}},
                  0.18f,
                  0.03f});
}

void BuildTarget(MeshBuilder& mesh) {
    // The parts are laid out flat around the upright axis, and the group's quarter turn stands the
    // whole target up.
    mesh.Group({.turn = {90, 0, 0}}, [&] {
        mesh.Paint(paint::violet).Glow(0.5f).Torus(0.32f, 0.08f, {}, 14);
        mesh.Paint(paint::red).Glow(0.6f).Sphere(0.13f, {}, 8);
        mesh.Around(4, [&](int) {
            mesh.Paint(paint::gold).Glow(0.5f).Cone(0.115f, 0.34f, {{0, 0, 0.53f}, {-90, 0, 0}}, 5);
        });
    });
}

// Looked up by name and shared, so the pick-ups use one clip between them.
engine::ClipPtr FloatingClip() {
    return engine::GetResources().Shared<engine::AnimationClip>("Vfx/Float", [] {
        constexpr float period = 3;
        auto clip = std::make_shared<engine::AnimationClip>("Float", period);
        // Flat badges would show the camera their edge twice a turn: each half turn lingers on a face and hurries past
        // the edge.
        constexpr auto linear = engine::Ease::Linear;
        constexpr float facing = 50;  // degrees either side of straight at the camera
        constexpr float lingering = period * 0.4f;
        // With a period of 3 the prop turns 100 degrees in 1.2 seconds, then 80 in 0.3, and the
        // same again for its back. It is edge on at 90 and 270, inside the quick stretches. The
        // last angle, 310, is the first one, -50, plus a full turn, so the loop has no jump.
        clip->Loop().Rotate("", {{0, {0, -facing, 0}, linear},
                                 {lingering, {0, facing, 0}, linear},
                                 {period / 2, {0, 180 - facing, 0}, linear},
                                 {period / 2 + lingering, {0, 180 + facing, 0}, linear},
                                 {period, {0, 360 - facing, 0}, linear}});
        // Two bobs to a turn, ending where they began so that this loops as well.
        clip->Move("", {{0, {}}, {period / 4, {0, 0.16f, 0}}, {period / 2, {}}, {period * 3 / 4, {0, 0.16f, 0}}});
        return clip;
    });
}

// A prop that bobs and turns over a ring of its colour.
Object& AddPickup(Object& parent, const std::string& name, Color glow, Build build) {
    Object& pickup = parent.AddChild(name);
    // The two flat layers use the default period of 1 for both Steady and Ambient, which have to
    // agree.
    Ambient(pickup, "Glow",
            {{Flat(Steady(Sprite::Glow, 1.9f, glow.WithAlpha(0.7f))), belowPickup},
             {Flat(Steady(Sprite::Ring, 1.5f, glow)), belowPickup},
             {Rising(Sprite::Spark, paint::white, 3), belowPickup}});
    Object& prop = AddProp(pickup, name, std::move(build));
    prop.transform.SetLocalPosition({0, 0.15f, 0});
    // Plays on the prop and not on the pick-up, so that the glow, the ring and the sparks neither
    // bob nor turn.
    auto& player = prop.Add<engine::ClipPlayer>();
    player.clips = {FloatingClip()};
    // Must be the name the clip was made with in FloatingClip.
    player.SetAnimation(0, "Float", true);
    return pickup;
}

// Orbs lie about by the hundred, so each is a particle: they cost nothing out of view and share one draw call in it.
// Particles have no outline; a larger dark crystal painted first stands in for one.
void BuildOrb(MeshBuilder& mesh) {
    const engine::LatheShape crystal{{{0, -0.3f}, {0.21f, -0.02f}, {0.15f, 0.16f}, {0, 0.28f}}, 5};
    // At 1.26 times the size its widest radius is about 0.265 against 0.21, which leaves a dark
    // rim of some 0.055.
    mesh.Paint(Color::Hex(0x143C8C)).Lathe(crystal, {.scale = engine::Vec3{1.26f}});
    mesh.Paint(Color::Hex(0x1FC8FF), Color::Hex(0xC8FFFF)).Crease(0).Mottle(0.1f).Lathe(crystal);
}

}  // namespace

Object& Arrow(Object& parent) {
    return AddArrow(parent, "Arrow", paint::steel, paint::red,
                    {{Wake(Sprite::Disc, {paint::white}, 70, 0.16f, 0.16f), {0, 0, -0.7f}}});
}

Object& FireArrow(Object& parent) {
    // The smoke cools from ember through orange and red to charcoal as each puff ages.
    return AddArrow(parent, "FireArrow", ember, paint::red,
                    {{Wake(Sprite::Puff, {ember, paint::orange, paint::red, paint::charcoal}, 70, 0.7f, 0.34f)},
                     {Steady(Sprite::Glow, 1.3f, ember)}});
}

Object& IceArrow(Object& parent) {
    return AddArrow(parent, "IceArrow", paint::cyan, ice,
                    {{Wake(Sprite::Shard, {paint::white, paint::cyan}, 50, 0.34f, 0.24f), {0, 0, -0.4f}},
                     {Steady(Sprite::Glow, 0.8f, paint::cyan)}});
}

Object& LightArrow(Object& parent) {
    return AddArrow(
        parent, "LightArrow", ember, paint::white,
        {{Wake(Sprite::Spark, {paint::white, ember}, 50, 0.6f, 0.3f)}, {Steady(Sprite::Glow, 1.2f, paint::white)}});
}

Object& Basketball(Object& parent) { return AddProp(parent, "Basketball", weapons::Basketball); }

Object& Trap(Object& parent) { return AddProp(parent, "Trap", BuildTrap); }

Object& Barrier(Object& parent) {
    return AddProp(parent, "Barrier", [](MeshBuilder& mesh) { BuildWall(mesh, 4); });
}

// White, because the rings of statuses have every other colour.
Object& HeroMarker(Object& parent) {
    constexpr float period = 2;
    Object& marker = parent.AddChild("HeroMarker");
    // The same period goes to every layer and to Ambient, so each particle is replaced just as it
    // dies. The two rings differ slightly in size and together make a broader band.
    Ambient(marker, "Ring",
            {{Flat(Steady(Sprite::Ring, 1.7f, paint::white, period)), {0, 0.05f, 0}},
             {Flat(Steady(Sprite::Ring, 1.55f, paint::white, period)), {0, 0.05f, 0}},
             {Flat(Steady(Sprite::Arrow, 0.72f, paint::ink.WithAlpha(0.6f), period)), {0, 0.05f, 0.98f}},
             {Flat(Steady(Sprite::Arrow, 0.56f, paint::white, period)), {0, 0.06f, 1}}},
            period);
    return marker;
}

Object& ExpOrb(Object& parent) {
    constexpr float period = 2;
    constexpr float toss = 0.4f;  // thrown up at this speed, it is back when its period ends
    // One particle lives a whole period and ends as it began, so its successor takes over unseen.
    // Gravity comes to 0.4, so the height is 0.4t - 0.2t², which peaks at 0.2 after one second and
    // is zero again after two. The spin of 180 degrees a second makes one full turn in that time.
    const ParticleStyle crystal{.mesh = {"Vfx/Orb", BuildOrb},
                                .facing = engine::ParticleFacing::Emitter,
                                .bursts = {{0, 1}},
                                .lifetime = period,
                                .drift = {0, toss, 0},
                                .gravity = 2 * toss / period,
                                .size = 1,
                                .spin = 360 / period,
                                .alphaOverLife = {1}};
    Object& orb = parent.AddChild("ExpOrb");
    Ambient(orb, "Glow",
            {{Flat(Steady(Sprite::Glow, 1.2f, paint::cyan.WithAlpha(0.8f), period)), belowPickup}, {crystal}}, period);
    return orb;
}

Object& PotionItem(Object& parent) { return AddPickup(parent, "PotionItem", paint::green, BuildPotion); }

Object& ShieldItem(Object& parent) { return AddPickup(parent, "ShieldItem", paint::blue, BuildShieldPack); }

Object& ToolkitShieldItem(Object& parent) {
    Object& item = AddPickup(parent, "ToolkitShieldItem", paint::gold, [](MeshBuilder& mesh) {
        // Raised and shrunk to float above the open toolbox.
        mesh.Group({.at = {0, 0.3f, 0}, .scale = engine::Vec3{0.8f}}, [&] { BuildShieldPack(mesh); });
    });
    // Hung on the item and not on its floating prop, and lowered by the resting height, so the
    // toolbox stands still on the ground.
    AddProp(item, "Toolbox", BuildToolbox).transform.SetLocalPosition({0, -restingHeight, 0});
    return item;
}

Object& TrapItem(Object& parent) {
    return AddPickup(parent, "TrapItem", paint::orange, [](MeshBuilder& mesh) {
        mesh.Group({.turn = {25, 0, 0}, .scale = engine::Vec3{0.68f}}, [&] { BuildTrap(mesh); });
    });
}

Object& BarrierItem(Object& parent) {
    return AddPickup(parent, "BarrierItem", paint::orange, [](MeshBuilder& mesh) {
        // The wall is 1.5 high, or 0.63 at this scale, so lowering it by 0.3 roughly centres it on
        // the point it turns about.
        mesh.Group({.at = {0, -0.3f, 0}, .scale = engine::Vec3{0.42f}}, [&] { BuildWall(mesh, 2); });
    });
}

Object& DamageItem(Object& parent) {
    return AddPickup(parent, "DamageItem", paint::red, [](MeshBuilder& mesh) {
        // One sword is modelled off centre and leaning, and its mirror image makes the pair.
        mesh.Mirrored([&] {
            mesh.Group({{0.22f, -0.28f, 0}, {0, 8, 35}, {1.15f, 1, 1.6f}}, [&] { weapons::Gladius(mesh); });
        });
    });
}

Object& SpeedItem(Object& parent) { return AddPickup(parent, "SpeedItem", paint::cyan, BuildBolt); }

Object& CriticalItem(Object& parent) { return AddPickup(parent, "CriticalItem", paint::violet, BuildTarget); }

}  // namespace content::vfx
