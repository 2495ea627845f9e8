/*
 * Each of these renderers fills one field of the draw list in Prepare, replacing what was there.
 */
#include "engine/graphics/Lighting.h"

#include "engine/graphics/DrawList.h"

namespace engine {

void Lighting::Prepare(DrawList& list) { list.light = light; }

void AreaTint::Prepare(DrawList& list) {
    const Vec3 center = transform.Position();
    list.tint = {{center.x, center.z}, transform.Scale().x / 2, Rgba(color)};
}

}  // namespace engine
