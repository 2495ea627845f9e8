#pragma once

#include <cstdint>

#include "engine/graphics/DrawList.h"

namespace engine {

// Draws one particle as it is so many seconds after its birth, if it lives that long. The seed decides all that is
// random about it. `mesh` is the style's, or null.
struct ParticlePainter {
    const ParticleStyle& style;
    const Mesh* mesh;
    const View& view;
    SpriteBatch& batch;

    void Paint(std::uint32_t runSeed, std::uint32_t index, float age, const Mat4& emitter) const;
};

}  // namespace engine
