/*
 * Makes the short effects of hits, skills, deaths and level-ups. Nearly all of them pass a name
 * and a list of layers to Once, where a layer is a particle style with an optional offset and
 * rotation. Helpers such as Impact, Stab and FullSweep hold the layers that several effects share,
 * and the public functions give them a name, a colour and at times a size. SpinSlash is the
 * exception and returns a bare emitter.
 */
#include "content/vfx/Emitters.h"
#include "content/vfx/Vfx.h"
#include "engine/graphics/MeshBuilder.h"

namespace content::vfx {
namespace {

using engine::Color;
using engine::Object;
using engine::ParticleStyle;
using engine::ParticleSystem;
using Sprite = engine::ParticleSprite;

constexpr Color amber = Color::Hex(0xFF9A1E);  // dark enough to stand out from sand
// Waves and flashes that are laid over cracks take this height, while the cracks themselves lie at
// onGround.
constexpr engine::Vec3 justAboveGround{0, 0.1f, 0};

// Dark splits in the ground, of radius 1.
void BuildCracks(engine::MeshBuilder& mesh) {
    // Seven splits around the centre, long ones of 1 alternating with short ones of 0.72. As seven
    // is odd, the last and the first are both long and stand side by side, which breaks the
    // regular pattern.
    mesh.Paint(paint::leather).Glow(1).Around(7, [&](int index) {
        const float length = index % 2 == 0 ? 1 : 0.72f;
        const float kink = index % 3 == 0 ? 0.1f : -0.08f;
        // The inner half narrows from 0.14 at the centre to 0.08 at the bend. For a kink of 0.1
        // the bend lies between 0.06 and 0.14 to the side.
        mesh.Polygon({{-0.07f, 0, 0}, {kink - 0.04f, 0, length / 2}, {kink + 0.04f, 0, length / 2}, {0.07f, 0, 0}});
        // The outer half starts from the same two corners, so no gap opens at the bend. It runs to
        // a point on the other side, at -0.05 for a kink of 0.1.
        mesh.Polygon({{kink - 0.04f, 0, length / 2}, {-kink / 2, 0, length}, {kink + 0.04f, 0, length / 2}});
    });
}

// The mesh has a radius of 1, so the size is the radius in the world and one mesh serves every
// caller. The cracks spring from half to full size at the start and then hold, and a random turn
// keeps two of them from looking alike.
ParticleStyle Cracks(float radius) {
    return {.mesh = {"Vfx/Cracks", BuildCracks},
            .facing = engine::ParticleFacing::Emitter,
            .bursts = {{0, 1}},
            .lifetime = 0.48f,
            .size = radius,
            .sizeOverLife = {0.5f, 1, 1, 1, 1, 1},
            .rotation = {0, 360},
            .alphaOverLife = {0.9f, 0.9f, 0.8f, 0}};
}

void BuildHookAndChain(engine::MeshBuilder& mesh) {
    constexpr int links = 20;
    // The links stand closer than they are long, so they interlock: (0.09 + 0.04) * 2 * 1.5 = 0.39
    // against a pitch of 0.26. The last one is centred at 0.3 + 19 * 0.26 = 5.24, just before the
    // shaft begins at 5.3.
    constexpr float pitch = 0.26f;
    for (int link = 0; link < links; ++link) {
        // Every other link is rolled by 70 degrees and painted in the other metal, so that the
        // chain can be read as single links.
        const bool upright = link % 2 == 0;
        mesh.Paint(upright ? paint::charcoal : paint::darkSteel);
        mesh.Torus(0.09f, 0.04f, {{0, 0, 0.3f + link * pitch}, {0, 0, upright ? 70.0f : 0.0f}, {1, 1, 1.5f}}, 6);
    }
    // The prong is drawn once and mirrored to the other side. It leaves the end of the shaft,
    // bends outwards to 0.62 and runs back to a point at 5.15, so the barbs face the thrower.
    mesh.Paint(paint::charcoal).Limb({0, 0, 5.3f}, 0.09f, {0, 0, 5.95f}, 0.11f, 6).Mirrored([&] {
        mesh.Paint(paint::steel)
            .Sweep({{{{0, 0, 6}, 0.13f}, {{0.42f, 0, 5.9f}, 0.12f}, {{0.62f, 0, 5.55f}, 0.09f}, {{0.5f, 0, 5.15f}, 0}},
                    5,
                    1});
    });
}

// The white inner crescent is a tenth smaller, is tilted by 6 degrees and fades sooner, which
// leaves the coloured edge standing for a moment.
ParticleSystem& HalfSweep(Object& parent, const char* name, Color color) {
    constexpr float radius = 2.4f;
    return Once(parent, name,
                {{Crescent(radius, color, 110, 0.24f), atWaist},
                 {Crescent(radius * 0.9f, paint::white, 110, 0.2f), atWaist, {0, 0, 6}}});
}

// A burst at the weapon, and a wave that rolls on from it to 3 ahead.
ParticleSystem& KnockoutWave(Object& parent, const char* name, Color color) {
    const auto wave = [](float radius, Color tint) {
        ParticleStyle front = Crescent(radius, tint, 0, 0.28f);
        // The wave grows from 0.45 of its radius to the whole: one of 2 starts at 0.9 and, set 1
        // ahead, ends at 3.
        front.sizeOverLife = {0.45f, 0.9f, 1, 1};
        return front;
    };
    // Set forward, so that its ends stay within the cone that is hit.
    constexpr engine::Vec3 low{0, 0.4f, 1};
    constexpr engine::Vec3 blow{0, 0.9f, 1.5f};
    // Each wave is entered twice, the second time rolled by half a turn. That mirrors it from left
    // to right, so the front is even on both sides of the line ahead.
    return Once(parent, name,
                {{wave(2, color), low},
                 {wave(2, color), low, {0, 0, 180}},
                 {wave(1.65f, paint::white), low},
                 {wave(1.65f, paint::white), low, {0, 0, 180}},
                 {Flash(Sprite::Burst, 2.2f, color, 0.18f), blow},
                 {Flash(Sprite::Burst, 1.4f, ember, 0.18f), blow},
                 {Sparks(10, 2, paint::gold), blow}});
}

// Two coloured crescents start at -200 and -20, half a turn apart, so that the sweep seems to come
// from both sides. The white one begins 10 degrees off the first, a little further in.
ParticleSystem& FullSweep(Object& parent, const char* name, Color color) {
    constexpr float radius = 3.2f;
    return Once(parent, name,
                {{Shockwave(radius, color), onGround},
                 {DustRing(14, radius * 0.9f, 0.8f), onGround},
                 {Crescent(radius, color, 520, 0.3f), atWaist, {0, -200, 0}},
                 {Crescent(radius * 0.9f, paint::white, 520, 0.3f), atWaist, {0, -210, 0}},
                 {Crescent(radius * 0.8f, color, 520, 0.3f), atWaist, {0, -20, 0}}});
}

ParticleSystem& Stab(Object& parent, const char* name, Color color) {
    // The stretch is a ratio, so it is worked out from the length wanted: 2.8 / 1.7 is about 1.65.
    // The drift also gives the streak its direction, since it faces along its velocity, and
    // carries it 4 * 0.22 = 0.88 ahead.
    const auto lance = [](float width, float length, Color tint) {
        return ParticleStyle{.sprite = Sprite::Streak,
                             .facing = engine::ParticleFacing::Velocity,
                             .bursts = {{0, 1}},
                             .lifetime = 0.22f,
                             .drift = {0, 0, 4},
                             .size = width,
                             .stretch = length / width,
                             .colorOverLife = {tint}};
    };
    // The lances start here, and a small ring follows 0.04 s later at 2. The ring is turned by 90
    // degrees about x, so it stands upright across the thrust.
    constexpr engine::Vec3 ahead{0, atWaist.y, 1.2f};
    return Once(parent, name,
                {{lance(1.7f, 2.8f, color), ahead},
                 {lance(0.9f, 2.4f, paint::white), ahead},
                 {Delayed(0.04f, Shockwave(0.7f, color, 0.22f)), {0, atWaist.y, 2}, {90, 0, 0}}});
}

// The number of sparks and their reach follow from the size: 1.7 gives 6.8, rounded to 7 sparks,
// and 2.4 gives 10. A bigger blow thus needs no numbers of its own.
ParticleSystem& Impact(Object& parent, const char* name, float size, Color color) {
    return Once(parent, name,
                {{Flash(Sprite::Burst, size, color)},
                 {Flash(Sprite::Burst, size * 0.6f, paint::white)},
                 {Sparks(engine::RoundToInt(size * 4), size * 0.75f, color)}});
}

}  // namespace

ParticleSystem& HitSparks(Object& parent) { return Impact(parent, "HitSparks", 1.7f, amber); }

ParticleSystem& HeavyHit(Object& parent) { return Impact(parent, "HeavyHit", 2.4f, Color::Hex(0xFF5A1E)); }

ParticleSystem& ArrowHit(Object& parent) { return Impact(parent, "ArrowHit", 1.2f, amber); }

ParticleSystem& FireHit(Object& parent) {
    return Once(
        parent, "FireHit",
        {{Cloud(7, 0.9f, 0.9f, paint::orange)}, {Flash(Sprite::Burst, 2.2f, ember)}, {Sparks(8, 1.6f, paint::red)}});
}

ParticleSystem& IceHit(Object& parent) {
    return Once(parent, "IceHit",
                {{Flash(Sprite::Snowflake, 1.6f, paint::cyan, 0.22f)}, {Scatter(Sprite::Shard, 7, 1.1f, ice)}});
}

ParticleSystem& LightHit(Object& parent) {
    return Once(parent, "LightHit",
                {{Flash(Sprite::Spark, 2.8f, ember, 0.25f)}, {Scatter(Sprite::Spark, 7, 1.2f, paint::white, 0.5f)}});
}

ParticleSystem& StunHit(Object& parent) {
    return Once(parent, "StunHit",
                {{Flash(Sprite::Burst, 1.6f, ember)}, {Scatter(Sprite::Star, 6, 1.3f, paint::gold, 0.45f)}});
}

// The ring is turned upright, so that it opens across the line of fire and not along the ground.
ParticleSystem& FireMuzzle(Object& parent) {
    return Once(parent, "FireMuzzle",
                {{Shockwave(0.8f, paint::orange, 0.25f), {0, 0, 0.5f}, {90, 0, 0}},
                 {Flash(Sprite::Burst, 1.3f, paint::orange), {0, 0, 0.4f}}});
}

ParticleSystem& FireCharge(Object& parent) {
    // The negative speed draws the streaks inwards from a circle of radius 1. In 0.2 s they cover
    // 0.9, so they die just short of the centre and do not shoot out on the other side.
    const ParticleStyle gathering{.sprite = Sprite::Streak,
                                  .facing = engine::ParticleFacing::Velocity,
                                  .rate = 45,
                                  .lifetime = 0.2f,
                                  .shape = engine::EmitterShape::Circle,
                                  .radius = 1,
                                  .speed = -4.5f,
                                  .size = 0.26f,
                                  .stretch = 2,
                                  .colorOverLife = {paint::red, paint::orange, ember}};
    // The streaks come at a rate and not in a burst, so the duration decides their number: 45 *
    // 0.35 is about 16.
    return Once(parent, "FireCharge", {{gathering}, {Blaze(ember, paint::orange, 0.05f, 0.5f), {0, -0.1f, 0.3f}}},
                0.35f);
}

ParticleSystem& Pickup(Object& parent) {
    return Once(
        parent, "Pickup",
        {{Flash(Sprite::Ring, 1.3f, paint::cyan, 0.22f)}, {Scatter(Sprite::Spark, 5, 0.8f, paint::white, 0.45f)}});
}

ParticleSystem& JumpDust(Object& parent) {
    return Once(parent, "JumpDust", {{Shockwave(1.1f, dust), onGround}, {DustRing(8, 1, 0.7f), onGround}});
}

ParticleSystem& GroundBlast(Object& parent) {
    // The layers on the ground are sized as shares of this radius, so one change scales them
    // together. The rubble has numbers of its own and does not follow.
    constexpr float radius = 2.2f;
    return Once(parent, "GroundBlast",
                {{Cracks(radius * 0.9f), onGround},
                 {Shockwave(radius, paint::orange), justAboveGround},
                 {Flat(Flash(Sprite::Burst, radius * 1.7f, ember, 0.2f)), justAboveGround},
                 {DustRing(13, radius * 0.95f, 1), onGround},
                 {Rubble(10, 9)}});
}

ParticleSystem& StunAura(Object& parent) {
    constexpr float radius = 2.6f;
    ParticleStyle stars = Scatter(Sprite::Star, 9, radius, paint::gold, 0.6f);
    // Replaces the shape that Scatter sets: the stars now start from a circle and drift upwards at
    // 2.5.
    stars.shape = engine::EmitterShape::Circle;
    stars.drift.y = 2.5f;
    // The white wave is smaller, 0.8 * 2.6 = 2.08, and comes 0.1 s after the golden one, so the
    // two read as separate pulses.
    return Once(parent, "StunAura",
                {{Cracks(radius * 0.7f), onGround},
                 {Shockwave(radius, paint::gold, 0.45f), justAboveGround},
                 {Delayed(0.1f, Shockwave(radius * 0.8f, paint::white)), justAboveGround},
                 {DustRing(12, radius * 0.9f, 0.8f), onGround},
                 {stars, onGround}});
}

ParticleSystem& VanishSmoke(Object& parent) {
    return Once(parent, "VanishSmoke",
                {{Cloud(12, 0.9f, 1.2f, lilac, 0.7f), atWaist},
                 {Scatter(Sprite::Spark, 6, 1.4f, paint::white, 0.5f), atWaist}});
}

ParticleSystem& DeathPuff(Object& parent) {
    return Once(parent, "DeathPuff",
                {{Shockwave(1.8f, paint::white), onGround},
                 {Cloud(10, 1.1f, 1.1f, dust, 0.8f), atWaist},
                 {Scatter(Sprite::Star, 7, 2, paint::gold, 0.5f), atWaist}});
}

ParticleSystem& LevelUp(Object& parent) {
    ParticleStyle hoops = Shockwave(1, paint::gold, 0.55f);
    // Three hoops leave one after the other. At a drift of 4 and 0.14 s apart they climb with a
    // distance of 0.56 between them, and each has risen 2.2 when it fades.
    hoops.bursts = {{0, 1}, {0.14f, 1}, {0.28f, 1}};
    hoops.drift.y = 4;
    ParticleStyle rays = Rising(Sprite::Streak, ember, 34, 0.4f);
    rays.stretch = 4;
    rays.drift.y = 4;
    // The duration of 0.4 has to stay above 0.28, the time of the last hoop's burst, or that hoop
    // would be missing.
    return Once(parent, "LevelUp",
                {{Shockwave(2, paint::gold, 0.5f), onGround},
                 {hoops, onGround},
                 {rays, onGround},
                 {Scatter(Sprite::Star, 8, 1.7f, paint::gold, 0.45f), atWaist}},
                0.4f);
}

ParticleSystem& SwordSlash(Object& parent) { return HalfSweep(parent, "SwordSlash", paint::violet); }

ParticleSystem& GladiusSlash(Object& parent) { return HalfSweep(parent, "GladiusSlash", paint::red); }

ParticleSystem& SwordStab(Object& parent) { return Stab(parent, "SwordStab", paint::violet); }

ParticleSystem& SpearThrust(Object& parent) { return Stab(parent, "SpearThrust", teal); }

// One emitter and no layers, because the skills set its duration.
ParticleSystem& SpinSlash(Object& parent) {
    ParticleStyle whirlwind = Crescent(2.2f, paint::violet, 300, 0.2f);
    // The crescent comes with a burst, which would add an extra blade at the start. The rate takes
    // its place: 26 a second that live for 0.2 s keep about five in the air for as long as the
    // emitter runs.
    whirlwind.bursts.clear();
    whirlwind.rate = 26;
    whirlwind.size = {1.9f, 2.2f};
    whirlwind.rotation = {0, 360};
    whirlwind.colorOverLife = {paint::white, paint::violet, paint::violet};
    return parent.AddChild("SpinSlash", atWaist).Add<ParticleSystem>(whirlwind);
}

ParticleSystem& SpinFlare(Object& parent) {
    return Once(parent, "SpinFlare",
                {{Shockwave(2.2f, paint::red), onGround}, {Scatter(Sprite::Shard, 10, 2, lilac), atWaist}});
}

ParticleSystem& ClubTrail(Object& parent) { return Once(parent, "ClubTrail", {{Sparks(12, 1.8f, paint::orange)}}); }

ParticleSystem& SwordWave(Object& parent) { return KnockoutWave(parent, "SwordWave", paint::red); }

ParticleSystem& ShieldWave(Object& parent) { return KnockoutWave(parent, "ShieldWave", teal); }

ParticleSystem& DazingSwing(Object& parent) {
    // A sweep like those of FullSweep, but with a single coloured blade. The white one inside it
    // again starts 10 degrees off, and the stars scatter as far as the blade reaches.
    constexpr float radius = 2.2f;
    return Once(parent, "DazingSwing",
                {{Shockwave(radius, paint::gold), onGround},
                 {DustRing(10, radius * 0.9f, 0.8f), onGround},
                 {Crescent(radius, amber, 400, 0.26f), atWaist, {0, -120, 0}},
                 {Crescent(radius * 0.88f, paint::white, 400, 0.26f), atWaist, {0, -130, 0}},
                 {Scatter(Sprite::Star, 7, radius, paint::gold, 0.55f), atWaist}});
}

ParticleSystem& Cleave(Object& parent) { return FullSweep(parent, "Cleave", paint::red); }

ParticleSystem& SpearWhirl(Object& parent) { return FullSweep(parent, "SpearWhirl", teal); }

ParticleSystem& HookThrow(Object& parent) {
    // The mesh begins at the thrower and runs ahead, so growing from 0.1 to 1 looks like a chain
    // shooting out, and shrinking like one being hauled in. It appears after 0.18 s and is gone at
    // 0.82.
    const ParticleStyle hook{.mesh = {"Vfx/Hook", BuildHookAndChain},
                             .facing = engine::ParticleFacing::Emitter,
                             .bursts = {{0.18f, 1}},
                             .lifetime = 0.64f,
                             .size = 1,
                             .sizeOverLife = {0.1f, 0.65f, 1, 1, 0.75f, 0.5f, 0.3f, 0.1f},
                             .alphaOverLife = {1}};
    // The sparks wait for 0.36 s, which is when the hook first has its full size, and fly at 5.8,
    // close to its tip. The duration of 0.4 must outlast that delay.
    return Once(parent, "HookThrow", {{hook}, {Delayed(0.36f, Sparks(6, 1, ember)), {0, 0, 5.8f}}}, 0.4f);
}

ParticleSystem& AxeBlow(Object& parent) {
    // The effect is placed at the height of the waist, so the layers on the ground are lowered by
    // that height again. The crescent stays at the origin and is rolled by 80 degrees, nearly
    // upright, for a blow from above.
    constexpr engine::Vec3 struck{0, onGround.y - atWaist.y, 1.7f};
    return Once(parent, "AxeBlow",
                {{Cracks(1.5f), struck},
                 {Shockwave(1.6f, paint::red), struck},
                 {Crescent(2.3f, paint::red, 90, 0.2f), {}, {-25, 0, 80}},
                 {DustRing(8, 1.4f, 0.8f), struck},
                 {Rubble(6, 8), struck}});
}

}  // namespace content::vfx
