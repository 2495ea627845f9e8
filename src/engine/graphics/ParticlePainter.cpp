/*
 * Works out a particle directly from its seed, index and age, and adds it to the batch as a sprite
 * or as mesh triangles. Nothing is kept between frames: Paint seeds the same Dice again and
 * repeats the same rolls, first for the lifetime, then in Launch and Evolve, and last for a mesh's
 * tumbling axis. Adding, removing or reordering a roll therefore changes the look of the rolls
 * after it.
 */
#include "engine/graphics/ParticlePainter.h"

#include "engine/graphics/Noise.h"

namespace engine {
namespace {

// A particle at one moment, in the world.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    // Already includes the emitter's scale, so the axes it is multiplied with must have unit
    // length.
    float size;
    float rotation;
    Vec4 color;
};

float Roll(Dice& dice, Spread spread) { return dice.Between(spread.low, spread.high); }

template <class Value>
Value OverLife(const std::vector<Value>& keys, float life, Value otherwise) {
    if (keys.empty()) return otherwise;
    // With three keys, life 0.75 gives place 1.5, halfway between the second and the third. The
    // index is capped below because place can reach the last key, as it does with a single key.
    // Life must not be negative, since place is cast to an index.
    const float place = life * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Mix(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - static_cast<float>(before));
}

// Where it is born and which way it sets off, in the emitter's space.
std::pair<Vec3, Vec3> Launch(const ParticleStyle& style, Dice& dice, std::uint32_t index) {
    // Successive particles are a golden angle apart, which spreads even a few of them evenly round.
    constexpr float goldenTurn = 0.381966f;
    // The remainder keeps the product small enough for a float to hold its fraction well. The roll
    // adds up to 8% of a full turn, so that the pattern looks less regular.
    const float turn = 2 * pi * (static_cast<float>(index % 1024) * goldenTurn + 0.08f * dice.Fraction());
    const Vec3 outward(std::sin(turn), 0, std::cos(turn));
    // The square root spreads births evenly over a disc's area instead of crowding its middle. It
    // is rolled for circles too, though they start on the rim and do not use it.
    const float reach = std::sqrt(dice.Fraction());
    if (style.shape == EmitterShape::Circle) return {outward * style.radius, outward};
    if (style.shape == EmitterShape::Cone) {
        // The same reach sets both place and lean: a particle at the centre goes straight up, and
        // one at the rim leans by nearly the full coneAngle.
        const float lean = Radians(style.coneAngle) * reach;
        return {outward * style.radius * reach, outward * std::sin(lean) + worldUp * std::cos(lean)};
    }
    const Vec3 direction = dice.Direction();
    return {direction * style.radius * reach, direction};
}

Particle Evolve(const ParticleStyle& style, Dice& dice, std::uint32_t index, float age, float life,
                const Mat4& emitter) {
    const auto [origin, direction] = Launch(style, dice, index);
    const Vec3 thrown = direction * Roll(dice, style.speed);
    const float slowing = std::exp(-style.drag * age);
    // The distance covered at a speed that decays exponentially. With drag 2 and age 1 it is (1 -
    // 0.135) / 2, about 0.43 of the undamped distance. Zero drag would divide by zero, so it uses
    // the age itself.
    const float travel = style.drag > 0 ? (1 - slowing) / style.drag : age;
    const Quat orbit = AngleAxis(style.orbit * age, worldUp);
    const Vec3 local = orbit * (origin + thrown * travel) + style.drift * age;
    const Vec3 localVelocity =
        orbit * thrown * slowing + glm::cross(worldUp, local) * Radians(style.orbit) + style.drift;

    // Read from the x axis alone, so the emitter is expected to be scaled evenly.
    const float scale = glm::length(Vec3(emitter[0]));
    // The speed gained by falling, in world space, so a tilted emitter's particles still drop
    // straight down. Multiplied by age / 2 below, it gives the distance: gravity 10 at scale 1 for
    // 2 seconds is a speed of 20 and a drop of 20.
    const Vec3 fall = -worldUp * style.gravity * scale * age;
    const Color color = OverLife(style.colorOverLife, life, Color{});
    return {Vec3(emitter * Vec4(local, 1)) + fall * age / 2.0f, Vec3(emitter * Vec4(localVelocity, 0)) + fall,
            Roll(dice, style.size) * OverLife(style.sizeOverLife, life, 1.0f) * scale,
            Roll(dice, style.rotation) + Roll(dice, style.spin) * age,
            Rgba(color.WithAlpha(color.a * OverLife(style.alphaOverLife, life, 1.0f)))};
}

// The directions in the world of a sprite's right and up.
std::pair<Vec3, Vec3> SpriteAxes(ParticleFacing facing, const Particle& particle, const View& view,
                                 const Mat4& emitter) {
    if (facing == ParticleFacing::Velocity) {
        const Vec3 right = Normalized(glm::cross(particle.velocity, view.forward));
        // Up is the velocity as seen on the screen, so stretch lengthens the sprite along its
        // path. A particle at rest or moving straight along the view has no such direction and
        // falls through to the camera's axes.
        if (right != Vec3(0)) return {right, glm::cross(view.forward, right)};
    }
    const bool flat = facing == ParticleFacing::Emitter;
    const Vec3 right = flat ? Normalized(Vec3(emitter[0])) : view.right;
    const Vec3 up = flat ? Normalized(Vec3(emitter[2])) : view.up;
    const float cosine = std::cos(Radians(particle.rotation));
    const float sine = std::sin(Radians(particle.rotation));
    return {right * cosine - up * sine, up * cosine + right * sine};
}

glm::mat3 MeshAxes(ParticleFacing facing, const Particle& particle, Dice& dice, const Mat4& emitter) {
    if (facing == ParticleFacing::Velocity) return glm::mat3_cast(LookRotation(particle.velocity));
    // The tumbling axis is random but comes from the replayed dice, so a particle keeps it from
    // frame to frame.
    if (facing == ParticleFacing::Camera) return glm::mat3_cast(AngleAxis(particle.rotation, dice.Direction()));
    const glm::mat3 axes(Normalized(Vec3(emitter[0])), Normalized(Vec3(emitter[1])), Normalized(Vec3(emitter[2])));
    return axes * glm::mat3_cast(AngleAxis(particle.rotation, worldUp));
}

// Particles are not depth-sorted, so a solid one keeps only the faces that look toward the eye. A glowing one is
// taken for a sheet of light, to be seen from both sides.
void PaintMesh(const ParticlePainter& painter, const Particle& particle, const glm::mat3& axes) {
    const Mesh& mesh = *painter.mesh;
    const glm::mat3 toWorld = axes * particle.size;
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const auto vertex = [&](int corner) -> const Vertex& { return mesh.vertices[mesh.indices[first + corner]]; };
        const auto place = [&](int corner) { return particle.position + toWorld * vertex(corner).position; };
        // The corners' winding decides which side is the front, so a mesh wound the other way
        // would show its inside.
        const Vec3 normal = glm::cross(place(1) - place(0), place(2) - place(0));
        const bool glows = vertex(0).glow > 0;
        if (!glows && glm::dot(normal, painter.view.eye - place(0)) < 0) continue;
        for (int corner = 0; corner < 3; ++corner) {
            // Simple light from above: a unit normal pointing up gives 1, sideways 0.8 and down
            // 0.6. Alpha is left alone.
            const float light = glows ? 1 : 0.8f + 0.2f * (axes * vertex(corner).normal).y;
            const Vec4 color = Unpack(vertex(corner).color) * particle.color * Vec4(Vec3(light), 1);
            painter.batch.AddCorner(place(corner), color, painter.style.additive);
        }
    }
}

}  // namespace

void ParticlePainter::Paint(std::uint32_t runSeed, std::uint32_t index, float age, const Mat4& emitter) const {
    Dice dice(runSeed, index);
    const float lifetime = Roll(dice, style.lifetime);
    // Also catches a lifetime of zero, which would otherwise be a divisor on the next line.
    if (age >= lifetime) return;
    const Particle particle = Evolve(style, dice, index, age, age / lifetime, emitter);
    // A radius about the particle's position, not the mesh's centre: bounds from -1 to 2 on each
    // axis count as 2 on each. For a sprite, the longer side is enough to cover its corners.
    const float reach =
        mesh ? glm::length(glm::max(-mesh->extent.min, mesh->extent.max)) : std::max(style.stretch, 1.0f);
    if (!view.Sees(particle.position, particle.size * reach)) return;

    if (mesh) {
        PaintMesh(*this, particle, MeshAxes(style.facing, particle, dice, emitter));
        return;
    }
    const auto [right, up] = SpriteAxes(style.facing, particle, view, emitter);
    const float half = particle.size / 2;
    batch.AddSprite(style.sprite, particle.position, right * half, up * half * style.stretch, particle.color,
                    style.additive);
}

}  // namespace engine
