#pragma once

#include <string_view>

#include "engine/graphics/Texture.h"

namespace engine {

enum class Shader {
    Diffuse,      // "Diffuse": lit in bands, opaque
    Transparent,  // "Transparent/Diffuse": the same, faded as a whole by the colour's alpha
    Unlit,        // "Unlit": plain colour, blended by the vertices' and the colour's alpha, seen from both sides
    Additive,     // "Additive": like Unlit, but it only ever brightens
    Water,        // "Water": rippling and glinting; the vertices' alpha is its opacity and their glow its foam
    Storm,        // "Storm": like Unlit, with bright streaks that race up it
};

// Throws std::invalid_argument for a name that no shader has.
Shader FindShader(std::string_view name);

// How a mesh is drawn. Every renderer has its own copy.
struct Material {
    Shader shader = Shader::Diffuse;
    Color color{1, 1, 1, 1};  // multiplies the vertex colours
    float rim = 0;            // strength of the light along the silhouette; about 1 for figures
    float grain = 0;          // 0 to 1: faint patches fixed to the world, for the ground under a StaticScenery
    int renderQueue = 0;      // among blended meshes of one shader, a higher queue is drawn later
    TextureSource texture;    // optional; multiplies the colour of Diffuse and Transparent
};

}  // namespace engine
