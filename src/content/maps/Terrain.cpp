/*
 * Works out what lies where on the ground and cuts the meshes that show it. The constructor fills
 * a set of fields from the layout; a field is negative inside its shapes and rises outside them.
 * The order of filling matters, as some fields are made from others. After that the const methods
 * only read: Ground and Water cut sheets along chosen levels, and Is tells whether a point suits a
 * given surface.
 */
#include "content/maps/Terrain.h"

#include "content/maps/props/Props.h"

namespace content::maps {
namespace {

using engine::Color;
using engine::Noise;
using engine::Vec2;

// Cuts every corner off twice, which leaves a curve between the same ends.
std::vector<Vec2> Smoothed(std::vector<Vec2> points) {
    // Each pass doubles the number of points, so 3 become 12. Between ends at 0 and 4 the first
    // pass puts new ones at 1 and 3. The list must hold at least one point.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Vec2> finer{points.front()};
        for (std::size_t i = 1; i < points.size(); ++i) {
            for (const float share : {0.25f, 0.75f}) finer.push_back(engine::Mix(points[i - 1], points[i], share));
        }
        finer.push_back(points.back());
        points = std::move(finer);
    }
    return points;
}

engine::Vertex SheetVertex(Vec2 point, float height, Color color) {
    return {.position = OnGround(point, height), .normal = engine::worldUp, .color = engine::Pack(color)};
}

}  // namespace

Terrain::Terrain(SharedLayout shared, const engine::Rect& area) : layout(std::move(shared)), area(area) {
    for (const Footprint& shape : layout->ponds) pond.Add(shape);
    pond.Roughen(0.55f, 3, 1);
    // Copied after the roughening, so a pond has the same ragged shore in both fields, while
    // pools, added later, keep their smooth edges.
    water = pond;
    for (const Footprint& shape : layout->pools) water.Add(shape);
    for (const Footprint& shape : layout->pavings) paved.Add(shape);
    for (const Footprint& shape : layout->grass) thicket.Add(shape);
    thicket.Roughen(0.25f, 2, 2);
    for (const Footprint& shape : layout->houses) solid.Add(shape);
    for (const Path& track : layout->paths) AddPath(track);
    path.Roughen(0.5f, 2.6f, 3);
    for (const Placement& prop : layout->props) AddProp(prop);
    // Comes last: it reads thicket and pond, and roughens the turf that AddProp put round plants
    // along with the drifts.
    Overgrow();
}

void Terrain::AddPath(const Path& track) {
    const std::vector<Vec2> points = Smoothed(track.points);
    for (std::size_t i = 1; i < points.size(); ++i) path.AddLine(points[i - 1], points[i], track.width);
}

void Terrain::AddProp(const Placement& prop) {
    for (const Footprint& shape : prop.Solids()) solid.Add(shape);
    if (prop.kind->trait == Trait::Decks) {
        const Base& base = prop.kind->base;
        solid.Add({prop.at, (base.size + Vec2(base.span, 2)) * prop.scale, prop.yaw});
    }
    if (prop.kind->trait == Trait::Grows) turf.AddLine(prop.at, prop.at, 3.6f * prop.scale);
    if (prop.kind->trait == Trait::Shines) firelight.AddLine(prop.at, prop.at, prop.scale);
}

// Turf grows in drifts, and always round plants, tall grass and ponds.
void Terrain::Overgrow() {
    // A larger share raises the threshold and so widens the drifts. At a share of 0.5 it is 0.5,
    // and noise of 0.45 then gives -0.8, which is turf.
    const float threshold = engine::Mix(0.2f, 0.8f, layout->turfShare);
    turf.Add(area, [&](Vec2 point) {
        const float drift = (Noise(point / 11.0f, 2, 4) - threshold) * 16;
        // The least of the three joins them: turf is wherever the noise allows it, within 1.3 of
        // tall grass or within 2.6 of a pond.
        return std::min({drift, thicket.At(point) - 1.3f, pond.At(point) - 2.6f});
    });
    turf.Roughen(0.9f, 2.4f, 5);
    patch.Add(area, [](Vec2 point) { return (Noise(point / 6.0f, 3, 6) - 0.45f) * 8; });
}

