/*
 * Sets up the menu's arena with a plinth in its middle. The ground object hangs plinthHeight below
 * the parent, so the scenery and the plinth, both its children, go down together and the plinth's
 * top lands on the parent's origin. The plinth's mesh is built by a function that holds the shared
 * layout, so the palette is still there whenever that runs.
 */
#include "content/maps/Maps.h"
#include "content/maps/Scenery.h"
#include "content/maps/props/Props.h"
#include "engine/graphics/MeshRenderer.h"

namespace content {
namespace {

using namespace maps;

constexpr float plinthHeight = 0.6f;

// Two steps of stone with a gilt rim and a mosaic top. It stands on its origin.
void Plinth(engine::MeshBuilder& mesh, const Palette& palette) {
    constexpr int sides = 28;
    constexpr int studs = 14;
    const engine::Vec3 top{0, plinthHeight, 0};
    mesh.Paint(Shady(palette.stone, 0.25f), palette.stone).Cylinder({1.85f, 0.22f, 0.97f, 0.05f, sides});
    mesh.Paint(Shady(palette.mosaic), palette.mosaic).Cylinder({1.4f, 0.45f, 1, 0, sides});
    // The slab ends at 0.43 + 0.16 = 0.59, so the ring laid at plinthHeight clears it by 0.01.
    mesh.Paint(palette.stone, Sunlit(palette.stone)).Cylinder({1.52f, 0.16f, 1, 0.05f, sides}, {.at = {0, 0.43f, 0}});
    mesh.Paint(palette.mosaic).Ring(1.08f, 1.24f, {.at = top}, 360, sides);
    mesh.Paint(paint::gold).Gloss(0.8f).Torus(1.46f, 0.04f, {.at = top - engine::worldUp * 0.01f}, sides);
    mesh.Around(studs, [&](int) { mesh.Sphere(0.06f, {.at = {0, 0.32f, 1.41f}}, 8); });
}

}  // namespace

engine::Object& AddMenuBackdrop(engine::Object& parent) {
    const SharedLayout layout = MapLayout::Load("MenuBackdrop");
    engine::Object& ground = parent.AddChild("Arena", {0, -plinthHeight, 0});
    AddScenery(ground, layout, layout->extent);
    const auto build = [layout](engine::MeshBuilder& mesh) { Plinth(mesh, layout->palette); };
    ground.AddChild("Plinth").Add<engine::MeshRenderer>(engine::MeshSource{"Menu plinth", build}).isStatic = true;
    return ground;
}

}  // namespace content
