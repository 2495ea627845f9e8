#pragma once

#include "engine/runtime/Math.h"

namespace content::maps {

// The colours that make one kit of props look like different places.
struct Palette {
    engine::Color ground;
    engine::Color patch;  // lies in drifts on the ground
    engine::Color turf;
    engine::Color path;
    engine::Color paving;
    engine::Color mosaic;
    engine::Color water;
    engine::Color tallGrass;
    engine::Color stone;  // dressed: columns, walls, statues
    engine::Color rock;
    engine::Color wood;
    engine::Color plaster;
    engine::Color roof;
    engine::Color cloth;
    engine::Color leaf;
    engine::Color blossom;
    engine::Color flame;
};

// What is the same everywhere.
namespace paint {
inline constexpr engine::Color gold = engine::Color::Hex(0xFFC53D);
inline constexpr engine::Color bronze = engine::Color::Hex(0xC98A3A);
inline constexpr engine::Color iron = engine::Color::Hex(0x4A4A5E);
inline constexpr engine::Color steel = engine::Color::Hex(0xC9D4E2);
inline constexpr engine::Color terracotta = engine::Color::Hex(0xD06A3E);
inline constexpr engine::Color cream = engine::Color::Hex(0xFFF3DA);
inline constexpr engine::Color straw = engine::Color::Hex(0xEFC45A);
inline constexpr engine::Color dark = engine::Color::Hex(0x33283C);
}  // namespace paint

// Toward the yellow of sunlight and the blue of shade, which is livelier than toward white and black.
constexpr engine::Color Sunlit(engine::Color color, float amount = 0.25f) {
    return engine::Mix(color, engine::Color::Hex(0xFFF8C0), amount);
}
constexpr engine::Color Shady(engine::Color color, float amount = 0.25f) {
    return engine::Mix(color, color * engine::Color::Hex(0x3C4668), amount);
}

}  // namespace content::maps
