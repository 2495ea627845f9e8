/*
 * Finds a prop by name among the seven lists of the kit and adds the shapes that several props
 * share. The shape helpers append to the caller's MeshBuilder, whose brush lasts from one shape to
 * the next. Block, Beam, Blade and Archway use the brush as they find it, so the caller paints
 * first. Flame, Pillar, Pennant and GableRoof load their own colours and leave the brush changed.
 */
#include "content/maps/props/Props.h"

namespace content::maps {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// The lists are searched in the order given and the first exact match wins, so a name repeated in
// a later list is never reached. The result points into the list's own table, not at a copy.
const PropKind* FindProp(std::string_view name) {
    for (const std::span<const PropKind> kinds :
         {RuinProps(), LandmarkProps(), BorderProps(), CampProps(), WorkProps(), NatureProps(), LitterProps()}) {
        const auto found = std::ranges::find(kinds, name, &PropKind::name);
        if (found != kinds.end()) return &*found;
    }
    return nullptr;
}

MeshBuilder& Weathered(MeshBuilder& mesh, Color color) { return mesh.Paint(Shady(color, 0.2f), Sunlit(color, 0.08f)); }

// The builder centres a box on its position, so it is raised by half its height: a box 0.4 high at
// y 0 has its middle at 0.2.
void Block(MeshBuilder& mesh, Vec3 size, Vec3 at, float bevel, float yaw) {
    mesh.Box({size, bevel}, {at + Vec3(0, size.y / 2, 0), {0, yaw, 0}});
}

void Beam(MeshBuilder& mesh, Vec3 from, Vec3 to, float thickness) {
    const Vec3 line = to - from;
    // The box is long along y, so it is tipped from the vertical by this angle and then turned to
    // the line's heading. The two ends must differ, or the line has no direction.
    const float pitch = engine::Angle(engine::worldUp, line);
    mesh.Box({{thickness, glm::length(line), thickness}}, {(from + to) / 2.0f, {pitch, engine::Heading(line), 0}});
}

void Blade(MeshBuilder& mesh, Vec3 foot, Vec3 tip, float width) {
    const Vec3 lean = tip - foot;
    const float half = width / 2;
    // A three-sided spike without an underside. The tip is set straight ahead along z and the pose
    // turns it to its heading: a lean of (3, 4, 0) gives a local tip of (0, 4, 3).
    const engine::Geometry blade{
        {{-half, 0, 0}, {0, 0, half}, {half, 0, -half * 0.6f}, {0, lean.y, glm::length(engine::Flat(lean))}},
        {{0, 1, 3}, {1, 2, 3}, {2, 0, 3}}};
    mesh.Add(blade, {foot, {0, engine::Heading(lean), 0}});
}

void Flame(MeshBuilder& mesh, const Palette& palette, Vec3 at, float size) {
    const engine::LatheShape tongue{{{0.2f, 0}, {0.36f, 0.28f}, {0.17f, 0.68f}, {0, 1.15f}}, 5};
    mesh.Group({.at = at, .scale = Vec3(size)}, [&] {
        mesh.Paint(Sunlit(palette.flame, 0.85f), palette.flame).Glow(1).Sway(0.6f).Lathe(tongue);
        mesh.Paint(Sunlit(palette.flame, 0.3f), palette.flame * palette.flame).Glow(1).Sway(0.4f);
        // Three smaller tongues lean about the large one. At 0.58 of its size they reach about
        // 0.67 where it reaches 1.15, before the group's scale.
        mesh.Around(3, [&](int) { mesh.Lathe(tongue, {{0, 0, 0.24f}, {14, 0, 0}, Vec3(0.58f)}); });
    });
}

void Pillar(MeshBuilder& mesh, const Palette& palette, Vec3 at, float radius, float height) {
    // Foot and capital are one slab high each, and the shaft's profile runs between them. It rises
    // steadily only if the height is over 3.6 slabs, which is 2.16 radii.
    const float slab = radius * 0.6f;
    mesh.Group({.at = at}, [&] {
        Block(Weathered(mesh, Shady(palette.stone, 0.1f)), {radius * 2.7f, slab, radius * 2.7f}, {}, radius * 0.12f);
        Weathered(mesh, palette.stone).Crease(0).Mottle(0.035f);
        mesh.Lathe({{{radius * 1.22f, slab},
                     {radius, slab * 1.6f},
                     {radius * 0.84f, height - slab * 2},
                     {radius * 1.2f, height - slab}},
                    10});
        // The band must be wider than the shaft behind it, which has narrowed almost to 0.84 of
        // the radius here.
        mesh.Paint(palette.mosaic)
            .Lathe({{{radius * 0.9f, height - slab * 2.9f}, {radius * 0.9f, height - slab * 2.1f}}, 10});
        Block(Weathered(mesh, palette.stone), {radius * 2.5f, slab, radius * 2.5f}, {0, height - slab, 0},
              radius * 0.12f);
    });
}

void Archway(MeshBuilder& mesh, Vec3 size, float opening, float openingHeight, Vec3 at) {
    // The right half of the outline, from the crown down the arc and jamb, then out and up the
    // wall. An opening 2 wide and 3 high has its arc centred at y 2. The opening must be at least
    // half as high as it is wide, or that centre falls below the ground.
    std::vector<Vec2> half = engine::ArcPoints({0, openingHeight - opening / 2}, opening / 2, 90, 0, 4);
    half.insert(half.end(), {{opening / 2, 0}, {size.x / 2, 0}, {size.x / 2, size.y}, {0, size.y}});
    mesh.Extrude({engine::Symmetric(half), size.z}, {.at = at});
}

void Pennant(MeshBuilder& mesh, Color cloth, Vec3 top, float width, float length) {
    const std::vector<Vec2> half{{0, 0}, {width / 2, 0}, {width / 2, -length}, {0, -length * 0.8f}};
    mesh.Paint(Shady(cloth, 0.2f), cloth).Extrude({engine::Symmetric(half), 0.05f}, {.at = top});
    mesh.Paint(paint::gold)
        .Extrude({engine::StarPoints(4, width * 0.34f, width * 0.15f), 0.09f}, {.at = top - Vec3(0, length * 0.4f, 0)});
}

void GableRoof(MeshBuilder& mesh, const Palette& palette, Vec3 size, Vec3 at) {
    constexpr float eaves = 0.4f;
    constexpr int courses = 3;
    // For a size of (4, 1.5, 5) the pitch is 36.9 degrees, the slope 2.5 + 0.4 = 2.9, the depth
    // 5.8 and the ribs 9. The eaves alone make the depth 0.8, so there is at least one rib to
    // divide by.
    const float pitch = engine::Degrees(std::atan2(size.y, size.x / 2));
    const float slope = glm::length(Vec2(size.x / 2, size.y)) + eaves;
    const float depth = size.z + 2 * eaves;
    const int ribs = engine::RoundToInt(depth / 0.62f);
    const auto tiles = [&] {
        mesh.Paint(Sunlit(palette.stone));
        mesh.Box({{slope, 0.22f, depth + 0.1f}}, {.at = {slope / 2, -0.1f, 0}});
        // The seed is fixed and set inside the lambda, so the tile shades come out the same each
        // time it runs.
        Dice dice(1);
        for (int course = 0; course < courses; ++course) {
            for (int rib = 0; rib < ribs; ++rib) {
                const Color color = Shady(Sunlit(palette.roof, dice.Between(0, 0.16f)), 0.07f * course);
                mesh.Paint(Shady(color, 0.4f), color);
                // Tiles are 0.1 longer than their course, so that neighbouring courses overlap.
                // Course 0 lies at the ridge.
                mesh.Box({.size = {slope / courses + 0.1f, 0.2f, depth / ribs}, .taper = {1, 0.55f}},
                         {{slope * (course + 0.5f) / courses, 0.17f, depth * ((rib + 0.5f) / ribs - 0.5f)}, {0, 0, 4}});
            }
        }
    };
    mesh.Group({.at = at}, [&] {
        mesh.Paint(palette.plaster).Extrude({{{-size.x / 2, 0}, {size.x / 2, 0}, {0, size.y}}, size.z});
        mesh.Paint(paint::gold).Gloss(0.6f);
        mesh.Extrude({engine::StarPoints(8, size.y * 0.3f, size.y * 0.19f), size.z + 0.12f},
                     {.at = {0, size.y * 0.36f, 0}});
        // The tiles are laid flat from the ridge towards +x, then tipped down by the pitch about
        // the apex.
        mesh.Mirrored([&] { mesh.Group({{0, size.y, 0}, {0, 0, -pitch}}, tiles); });
        Block(Weathered(mesh, Sunlit(palette.roof)), {0.45f, 0.32f, depth + 0.2f}, {0, size.y + 0.05f, 0}, 0.1f);
    });
}

Vec3 Somewhere(Dice& dice, float radius) {
    // The square root spreads points evenly over the area: a fraction of 0.25 gives half the
    // radius, and the circle inside that holds a quarter of the ground.
    const float distance = radius * std::sqrt(dice.Fraction());
    return engine::Euler(0, dice.Between(0, 360), 0) * engine::worldForward * distance;
}

}  // namespace content::maps
