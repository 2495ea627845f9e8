#pragma once

#include "engine/graphics/Particles.h"

namespace engine {

// All the particle sprites in one texture, with premultiplied alpha.
Texture PaintSpriteAtlas();

// Where a point of a sprite, from (-1, -1) at its bottom left to (1, 1), lies in the atlas.
Vec2 AtlasUv(ParticleSprite sprite, Vec2 point);

}  // namespace engine
