#pragma once

#include "content/maps/Field.h"
#include "content/maps/MapLayout.h"

namespace content::maps {

// What lies where on a part of a layout's ground, and the meshes that show it. For looks only.
class Terrain {
public:
    Terrain(SharedLayout layout, const engine::Rect& area);

    const SharedLayout layout;
    const engine::Rect area;

    engine::Mesh Ground() const;
    engine::Mesh Water() const;
    // Flagstones, mosaics and the kerbs of pools.
    void Paving(engine::MeshBuilder& mesh) const;

    bool Is(Surface surface, engine::Vec2 point) const;

private:
    void AddPath(const Path& track);
    void AddProp(const Placement& prop);
    void Overgrow();
    // With the light of the fires and lanterns nearby.
    engine::Color Lit(engine::Color color, engine::Vec2 point) const;

    void LayTile(engine::MeshBuilder& mesh, std::vector<engine::Vec2> corners, engine::Color color) const;
    void PaveRound(engine::MeshBuilder& mesh, const Footprint& plaza) const;
    void PaveSquare(engine::MeshBuilder& mesh, const Footprint& court) const;

    Field pond{area};
    Field water{area};  // ponds and pools
    Field paved{area};
    Field path{area};
    Field turf{area};
    Field patch{area};
    Field thicket{area};  // under tall grass
    Field solid{area};    // under props and houses
    Field firelight{area};
};

}  // namespace content::maps
