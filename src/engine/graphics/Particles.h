#pragma once

#include <vector>

#include "engine/graphics/Mesh.h"

namespace engine {

// The built-in pictures of particles, all white so that they can be given any colour.
enum class ParticleSprite {
    Glow,    // a soft ball of light
    Disc,    // a hard-edged dot
    Ring,    // a thin ring that fades inward: a shock wave
    Puff,    // a lumpy cloud, shaded underneath: dust and smoke
    Spark,   // a four-pointed glint
    Star,    // five-pointed
    Burst,   // a jagged impact flash
    Streak,  // a needle along its up direction
    Flame,
    Slash,  // a crescent bulging toward its up direction
    Swirl,
    Plus,
    Arrow,  // a chevron pointing up
    Snowflake,
    Shard,  // a diamond: splinters, leaves, confetti
    Bubble,
};

// Each particle draws its own value between the two. One number converts to a range without spread.
struct Spread {
    Spread(float value = 0) : low(value), high(value) {}
    Spread(float low, float high) : low(low), high(high) {}

    float low;
    float high;
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 1;
};

// Where particles are born, and which way they set off, in the emitter's own space.
enum class EmitterShape {
    Sphere,  // within the radius; outward
    Cone,    // within a level disc; up, leaning by as much as coneAngle
    Circle,  // on the rim of a level disc; outward along the ground
};

enum class ParticleFacing {
    Camera,    // a mesh tumbles about an axis of its own
    Velocity,  // faces the camera with its up along its motion; a mesh points its +z that way
    Emitter,   // lies in the emitter's xz plane with its up along +z: ground rings, slashes. Meshes turn about y.
};

// What a particle system emits. Times are seconds, angles degrees.
struct ParticleStyle {
    ParticleSprite sprite = ParticleSprite::Glow;
    // Optional: each particle is this small mesh in place of the sprite. What glows in it is seen from both sides.
    MeshSource mesh;
    float additive = 0;  // 0 covers what is behind, 1 only adds light. On bright sand use 0.5 at most.
    ParticleFacing facing = ParticleFacing::Camera;

    float rate = 0;  // particles a second
    std::vector<ParticleBurst> bursts;
    Spread lifetime = 0.5f;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float coneAngle = 25;
    Spread speed = 0;
    Vec3 drift{0};            // a velocity that all share, in the emitter's space
    float drag = 0;           // how fast `speed` dies away, a second
    float gravity = 0;        // downward acceleration; negative rises
    float orbit = 0;          // degrees a second round the emitter's y axis
    bool worldSpace = false;  // particles stay where they were born instead of moving with the emitter

    Spread size = 0.5f;                  // full width; a mesh's scale
    std::vector<float> sizeOverLife{1};  // factors, evenly spaced from birth to death
    float stretch = 1;                   // height as a multiple of width
    Spread rotation = 0;
    Spread spin = 0;  // degrees a second

    std::vector<Color> colorOverLife{{1, 1, 1, 1}};  // evenly spaced from birth to death
    std::vector<float> alphaOverLife{1, 1, 0};
};

}  // namespace engine
