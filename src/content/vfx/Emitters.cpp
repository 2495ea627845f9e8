/*
 * Builds particle effects out of layers, each a style with a place and a turn. The style functions
 * fill in a ParticleStyle from a few numbers and touch no object, while Flat and Delayed alter a
 * copy of a finished style. Once, Lasting and Ambient pass the layers on to AddLayers, which hangs
 * one child system per layer under a new root and gives them a common duration and loop setting.
 * Styles described by a reach take their speed from SpeedToReach and have to carry burstDrag as
 * their drag, since the one is worked out from the other.
 */
#include "content/vfx/Emitters.h"

#include "engine/graphics/MeshBuilder.h"

namespace content::vfx {
namespace {

using engine::Color;
using engine::EmitterShape;
using engine::ParticleFacing;
using engine::ParticleSprite;
using engine::ParticleStyle;
using engine::ParticleSystem;

// Shared by SpeedToReach and the styles that use it. Changing it alters how abruptly particles
// stop but not how far they get, as long as both sides use the same value.
constexpr float burstDrag = 9;

// Returns the system on the root, not one of the layers, so a caller that changes the result, as
// Ambient does, changes the root's settings alone.
ParticleSystem& AddLayers(engine::Object& parent, const char* name, std::initializer_list<Layer> layers, float duration,
                          bool loop) {
    // The root emits nothing, so that whoever places or turns it need not know where the layers sit.
    auto& root = parent.AddChild(name).Add<ParticleSystem>();
    for (const Layer& layer : layers) {
        engine::Object& child = root.object.AddChild("Layer", layer.at);
        child.transform.SetLocalEulerAngles(layer.turn);
        child.Add<ParticleSystem>(layer.style);
    }
    // Runs after the layers are in place, so that the search finds them. Bursts recur with the
    // duration, so layers with different durations would drift apart when looping.
    for (ParticleSystem* system : root.object.GetAllInChildren<ParticleSystem>()) {
        system->duration = duration;
        system->loop = loop;
    }
    return root;
}

// Drag that takes speed away in proportion to speed lets a particle travel its starting speed
// divided by the drag in all. For a reach of 2 and a slowest share of 0.6 this gives speeds from
// 10.8 to 18, which come to rest 1.2 to 2 away. Particles that die early stop a little short.
engine::Spread SpeedToReach(float reach, float slowestShare) {
    return {reach * burstDrag * slowestShare, reach * burstDrag};
}

// Of radius 1 and 170 degrees long, thickest and brightest at its left end, with a solid rim.
void BuildCrescent(engine::MeshBuilder& builder) {
    constexpr std::uint32_t segments = 18;
    // Vertices across the band at each step: the rim, a point a third of the way in and the inner
    // edge. It has to match the number of pairs in the loop below, because the indices are counted
    // from it.
    constexpr std::uint32_t rows = 3;
    engine::Mesh mesh;
    // Runs to segments inclusive, as 18 segments need 19 steps, which makes 57 vertices.
    for (std::uint32_t step = 0; step <= segments; ++step) {
        const float along = static_cast<float>(step) / segments;
        const engine::Vec3 outward = engine::Euler(0, engine::Mix(85.0f, -85.0f, along), 0) * engine::worldForward;
        // The power pushes the peak of the sine past the middle: it falls where along is about
        // 0.73, some 39 degrees to the far side of straight ahead, with a width of 0.43. The added
        // 0.01 keeps the two tips from shrinking to nothing.
        const float width = 0.42f * std::sin(engine::pi * std::pow(along, 2.2f)) + 0.01f;
        // Alpha drops from 1 at the rim through 0.9 to 0 at the inner edge, so the band fades
        // inward and only the rim is sharp.
        for (const auto& [inset, alpha] : {std::pair{0.0f, 1.0f}, std::pair{0.35f, 0.9f}, std::pair{1.0f, 0.0f}}) {
            mesh.vertices.push_back({.position = outward * (1 - inset * width),
                                     .color = engine::Pack(paint::white.WithAlpha(alpha)),
                                     .glow = 255});
        }
    }
    for (std::uint32_t corner = 0; corner < segments * rows; ++corner) {
        // The innermost vertex of a step has no neighbour further in, so a quad begun there would
        // join it to the rim of the next step. The last corner used is 52, whose quad ends at
        // vertex 56, the last one.
        if (corner % rows == rows - 1) continue;
        mesh.indices.insert(mesh.indices.end(),
                            {corner, corner + 1, corner + rows, corner + 1, corner + rows + 1, corner + rows});
    }
    builder.Add(mesh);
}

}  // namespace

ParticleSystem& Once(engine::Object& parent, const char* name, std::initializer_list<Layer> layers, float duration) {
    return AddLayers(parent, name, layers, duration, false);
}

ParticleSystem& Lasting(engine::Object& parent, const char* name, std::initializer_list<Layer> layers, float period) {
    return AddLayers(parent, name, layers, period, true);
}

void Ambient(engine::Object& parent, const char* name, std::initializer_list<Layer> layers, float period) {
    // Set on the root that Lasting returns, after its layers have been added.
    Lasting(parent, name, layers, period).playOnEnable = true;
}

ParticleStyle Flash(ParticleSprite sprite, float size, Color color, float seconds) {
    return {.sprite = sprite,
            .additive = 0.2f,
            .bursts = {{0, 1}},
            .lifetime = seconds,
            .size = size,
            .sizeOverLife = {0.55f, 1, 1.05f, 0.8f},
            .rotation = {0, 360},
            .colorOverLife = {paint::white, color, color},
            .alphaOverLife = {1, 1, 1, 0}};
}

// With these lifetimes the drag lets a spark cover roughly 83 to 94 percent of its full path
// before it dies.
ParticleStyle Sparks(int count, float reach, Color color) {
    return {.sprite = ParticleSprite::Streak,
            .facing = ParticleFacing::Velocity,
            .bursts = {{0, count}},
            .lifetime = {0.2f, 0.32f},
            .radius = 0.2f,
            .speed = SpeedToReach(reach, 0.6f),
            .drag = burstDrag,
            .size = {0.3f, 0.44f},
            .sizeOverLife = {1, 0.9f, 0.2f},
            .stretch = 2.2f,
            .colorOverLife = {paint::white, color, color},
            .alphaOverLife = {1}};
}

ParticleStyle Scatter(ParticleSprite sprite, int count, float reach, Color color, float size) {
    return {.sprite = sprite,
            .bursts = {{0, count}},
            .lifetime = {0.35f, 0.48f},
            .speed = SpeedToReach(reach, 0.6f),
            .drag = burstDrag,
            .gravity = 2,
            .size = {size * 0.7f, size * 1.2f},
            .sizeOverLife = {0.6f, 1, 1, 0},
            .rotation = {0, 360},
            .spin = {-300, 300},
            .colorOverLife = {color},
            .alphaOverLife = {1}};
}

ParticleStyle Cloud(int count, float reach, float size, Color color, float seconds) {
    return {.sprite = ParticleSprite::Puff,
            .bursts = {{0, count}},
            .lifetime = {seconds * 0.7f, seconds},
            .speed = SpeedToReach(reach, 0.6f),
            .drift = {0, 0.7f, 0},
            .drag = burstDrag,
            .size = {size * 0.7f, size * 1.1f},
            .sizeOverLife = {0.5f, 1, 0.9f, 0.6f, 0},
            .rotation = {-25, 25},
            .colorOverLife = {color},
            .alphaOverLife = {1, 0.9f}};
}

// A Cloud of the default lifetime thrown out from a circle. The slowest share rises from 0.6 to
// 0.85 so that the puffs keep together as a ring instead of filling the middle.
ParticleStyle DustRing(int count, float reach, float size) {
    ParticleStyle style = Cloud(count, reach, size, dust);
    style.shape = EmitterShape::Circle;
    style.speed = SpeedToReach(reach, 0.85f);
    style.drift.y = 1.1f;
    return style;
}

ParticleStyle Shockwave(float radius, Color color, float seconds) {
    return {.sprite = ParticleSprite::Ring,
            .facing = ParticleFacing::Emitter,
            .bursts = {{0, 1}},
            .lifetime = seconds,
            .size = 2 * radius,
            .sizeOverLife = {0.3f, 0.78f, 0.95f, 1.02f, 1.05f},
            .colorOverLife = {color},
            .alphaOverLife = {1, 1, 0.9f, 0}};
}

// Takes a launch speed and not a reach, and sets no drag: gravity alone bends the path.
ParticleStyle Rubble(int count, float speed) {
    // Captures nothing, so the mesh under this one name is the same whatever count and speed are
    // asked for.
    const auto chip = [](engine::MeshBuilder& mesh) {
        mesh.Paint(Color::Hex(0x7C6048), Color::Hex(0xCDB18C)).Crease(0).Rock(0.5f, 2);
    };
    return {.mesh = {"Vfx/Chip", chip},
            .bursts = {{0, count}},
            .lifetime = {0.38f, 0.48f},
            .shape = EmitterShape::Cone,
            .radius = 0.7f,
            .coneAngle = 45,
            .speed = {speed * 0.7f, speed},
            .gravity = 30,
            .size = {0.18f, 0.38f},
            .sizeOverLife = {1, 1, 1, 0.3f},
            .spin = {200, 600},
            .alphaOverLife = {1}};
}

// The mesh has radius 1, so size is the radius itself and not twice it as in Shockwave. Rotation
// starts at half the sweep and spin takes off the whole of it in one lifetime: a sweep of 120 in
// 0.2 seconds goes from 60 to -60 at -600 degrees a second. The time is a divisor and must not be
// zero.
ParticleStyle Crescent(float radius, Color color, float sweep, float seconds) {
    return {.mesh = {"Vfx/Crescent", BuildCrescent},
            .facing = ParticleFacing::Emitter,
            .bursts = {{0, 1}},
            .lifetime = seconds,
            .size = radius,
            .sizeOverLife = {0.85f, 1, 1.02f},
            .rotation = sweep / 2,
            .spin = -sweep / seconds,
            .colorOverLife = {color},
            .alphaOverLife = {1, 1, 0.85f, 0}};
}

ParticleStyle Rising(ParticleSprite sprite, Color color, float rate, float size) {
    return {.sprite = sprite,
            .rate = rate,
            .lifetime = {0.6f, 0.8f},
            .shape = EmitterShape::Circle,
            .radius = 0.75f,
            .drift = {0, 2.2f, 0},
            .size = {size * 0.8f, size * 1.15f},
            .sizeOverLife = {0.3f, 1, 1, 0.8f},
            .colorOverLife = {color},
            .alphaOverLife = {1, 1, 1, 0}};
}

ParticleStyle Blaze(Color core, Color tip, float radius, float size) {
    return {.sprite = ParticleSprite::Flame,
            .additive = 0.1f,
            .rate = 26,
            .lifetime = {0.35f, 0.5f},
            .shape = EmitterShape::Circle,
            .radius = radius,
            .speed = -radius,
            .drift = {0, 2.4f, 0},
            .size = {size * 0.7f, size},
            .sizeOverLife = {0.4f, 1, 0.8f, 0},
            .stretch = 1.3f,
            .colorOverLife = {core, engine::Mix(core, tip, 0.5f), tip, tip},
            .alphaOverLife = {0.95f}};
}

ParticleStyle Wake(ParticleSprite sprite, std::vector<Color> colors, float rate, float size, float seconds) {
    return {.sprite = sprite,
            .rate = rate,
            .lifetime = {seconds * 0.75f, seconds},
            .radius = size * 0.2f,
            .worldSpace = true,
            .size = {size * 0.75f, size},
            .sizeOverLife = {0.7f, 1, 0.6f, 0},
            .rotation = {-30, 30},
            .colorOverLife = std::move(colors),
            .alphaOverLife = {1, 0.8f}};
}

// The period must equal the one given to Lasting or Ambient: a shorter one leaves gaps and a
// longer one overlaps two particles. Size starts and ends at 1 and alpha stays at 1, so that the
// change from one particle to the next does not show.
ParticleStyle Steady(ParticleSprite sprite, float size, Color color, float period) {
    return {.sprite = sprite,
            .bursts = {{0, 1}},
            .lifetime = period,
            .size = size,
            .sizeOverLife = {1, 1.07f, 1},
            .colorOverLife = {color},
            .alphaOverLife = {1}};
}

// Turns the particle with its emitter instead of towards the camera, so the layer's own turn
// decides how it lies.
ParticleStyle Flat(ParticleStyle style) {
    style.facing = ParticleFacing::Emitter;
    return style;
}

// Shifts bursts only. A style that emits by rate alone, such as Rising or Wake, comes back
// unchanged.
ParticleStyle Delayed(float seconds, ParticleStyle style) {
    for (engine::ParticleBurst& burst : style.bursts) burst.time += seconds;
    return style;
}

}  // namespace content::vfx
