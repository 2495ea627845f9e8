/*
 * Turns a layout into objects and meshes. AddScenery sets the light and makes the fading covers at
 * once, since its caller gets their objects, but leaves the rest to a function handed to
 * StaticScenery. When that runs, Furnish starts cutting the terrain's sheets on threads and
 * meanwhile places the listed props and strews the scattered ones. Dice seeded from indices and
 * grid cells make repeated runs give the same scene.
 */
#include "content/maps/Scenery.h"

#include <fmt/format.h>

#include <future>

#include "content/maps/Covers.h"
#include "content/maps/Terrain.h"
#include "content/maps/props/Props.h"
#include "engine/graphics/Lighting.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/StaticScenery.h"

namespace content::maps {
namespace {

using engine::MeshRenderer;
using engine::MeshSource;
using engine::Object;
using engine::StaticScenery;
using engine::Vec2;

constexpr std::uint32_t variants = 4;
// Seen from the battle camera, a thing covers this much ground behind it for each unit of its height.
constexpr float groundHiddenPerUnit = 1.25f;

// The name covers all that the mesh depends on: layout, kind and variant. Position, yaw and scale
// belong to the placement, and the dice are seeded from the variant alone, so props that share a
// name share a shape.
void Place(StaticScenery& scenery, const SharedLayout& layout, const Placement& prop, std::uint32_t variant) {
    MeshSource source{fmt::format("{}/{}/{}", layout->name, prop.kind->name, variant),
                      [layout, kind = prop.kind, variant](MeshBuilder& mesh) {
                          Dice dice(variant, 11);
                          kind->build(mesh, layout->palette, dice);
                      }};
    scenery.Place(std::move(source), OnGround(prop.at), {0, prop.yaw, 0}, engine::Vec3(prop.scale));
}

// Takes +y as away from the camera. A prop 4 high at scale 1 hides 4 * 1.25 = 5 units, so it
// counts as hiding the arena if the point 5 units behind it lies inside the outline, where
// distances are negative.
bool HidesArena(const MapLayout& layout, const Placement& prop) {
    return layout.outline.Distance(prop.at + Vec2(0, prop.kind->height * prop.scale * groundHiddenPerUnit)) < 0;
}

void Strew(StaticScenery& scenery, const Terrain& terrain, const Scatter& scatter, std::uint32_t seed) {
    // Cells are counted from the world's origin and only whole ones are used: with a spacing of 2,
    // an area from -5 to 5 gives cells -2 to 1, which cover -4 to 4.
    const glm::ivec2 low(glm::ceil(terrain.area.min / scatter.spacing));
    const glm::ivec2 high(glm::floor(terrain.area.max / scatter.spacing));
    for (int row = low.y; row < high.y; ++row) {
        for (int column = low.x; column < high.x; ++column) {
            Dice dice(static_cast<std::uint32_t>(row * 1000 + column), seed);
            const Vec2 at = Vec2{column + dice.Between(0.1f, 0.9f), row + dice.Between(0.1f, 0.9f)} * scatter.spacing;
            if (!terrain.Is(scatter.on, at)) continue;
            // Things of a kind keep together, as plants do.
            const float luck = (dice.Fraction() + engine::Noise(at / (3 * scatter.spacing), 1, seed)) / 2;
            if (luck > scatter.chance) continue;
            const Placement prop{scatter.kind, at, dice.Between(0, 360), scatter.scale * dice.Between(0.8f, 1.2f)};
            if (scatter.on == Surface::Beyond && HidesArena(*terrain.layout, prop)) continue;
            Place(scenery, terrain.layout, prop, static_cast<std::uint32_t>(dice.Between(0, variants)));
        }
    }
}

void AddSheet(Object& root, std::string name, std::function<void(MeshBuilder&)> build, engine::Material material) {
    MeshRenderer& sheet =
        root.AddChild(name).Add<MeshRenderer>(MeshSource{name, std::move(build)}, std::move(material));
    sheet.isStatic = true;
    sheet.bakesShadow = false;
}

// A sheet of the terrain, begun on a thread of its own: it depends on the terrain alone, which nothing changes, and the
// ground's takes as long as all the props that are built meanwhile. Taken once; asked again, it is cut again.
class SheetInAdvance {
public:
    using Cut = engine::Mesh (Terrain::*)() const;

