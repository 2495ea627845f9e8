/*
 * Builds the effects that go on until stopped, for moving units and for their status. Each public
 * function gathers layers, a ParticleStyle with an optional offset and turn, and passes them under
 * a name to Lasting, whose root system it returns. Looks that differ only in colour or sprite
 * share a builder in the unnamed namespace, so a change there alters several effects at once.
 * Styles are plain values, adjusted field by field before they are handed over.
 */
#include "content/vfx/Emitters.h"
#include "content/vfx/Vfx.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/MeshRenderer.h"

namespace content::vfx {
namespace {

using engine::Color;
using engine::Object;
using engine::ParticleStyle;
using engine::ParticleSystem;
using Sprite = engine::ParticleSprite;

// Measured from the head point, so 1.5 + 0.55 puts it 2.05 above the feet. Both layers of
// StunStars share it to stay centred on each other.
constexpr engine::Vec3 overHead{0, 0.55f, 0};

// Spinning by whole turns in its period, the particle that replaces it takes over unseen.
ParticleStyle Turning(ParticleStyle style, float degreesPerSecond) {
    style.spin = degreesPerSecond;
    return style;
}

// Sprites that circle the emitter, evenly apart.
ParticleStyle Halo(Sprite sprite, Color color, float radius, float size) {
    // Four a second for 1.1 s keeps four or five sprites alive at once. Alpha stays at 1, so the
    // size curve alone, from 0.3 up and back, softens their coming and going.
    return {.sprite = sprite,
            .rate = 4,
            .lifetime = 1.1f,
            .shape = engine::EmitterShape::Circle,
            .radius = radius,
            .orbit = 280,
            .size = size,
            .sizeOverLife = {0.3f, 1, 1, 1, 1, 1, 0.3f},
            .spin = 160,
            .colorOverLife = {color},
            .alphaOverLife = {1}};
}

ParticleSystem& Empowered(Object& parent, const char* name, Sprite sprite, Color color) {
    return Lasting(parent, name,
                   {{Flat(Steady(Sprite::Ring, 1.7f, color.WithAlpha(0.75f))), onGround},
                    {Rising(sprite, color, 8, 0.55f), onGround}});
}

void BuildRoots(engine::MeshBuilder& mesh) {
    mesh.Around(5, [&](int index) {
        const float height = index % 2 == 0 ? 0.95f : 0.7f;
        mesh.Paint(paint::leather, paint::green);
        // The path starts 0.05 below the ground and bends back past the centre as it thins from
        // 0.12 to a point. Its middle points scale with the height: the second lies at 0.3325 on a
        // tall root and 0.245 on a short one.
        mesh.Sweep({{{{0, -0.05f, 0.72f}, 0.12f},
                     {{0.16f, height * 0.35f, 0.55f}, 0.09f},
                     {{0.4f, height * 0.7f, 0.22f}, 0.06f},
                     {{0.42f, height, -0.14f}, 0}},
                    5,
                    1});
        // The thorn repeats the x and height of the second path point, so it stays attached to
        // tall and short roots alike. Move the two together.
        mesh.Paint(paint::green).Cone(0.07f, 0.24f, {{0.16f, height * 0.35f, 0.58f}, {55, 0, 0}}, 4);
    });
}

void BuildIceShards(engine::MeshBuilder& mesh) {
    mesh.Paint(paint::cyan, paint::white).Crease(0).Around(7, [&](int index) {
        mesh.Cone(0.13f, index % 2 == 0 ? 0.5f : 0.32f, {{0, 0, 0.52f}, {24, 0, 0}}, 4);
    });
}

ParticleStyle SteadyMesh(engine::MeshSource mesh, float size) {
    ParticleStyle style = Flat(Steady({}, size, paint::white));
    style.mesh = std::move(mesh);
    return style;
}

ParticleSystem& Charge(Object& parent, const char* name, Color color) {
    ParticleStyle bowWave = Crescent(1.15f, color, 0, 0.25f);
    bowWave.drift.z = -2.5f;
    // Copied after the drift is set, so both crescents fall back at the same pace. The copy stays
    // white whatever colour the caller asks for.
    ParticleStyle mirrored = bowWave;
    mirrored.colorOverLife = {paint::white};
    return Lasting(parent, name,
                   {{bowWave, {0, 0.6f, 0.2f}},
                    {mirrored, {0, 1, 0.2f}, {0, 0, 180}},
                    {Wake(Sprite::Puff, {dust}, 24, 0.8f, 0.4f), onGround}},
                   0.1f);
}

ParticleSystem& DashWake(Object& parent, const char* name, Color color) {
    return Lasting(parent, name,
                   {{Wake(Sprite::Puff, {dust}, 30, 0.7f, 0.35f), onGround},
                    {Wake(Sprite::Glow, {paint::white, color, color}, 70, 1.3f, 0.28f), atWaist}});
}

}  // namespace

ParticleSystem& RunDust(Object& parent) {
    ParticleStyle puffs = Wake(Sprite::Puff, {dust}, 11, 0.45f, 0.42f);
    puffs.drift.y = 0.5f;
    return Lasting(parent, "RunDust", {{puffs, {0, 0.12f, -0.2f}}});
}

ParticleSystem& ShadowSmoke(Object& parent) {
    ParticleStyle wisps = Wake(Sprite::Puff, {lilac.WithAlpha(0.5f), paint::violet.WithAlpha(0.4f)}, 6, 0.4f, 0.7f);
    // Replaces the shape that came with the wake, so that the wisps start around the body, 0.35
    // out.
    wisps.shape = engine::EmitterShape::Circle;
    wisps.radius = 0.35f;
    wisps.drift.y = 0.5f;
    return Lasting(parent, "ShadowSmoke", {{wisps, onGround}});
}

ParticleSystem& ChargeGuard(Object& parent) { return Charge(parent, "ChargeGuard", paint::gold); }

ParticleSystem& ShadowWake(Object& parent) { return DashWake(parent, "ShadowWake", paint::violet); }

ParticleSystem& SpearWake(Object& parent) { return DashWake(parent, "SpearWake", teal); }

ParticleSystem& RampageWake(Object& parent) { return Charge(parent, "RampageWake", paint::red); }

ParticleSystem& Roots(Object& parent) {
    ParticleSystem& roots = Lasting(parent, "Roots", {{Flat(Steady(Sprite::Ring, 1.9f, paint::green)), onGround}});
    // The mesh sits on the root system's own object, not in a particle as the shards of Frost do,
    // so it has a renderer of its own beside the Outline.
    roots.object.Add<engine::MeshRenderer>(engine::MeshSource{"Vfx/Roots", BuildRoots});
    roots.object.Add<engine::Outline>();
    return roots;
}

ParticleSystem& Frost(Object& parent) {
    ParticleStyle snow = Rising(Sprite::Snowflake, paint::white, 7, 0.55f);
    // Turns a rising style into falling snow. It needs the layer's start at 1.6 up as well, or the
    // flakes would sink from the feet.
    snow.drift.y = -1.6f;
    return Lasting(parent, "Frost",
                   {{Flat(Steady(Sprite::Ring, 1.8f, paint::cyan)), onGround},
                    {SteadyMesh({"Vfx/IceShards", BuildIceShards}, 1)},
                    {snow, {0, 1.6f, 0}}});
}

ParticleSystem& Haste(Object& parent) {
    // Two whole turns a second, so any lifetime that is a multiple of half a second ends on a
    // whole turn. The minus sign turns it against the swirl of StunStars.
    return Lasting(parent, "Haste",
                   {{Flat(Turning(Steady(Sprite::Swirl, 1.6f, paint::cyan.WithAlpha(0.8f)), -720)), onGround},
                    {Wake(Sprite::Spark, {paint::white, paint::cyan}, 18, 0.5f, 0.4f), {0, 0.3f, 0}}});
}

ParticleSystem& Healing(Object& parent) { return Empowered(parent, "Healing", Sprite::Plus, Color::Hex(0x5CF068)); }

ParticleSystem& DamageUp(Object& parent) { return Empowered(parent, "DamageUp", Sprite::Arrow, paint::red); }

ParticleSystem& AttackSpeedUp(Object& parent) { return Empowered(parent, "AttackSpeedUp", Sprite::Arrow, ember); }

ParticleSystem& CriticalUp(Object& parent) { return Empowered(parent, "CriticalUp", Sprite::Spark, paint::violet); }

ParticleSystem& Flames(Object& parent) {
    return Lasting(parent, "Flames", {{Blaze(ember, Color::Hex(0xFF4A1E), 0.62f, 1), {0, -0.35f, 0}}});
}

ParticleSystem& StormBurn(Object& parent) {
    return Lasting(parent, "StormBurn", {{Blaze(paint::white, Color::Hex(0xD04FF0), 0.52f, 0.85f), {0, -0.35f, 0}}});
}

ParticleSystem& Bleeding(Object& parent) {
    // No rate is set, so the drops come from the burst of five alone. Gravity outweighs the throw
    // within their life: in 0.5 s the fastest drop covers 3.2 × 0.5 = 1.6, while gravity pulls it
    // down by 14 × 0.5² / 2 = 1.75.
    const ParticleStyle drops{.sprite = Sprite::Disc,
                              .facing = engine::ParticleFacing::Velocity,
                              .bursts = {{0, 5}},
                              .lifetime = 0.5f,
                              .shape = engine::EmitterShape::Cone,
                              .radius = 0.3f,
                              .coneAngle = 60,
                              .speed = {2.2f, 3.2f},
                              .gravity = 14,
                              .size = {0.14f, 0.22f},
                              .sizeOverLife = {1, 1, 0.5f},
                              .stretch = 1.5f,
                              .colorOverLife = {Color::Hex(0xD81E34)},
                              .alphaOverLife = {1}};
    return Lasting(parent, "Bleeding", {{drops, {0, 0.2f, 0}}}, 0.25f);
}

ParticleSystem& LifeDrain(Object& parent) {
    // The negative speed draws the motes inwards. In 0.4 s they cover 0.88 of the 1.2 radius and
    // vanish about 0.32 from the centre; a longer life or higher speed could carry them through it
    // and out again.
    const ParticleStyle motes{.sprite = Sprite::Plus,
                              .rate = 16,
                              .lifetime = 0.4f,
                              .shape = engine::EmitterShape::Circle,
                              .radius = 1.2f,
                              .speed = -2.2f,
                              .orbit = 200,
                              .size = 0.45f,
                              .sizeOverLife = {0.3f, 1, 0.6f},
                              .colorOverLife = {paint::red},
                              .alphaOverLife = {1}};
    return Lasting(parent, "LifeDrain", {{motes}});
}

ParticleSystem& ShieldBubble(Object& parent) {
    return Lasting(
        parent, "ShieldBubble",
        {{Steady(Sprite::Bubble, 2.7f, paint::cyan), {0, 0.2f, 0}}, {Halo(Sprite::Spark, paint::white, 1.1f, 0.35f)}});
}

ParticleSystem& Ward(Object& parent) {
    return Lasting(parent, "Ward",
                   {{Steady(Sprite::Bubble, 2.5f, ember), {0, 0.2f, 0}}, {Halo(Sprite::Shard, paint::gold, 1, 0.35f)}});
}

ParticleSystem& StunStars(Object& parent) {
    // Large and a shade deeper than the interface's gold, or they fade into sand.
    ParticleStyle stars = Halo(Sprite::Star, Color::Hex(0xFFB21E), 0.6f, 0.66f);
    // With no rate, each burst gives exactly three stars. One second at 360 degrees brings a star
    // back to where it began, so the next burst can take over there; change the lifetime and the
    // orbit together.
    stars.rate = 0;
    stars.bursts = {{0, 3}};
    stars.lifetime = 1;
    stars.orbit = 360;
    stars.sizeOverLife = {0.7f, 1, 1, 1, 1, 0.7f};
    return Lasting(parent, "StunStars",
                   {{Flat(Turning(Steady(Sprite::Swirl, 1.3f, paint::white), 720)), overHead}, {stars, overHead}});
}

ParticleSystem& Silence(Object& parent) {
    constexpr engine::Vec3 badge{0, 0.75f, 0};
    ParticleStyle cross = Steady(Sprite::Plus, 0.55f, paint::white);
    // Turns the plus into an X. The violet disc is smaller than the ink one at the same point,
    // which leaves an ink rim around the badge.
    cross.rotation = 45;
    return Lasting(parent, "Silence",
                   {{Halo(Sprite::Spark, lilac, 0.65f, 0.5f)},
                    {Steady(Sprite::Disc, 0.9f, paint::ink), badge},
                    {Steady(Sprite::Disc, 0.78f, paint::violet), badge},
                    {cross, badge}});
}

ParticleSystem& Blindness(Object& parent) {
    ParticleStyle murk = Halo(Sprite::Puff, paint::ink.WithAlpha(0.85f), 0.42f, 0.6f);
    // Nine a second for the 1.1 s of Halo makes about ten puffs, enough to overlap into one dark
    // band on so small a circle.
    murk.rate = 9;
    murk.spin = 0;
    return Lasting(parent, "Blindness", {{murk}});
}

}  // namespace content::vfx
