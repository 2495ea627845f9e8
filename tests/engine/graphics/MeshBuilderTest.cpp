/*
 * Builds meshes and checks them by measurement. Signed volume shows whether a solid is closed and
 * faces outward, and a second check compares normals with the winding of the triangles. Solids go
 * through both plain, mirrored within a transformed group, and as a flipped copy. The remaining
 * tests cover flat sheets, the brush a group keeps to itself, and deformations inside a group.
 */
#include "engine/graphics/MeshBuilder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using Build = std::function<void(MeshBuilder&)>;

Mesh Built(const Build& build) { return MeshSource{"", build}.Build(); }

// Positive for a mesh that faces outward. Measured from a far point, it is only right for one that is closed.
float Volume(const Mesh& mesh) {
    // Any point would do for a closed mesh, as the parts outside it cancel. An uneven one makes a
    // hole or a flipped face show up in the sum.
    const glm::dvec3 apex(7, -5, 3);
    double volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return glm::dvec3(mesh.vertices[mesh.indices[i + n]].position) - apex; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return static_cast<float>(volume);
}

bool NormalsFollowWinding(const Mesh& mesh) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
        const Vec3 face = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        for (int n = 0; n < 3; ++n) {
            const Vec3 normal = corner(n).normal;
            // Written as a negation so that a normal that is not a number fails too. The small
            // allowance lets triangles of almost no area pass.
            if (glm::dot(face, normal) < -1e-7f || !(std::abs(glm::length(normal) - 1) < 1e-3f)) return false;
        }
    }
    return true;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardHoweverTheyArePlaced) {
    // An L of area 3, which at a depth of 0.5 has a volume of 1.5.
    const std::vector<Vec2> concave{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const std::vector<Vec2> backward(concave.rbegin(), concave.rend());
    const struct {
        const char* name;
        float volume;
        Build build;
    } solids[] = {
        {"box", 6,
         [](auto& mesh) {
             mesh.Box({{1, 2, 3}});
         }},
        {"bevelled box", 0.945f, [](auto& mesh) { mesh.Box({.bevel = 0.1f}); }},
        {"pyramid", 1 / 3.0f,
         [](auto& mesh) {
             // Moving the tip sideways does not change the volume: still a third of base times
             // height.
             mesh.Box({.taper = {0, 0}, .topShift = {1, 0}});
         }},
        {"cylinder", 2 * pi,
         [](auto& mesh) { mesh.Cylinder({.radius = 1, .height = 2, .bevel = 0.02f, .sides = 64}); }},
        {"cone", pi, [](auto& mesh) { mesh.Cone(1, 3, {}, 64); }},
        {"sphere", 4 * pi / 3, [](auto& mesh) { mesh.Sphere(1, {}, 64); }},
        {"dome", 2 * pi / 3, [](auto& mesh) { mesh.Dome(1, {}, 64); }},
        {"torus", 9.23f, [](auto& mesh) { mesh.Torus(2, 0.5f, {}, 64); }},
        {"quarter wall", 0.75f * pi,
         [](auto& mesh) {
             // A quarter of the ring between radii 1 and 2, one unit high: 3 pi / 4.
             mesh.Lathe({{{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}}, 16, 90});
         }},
        {"concave", 1.5f,
         [&](auto& mesh) {
             mesh.Extrude({concave, 0.5f});
         }},
        {"concave, the other way round", 1.5f,
         [&](auto& mesh) {
             mesh.Extrude({backward, 0.5f, 0.01f});
         }},
        {"tube along its own side", 2 * pi,
         [](auto& mesh) {
             mesh.Sweep({{{{0, 0, 0}, 1}, {{2, 0, 0}, 1}}, 64});
         }},
        {"loft", 2 * pi,
         [](auto& mesh) {
             // An ellipse with half axes 2 and 1 has area 2 pi. The middle section is only
             // shifted, which leaves the volume as it is.
             mesh.Loft({{{0, {4, 2}}, {0.5f, {4, 2}, {1, 0}}, {1, {4, 2}}}, 64, 0, 2});
         }},
        {"rock", 4.05f, [](auto& mesh) { mesh.Rock(1, 3, {}, 0, 2); }},
    };
    for (const auto& solid : solids) {
        SCOPED_TRACE(solid.name);
        const Mesh plain = Built(solid.build);
        const Mesh pair = Built([&](MeshBuilder& mesh) {
            // The scale doubles the volume and the mirror image doubles it again, hence the factor
            // of 4 below.
            mesh.Mirrored([&] { mesh.Group({{3, 1, 0}, {20, 50, 10}, {1, 2, 1}}, [&] { solid.build(mesh); }); });
        });
        // Flipping one axis turns the triangles inside out, so Add has to turn their winding back.
        const Mesh copy = Built([&](MeshBuilder& mesh) { mesh.Add(plain, {.scale = {1, -1, 1}}); });
        for (const auto& [mesh, factor] : {std::pair(&plain, 1), std::pair(&pair, 4), std::pair(&copy, 1)}) {
            EXPECT_NEAR(Volume(*mesh) / factor, solid.volume, solid.volume * 0.015f);
            EXPECT_TRUE(NormalsFollowWinding(*mesh));
        }
        // The same volume means that the hull of the outline is closed as well.
        EXPECT_NEAR(Volume(OutlineHull(plain)), solid.volume, solid.volume * 0.015f);
    }
}

TEST(MeshBuilder, SheetsFaceUp) {
    const Mesh sheets = Built([](MeshBuilder& mesh) { mesh.Grid({4, 2}, {4, 2}).Ring(0, 1).Ring(1, 2, {}, 90, 4); });
    // The grid has 8 cells of two triangles, the full disc one triangle for each of 24 sides, and
    // the quarter ring 4 pieces of two.
    EXPECT_EQ(sheets.TriangleCount(), 16u + 24 + 8);
    EXPECT_TRUE(NormalsFollowWinding(sheets));
    for (const Vertex& vertex : sheets.vertices) EXPECT_GT(vertex.normal.y, 0.999f);
}

TEST(MeshBuilder, AGroupKeepsItsBrushToItself) {
    const Mesh mesh = Built([](MeshBuilder& builder) {
        builder.Paint({1, 0, 0}, {0, 0, 1}).Joint(2);
        // Colour, joint and outline setting must all fall back to the outer brush when the group
        // ends.
        builder.Group({.at = {0, 10, 0}}, [&] { builder.Paint(Color{0, 1, 0}).Joint(5).Outlined(false).Box({}); });
        builder.Box({});
    });
    for (const Vertex& vertex : mesh.vertices) {
        const float y = vertex.position.y;
        // Vertices above 5 can only come from the raised box. The other box takes its first colour
        // at the bottom and its second at the top.
        EXPECT_EQ(vertex.color, Pack(y > 5 ? Color{0, 1, 0} : y > 0 ? Color{0, 0, 1} : Color{1, 0, 0}));
        EXPECT_EQ(vertex.joint, y > 5 ? 5 : 2);
    }
    // Just the outer box is outlined, and its faces share their corners in the hull.
    EXPECT_EQ(OutlineHull(mesh).vertices.size(), 8u);
    EXPECT_THROW(MeshBuilder().Joint(maxJoints), std::out_of_range);
}

TEST(MeshBuilder, ADeformationWorksInTheSpaceOfItsGroup) {
    const Mesh mesh = Built([](MeshBuilder& builder) {
        builder.Group({.at = {10, 0, 0}}, [&] {
            builder.Deformed([](Vec3 point) { return point * 2.0f; }, [&] { builder.Box({}, {.at = {1, 0, 0}}); });
        });
    });
    // The box spans 0.5 to 1.5 across, doubles to 1 to 3 and is then moved by 10. Doubling after
    // the move would give 21 to 23.
    EXPECT_EQ(mesh.extent.min, Vec3(11, -1, -1));
    EXPECT_EQ(mesh.extent.max, Vec3(13, 1, 1));
}

}  // namespace
