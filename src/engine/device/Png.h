#pragma once

#include <string>

#include "engine/graphics/Texture.h"

namespace engine {

// The bytes of a 24-bit PNG file; the alpha is dropped. Throws std::runtime_error when it cannot be made.
std::string EncodePng(const Texture& picture);

}  // namespace engine
