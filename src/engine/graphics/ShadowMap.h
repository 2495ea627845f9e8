#pragma once

#include <span>

#include "engine/graphics/Mesh.h"

namespace engine {

// The shadows of scenery that never moves, baked once. A point is looked up where the sun's ray through it meets the
// ground, so one fetch serves the ground, the scenery itself and whoever walks through the shade.
struct ShadowMap {
    static constexpr float tallest = 16;  // the height that a green of 255 stands for

    // Red is how much of the sun is hidden from the ground, green the height of the highest thing that hides it, blue
    // the gloom round the foot of things, alpha the noise behind Material::grain.
    Texture texture;
    Mat4 worldToMap{1};  // gives (u, v, height above the ground)
};

// `casters` holds three corners a triangle, in world space; `ground` is the area to cover.
ShadowMap BakeShadows(std::span<const Vec3> casters, const Extent& ground, float groundLevel, Vec3 sunDirection);

}  // namespace engine
