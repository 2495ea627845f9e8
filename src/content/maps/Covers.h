#pragma once

#include "content/maps/MapLayout.h"
#include "engine/graphics/Mesh.h"

// The two things that hide units. Their meshes are in the footprint's own space.
namespace content::maps {

void TallGrass(engine::MeshBuilder& mesh, const Palette& palette, const Footprint& patch);

// A house has a door in each gable. Its footing stays when the rest fades, to show where the walls are.
void HouseFooting(engine::MeshBuilder& mesh, const Palette& palette, const Footprint& house);
void HouseTop(engine::MeshBuilder& mesh, const Palette& palette, const Footprint& house);
// In the world.
std::vector<Footprint> HouseWalls(const Footprint& house);

}  // namespace content::maps