    // The task holds its own pointer to the terrain, taken from the member because the parameter
    // has been moved from by then.
    SheetInAdvance(std::shared_ptr<const Terrain> terrain, Cut cut)
        : terrain(std::move(terrain)),
          cut(cut),
          cutting(std::async(std::launch::async, [of = this->terrain, cut] { return ((*of).*cut)(); })) {}

    engine::Mesh Take() { return cutting.valid() ? cutting.get() : ((*terrain).*cut)(); }

private:
    std::shared_ptr<const Terrain> terrain;
    Cut cut;
    // Must stay below the terrain, as members are initialised in this order and the task copies
    // that pointer.
    std::future<engine::Mesh> cutting;
};

void Furnish(StaticScenery& scenery, const SharedLayout& layout, const engine::Rect& area) {
    const auto terrain = std::make_shared<const Terrain>(layout, area);
    // Shared, because std::function needs a callable that can be copied and a future cannot be.
    const auto ground = std::make_shared<SheetInAdvance>(terrain, &Terrain::Ground);
    const auto water = std::make_shared<SheetInAdvance>(terrain, &Terrain::Water);
    AddSheet(scenery.object, "Ground",
             [terrain, ground](MeshBuilder& mesh) { terrain->Paving(mesh.Add(ground->Take())); }, {.grain = 1});
    AddSheet(scenery.object, "Water surface", [water](MeshBuilder& mesh) { mesh.Add(water->Take()); },
             {.shader = engine::Shader::Water});

    std::uint32_t count = 0;
    for (const Placement& prop : layout->props) {
        // Counted before the area is tested, so a prop keeps its variant whatever the area: the
        // sixth gets 5 % 4 = 1.
        const std::uint32_t variant = count++ % variants;
        if (area.Contains(prop.at)) Place(scenery, layout, prop, variant);
    }
    for (const Scatter& scatter : layout->scatter) Strew(scenery, *terrain, scatter, count++);
}

using CoverBuilder = void (*)(MeshBuilder&, const Palette&, const Footprint&);

MeshRenderer& AddCover(Object& root, const std::string& name, const SharedLayout& layout, const Footprint& footprint,
                       CoverBuilder build) {
    return AddOn(root, name, footprint)
        .Add<MeshRenderer>(MeshSource{fmt::format("{}/{}/{},{}", layout->name, name, footprint.at.x, footprint.at.y),
                                      [=](MeshBuilder& mesh) { build(mesh, layout->palette, footprint); }});
}

}  // namespace

FadingMeshes AddScenery(Object& root, const SharedLayout& layout, const engine::Rect& area) {
    root.Add<engine::Lighting>().light = layout->light;
    root.Add<StaticScenery>().furnish = [layout, area](StaticScenery& scenery) { Furnish(scenery, layout, area); };

    FadingMeshes fading;
    // A footprint outside the area leaves no gap in the list, so an index matches the layout's
    // only if none before it was left out.
    for (const Footprint& patch : layout->grass) {
        if (area.Contains(patch.at)) fading.grass.push_back(&AddCover(root, "Grass", layout, patch, TallGrass).object);
    }
    for (const Footprint& house : layout->houses) {
        if (!area.Contains(house.at)) continue;
        AddCover(root, "Footing", layout, house, HouseFooting).isStatic = true;
        fading.roofs.push_back(&AddCover(root, "House", layout, house, HouseTop).object);
    }
    return fading;
}

Object& AddOn(Object& parent, std::string name, const Footprint& footprint) {
    Object& child = parent.AddChild(std::move(name), OnGround(footprint.at));
    child.transform.SetLocalEulerAngles({0, footprint.yaw, 0});
    return child;
}

}  // namespace content::maps
