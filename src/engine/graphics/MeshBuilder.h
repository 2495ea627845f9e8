#pragma once

#include <functional>
#include <optional>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Shapes.h"

namespace engine {

// Where a shape goes: it is scaled, then turned, then moved.
struct MeshPose {
    Vec3 at{0};
    Vec3 turn{0};  // Euler angles in degrees
    Vec3 scale{1};

    Mat4 Matrix() const;
};

// Builds a vertex-coloured mesh from shapes. The brush (paint, gloss, joint...) holds until it is changed.
//
//     mesh.Joint(head).Paint(bronze, gold).Gloss(0.8f).Sphere(0.3f, {.at = {0, 0.2f, 0}});
//     mesh.Mirrored([&] { mesh.Paint(bone).Sweep({.path = {{{0.2f, 0.3f, 0}, 0.08f}, {{0.5f, 0.6f, 0}, 0}}}); });
class MeshBuilder {
public:
    using Steps = std::function<void()>;

    // The brush. Each Paint also takes gloss and glow back to 0.
    MeshBuilder& Paint(Color color);
    MeshBuilder& Paint(Color bottom, Color top);                   // blended up each shape's own y, before it is placed
    MeshBuilder& Paint(std::function<Color(Vec3 point)> colorAt);  // by the place in the finished mesh
    MeshBuilder& Gloss(float amount);                              // 0 to 1: a highlight, for metal and glass
    MeshBuilder& Glow(float amount);                               // 0 to 1: shines by itself
    MeshBuilder& Sway(float amount);                               // 0 to 1: the top of each shape moves in the wind
    MeshBuilder& Mottle(float amount);                             // each face up to this much lighter or darker
    MeshBuilder& Crease(float degrees);    // faces meeting at less than this shade smoothly; 40 at first, 0 is faceted
    MeshBuilder& Outlined(bool outlined);  // off for eyes, trim and other details that an outline would blot out
    MeshBuilder& Joint(int index);         // into MeshRenderer::joints; shapes are placed in that joint's own space

    // Solids.
    MeshBuilder& Box(const BoxShape& box, const MeshPose& pose = {});
    MeshBuilder& Cylinder(const CylinderShape& cylinder, const MeshPose& pose = {});
    MeshBuilder& Lathe(const LatheShape& lathe, const MeshPose& pose = {});
    MeshBuilder& Extrude(const ExtrudeShape& extrude, const MeshPose& pose = {});
    MeshBuilder& Sweep(const SweepShape& sweep, const MeshPose& pose = {});
    MeshBuilder& Loft(const LoftShape& loft, const MeshPose& pose = {});
    MeshBuilder& Sphere(float radius, const MeshPose& pose = {}, int sides = 12);
    MeshBuilder& Dome(float radius, const MeshPose& pose = {}, int sides = 12);  // a sphere's upper half
    MeshBuilder& Cone(float radius, float height, const MeshPose& pose = {}, int sides = 8);
    MeshBuilder& Torus(float radius, float tubeRadius, const MeshPose& pose = {}, int sides = 12);  // lies flat
    MeshBuilder& Rock(float radius, int seed, const MeshPose& pose = {}, float roughness = 0.2f, int detail = 0);
    // A tapered rod with round ends.
    MeshBuilder& Limb(Vec3 from, float fromRadius, Vec3 to, float toRadius, int sides = 10);
    MeshBuilder& Add(const Geometry& shape, const MeshPose& pose = {});
    // Another mesh with the colours and joints that it has.
    MeshBuilder& Add(const Mesh& other, const MeshPose& pose = {});

    // Sheets, seen from one side only unless they are built inside TwoSided.
    MeshBuilder& Polygon(std::vector<Vec3> corners, const MeshPose& pose = {});  // convex, clockwise
    // A flat ring or disc facing up; an arc of it is centred on +z. Two paints blend from its inner to its outer edge.
    MeshBuilder& Ring(float innerRadius, float outerRadius, const MeshPose& pose = {}, float arc = 360, int sides = 24);
    // A sheet facing up, centred on the origin. Its uv runs from (0, 0) at -x +z to (1, 1) at +x -z, as in a map.
    MeshBuilder& Grid(Vec2 size, glm::ivec2 cells, const MeshPose& pose = {},
                      const std::function<float(Vec2 xz)>& heightAt = {});

    // Each of these runs `steps`, and afterwards puts the brush back as it was.
    MeshBuilder& Group(const MeshPose& pose, const Steps& steps);
    MeshBuilder& Mirrored(const Steps& steps);                              // as given, and again with x negated
    MeshBuilder& Around(int count, const std::function<void(int)>& steps);  // turned evenly about y
    MeshBuilder& TwoSided(const Steps& steps);
    MeshBuilder& Deformed(std::function<Vec3(Vec3)> move, const Steps& steps);  // bends, dents, curved shields

    Mesh Finish();

private:
    struct Brush {
        Vec4 bottom{1};
        Vec4 top{1};
        std::function<Color(Vec3)> colorAt;
        float gloss = 0;
        float glow = 0;
        float sway = 0;
        float mottle = 0;
        float crease = 40;
        bool outlined = true;
        bool twoSided = false;
        int joint = 0;
        Mat4 matrix{1};
        std::function<Vec3(Vec3)> deform;  // applied after the matrix
    };

    MeshBuilder& Scoped(Brush scoped, const Steps& steps);
    // `blends` says for each point how far it is from the bottom paint to the top one.
    MeshBuilder& Emit(const Geometry& shape, const MeshPose& pose, const std::vector<float>& blends);
    Vertex Painted(Vec3 position, float blend, float brightness) const;
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, bool reversed);
    void AddBackSides(std::size_t firstVertex, std::size_t firstIndex);

    Brush brush;
    Mesh mesh;
};

}  // namespace engine
