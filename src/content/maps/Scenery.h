#pragma once

#include "content/maps/MapLayout.h"

namespace content::maps {

// The meshes that fade when the local hero walks in, in the order of the layout's grass and houses. Each has an
// object of its own that stands on its footprint.
struct FadingMeshes {
    std::vector<engine::Object*> grass;
    std::vector<engine::Object*> roofs;
};

// All that is seen of a layout within the area, with its light. Nothing is worked out until it is first drawn.
FadingMeshes AddScenery(engine::Object& root, const SharedLayout& layout, const engine::Rect& area);

// A child that stands in the footprint's middle and faces its way.
engine::Object& AddOn(engine::Object& parent, std::string name, const Footprint& footprint);

}  // namespace content::maps