Color Terrain::Lit(Color color, Vec2 point) const {
    // Squared below, so that the glow gathers near the fire: halfway out, at 1.75, the blend is
    // 0.55 * 0.25, about 0.14.
    const float nearness = engine::InverseLerp(3.5f, 0, firelight.At(point));
    return engine::Mix(color, Sunlit(layout->palette.flame, 0.35f), 0.55f * nearness * nearness);
}

engine::Mesh Terrain::Ground() const {
    const Palette& palette = layout->palette;
    const auto coat = [this](const Field* field, float level, Color color, float variety = 0.08f) {
        return Coat{field, level, [this, color, variety](Vec2 point) {
                        const float brightness = 1 + variety * (2 * Noise(point / 5.0f, 1, 7) - 1);
                        return SheetVertex(point, 0, Lit(color.Shaded(brightness), point));
                    }};
    };
    const Color shore = Sunlit(palette.path, 0.2f);
    // The order counts. Narrower levels of a field stand before wider ones, and the coat without a
    // field comes last to take what is left. The shore bands go by pond, not water, so pools get
    // none; a point 0.8 from a pond is past the first band and falls in the one up to 1.2.
    return CutSheet(area, std::array{
                              coat(&water, -1.7f, Shady(palette.water, 0.45f)),
                              coat(&water, 0, engine::Mix(palette.water, shore, 0.35f)),
                              coat(&pond, 0.35f, Shady(shore, 0.25f)),
                              coat(&pond, 1.2f, shore, 0.03f),
                              coat(&paved, -0.1f, Shady(engine::Mix(palette.paving, palette.ground, 0.5f), 0.3f)),
                              coat(&thicket, 0.15f, Shady(engine::Mix(palette.tallGrass, palette.turf, 0.4f), 0.5f)),
                              coat(&path, -0.2f, palette.path, 0.04f),
                              coat(&path, 0.05f, Shady(palette.path, 0.14f), 0.04f),
                              coat(&turf, -1.6f, Shady(palette.turf, 0.09f)),
                              coat(&turf, 0, palette.turf),
                              coat(&turf, 0.3f, Shady(engine::Mix(palette.turf, palette.ground, 0.65f), 0.1f)),
                              coat(&patch, 0, palette.patch, 0.04f),
                              coat(nullptr, 0, palette.ground, 0.04f),
                          });
}

engine::Mesh Terrain::Water() const {
    constexpr float foamWidth = 0.4f;
    // The ground is flat, so the water swells toward its middle instead, to cover a wader's feet.
    const auto surface = [this](Vec2 point) {
        const float depth = -water.At(point);
        const float deepness = engine::InverseLerp(0.6f, 2.2f, depth);
        const Color color = engine::Mix(Sunlit(layout->palette.water, 0.15f), layout->palette.water, deepness);
        engine::Vertex vertex = SheetVertex(point, engine::Mix(0.04f, 0.22f, deepness), color.WithAlpha(0.66f));
        vertex.glow = engine::ToByte(1 - depth / foamWidth);
        return vertex;
    };
    // Both coats share one surface; the extra cut puts vertices where the foam ends, so that the
    // glow, held per vertex, fades across just that band.
    return CutSheet(area, std::array{Coat{&water, -foamWidth, surface}, Coat{&water, 0, surface}});
}

// The tests narrow step by step, so a later one relies on those before it. Surfaces may overlap: a
// point 0.3 from a path and far from water, paving and solids is Verge, and it is Turf as well if
// the turf field is negative there.
bool Terrain::Is(Surface surface, Vec2 point) const {
    const float toWater = water.At(point);
    const float toSolid = solid.At(point);
    const float toPath = path.At(point);
    if (toSolid < 0 || thicket.At(point) < 0.2f) return false;
    if (surface == Surface::Water) return toWater < -1;
    if (toWater < -0.3f || paved.At(point) < 0.2f) return false;
    if (surface == Surface::Shore) return pond.At(point) < 0.8f;
    if (toWater < 1) return false;
    if (surface == Surface::Path) return toPath < -0.6f;
    if (toPath < -0.1f) return false;

    if (surface == Surface::Verge) return toPath < 0.5f;
    if (surface == Surface::Foot) return toSolid < 0.55f;
    if (surface == Surface::Beyond) return layout->outline.Distance(point) > 2 && toSolid > 1.2f && toPath > 1;
    return (turf.At(point) < 0) == (surface == Surface::Turf);
}

}  // namespace content::maps
