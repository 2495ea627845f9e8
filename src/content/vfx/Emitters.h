#pragma once

#include <initializer_list>

#include "content/heroes/models/Paint.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/runtime/Object.h"

// The few kinds of emitter that every effect is mixed from.
namespace content::vfx {

inline constexpr engine::Color dust = engine::Color::Hex(0xFFF3DC);
inline constexpr engine::Color ember = engine::Color::Hex(0xFFE45C);
inline constexpr engine::Color ice = engine::Color::Hex(0xBDF2FF);
inline constexpr engine::Color lilac = engine::Color::Hex(0xC79BFF);
inline constexpr engine::Color teal = engine::Color::Hex(0x17C5BC);
// Flat things lie this far up, clear of the ground.
inline constexpr engine::Vec3 onGround{0, 0.08f, 0};
inline constexpr engine::Vec3 atWaist{0, 0.8f, 0};

// One emitter of an effect, and where it sits.
struct Layer {
    engine::ParticleStyle style;
    engine::Vec3 at;
    engine::Vec3 turn;
};

// An effect that plays once, and one that goes on until it is stopped. Its bursts then recur every `period` seconds.
engine::ParticleSystem& Once(engine::Object& parent, const char* name, std::initializer_list<Layer> layers,
                             float duration = 0.3f);
engine::ParticleSystem& Lasting(engine::Object& parent, const char* name, std::initializer_list<Layer> layers,
                                float period = 1);
// A lasting effect that plays whenever its object is active.
void Ambient(engine::Object& parent, const char* name, std::initializer_list<Layer> layers, float period = 1);

// Bursts. `reach` is about how far the particles get.
engine::ParticleStyle Flash(engine::ParticleSprite sprite, float size, engine::Color color, float seconds = 0.16f);
engine::ParticleStyle Sparks(int count, float reach, engine::Color color);
engine::ParticleStyle Scatter(engine::ParticleSprite sprite, int count, float reach, engine::Color color,
                              float size = 0.3f);
engine::ParticleStyle Cloud(int count, float reach, float size, engine::Color color, float seconds = 0.45f);
engine::ParticleStyle DustRing(int count, float reach, float size);
engine::ParticleStyle Shockwave(float radius, engine::Color color, float seconds = 0.35f);
engine::ParticleStyle Rubble(int count, float speed);
// A level crescent round the emitter that turns leftward through `sweep` degrees, its middle passing straight ahead.
engine::ParticleStyle Crescent(float radius, engine::Color color, float sweep, float seconds);

// Streams.
engine::ParticleStyle Rising(engine::ParticleSprite sprite, engine::Color color, float rate, float size = 0.36f);
engine::ParticleStyle Blaze(engine::Color core, engine::Color tip, float radius, float size);
// Left behind in the world by an emitter that moves.
engine::ParticleStyle Wake(engine::ParticleSprite sprite, std::vector<engine::Color> colors, float rate, float size,
                           float seconds);
// One steady particle, renewed every `period` seconds.
engine::ParticleStyle Steady(engine::ParticleSprite sprite, float size, engine::Color color, float period = 1);

engine::ParticleStyle Flat(engine::ParticleStyle style);
engine::ParticleStyle Delayed(float seconds, engine::ParticleStyle style);

}  // namespace content::vfx
