#pragma once

#include "engine/graphics/DrawList.h"

namespace engine {

// Draws the meshes of a sorted list on the CPU, lit as the shaders light them but at rest: no wind, ripples or
// particles. Triangles that reach behind the near plane are left out.
Texture Rasterize(const DrawList& list, int width, int height);

}  // namespace engine
