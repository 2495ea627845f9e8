#pragma once

#include <string_view>

#include "engine/graphics/Texture.h"

struct SDL_Surface;

namespace engine {

// Frees the surface. A null one gives an empty texture.
Texture TakeSurface(SDL_Surface* surface);

// An SVG document drawn as large as fits `size`, keeping its proportions. Empty when it cannot be read.
Texture RasterizeSvg(std::string_view document, glm::ivec2 size);

// Empty when the bytes are no PNG picture.
Texture DecodePng(std::string_view bytes);

}  // namespace engine
