/*
 * Builds a mesh shape by shape, with a brush that holds the paint, the placement and the
 * deformation for whatever is added next. Shapes end up in Emit, which places their points,
 * smooths their normals and appends vertices and triangles, while a finished mesh is copied in by
 * Add. Group, TwoSided and Deformed run their steps with a changed brush and then put the old one
 * back, so settings made inside do not leak out. Finish hands over the mesh and leaves an empty
 * one, but keeps the brush.
 */
#include "engine/graphics/MeshBuilder.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/graphics/Noise.h"

namespace engine {
namespace {

// A face's normal, as long as twice its area.
Vec3 AreaNormal(const std::vector<Vec3>& points, const std::vector<std::uint32_t>& face) {
    // Sums a fan of triangles from the first corner. Signed areas cancel where the fan overlaps
    // itself, so a face with a notch still gets the right direction.
    Vec3 sum(0);
    for (std::size_t i = 2; i < face.size(); ++i) {
        sum += glm::cross(points[face[i - 1]] - points[face[0]], points[face[i]] - points[face[0]]);
    }
    return sum;
}

// Zero stands for having no direction, and Emit leaves out corners with such a normal.
Vec3 UnitOrZero(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : Vec3(0);
}

// Gives each corner of a shape the mean normal of the faces there that lie within the crease angle of its own.
class Smoothing {
public:
    // The points are already placed, so a mirroring matrix has turned the faces' winding around,
    // and `reversed` turns the normals back. The small slack on the cosine lets faces in one plane
    // blend despite rounding, even at a crease of 0.
    Smoothing(const std::vector<Vec3>& points, const Geometry& shape, float crease, bool reversed)
        : facesAt(points.size()), leastCosine(std::cos(glm::radians(crease)) - 1e-4f) {
        for (const auto& face : shape.faces) {
            // The size before the push is the index that this face's normal is about to get.
            for (const std::uint32_t point : face) facesAt[point].push_back(normals.size());
            normals.push_back(UnitOrZero(AreaNormal(points, face)) * (reversed ? -1.0f : 1.0f));
        }
    }

    Vec3 Normal(std::size_t face, std::uint32_t point) const {
        Vec3 sum(0);
        for (const std::size_t other : facesAt[point]) {
            // At a crease of 60 degrees the limit is about 0.5. Neighbouring sides of a cube have
            // a dot product of 0 and stay sharp, while faces 30 degrees apart reach 0.87 and
            // blend.
            if (glm::dot(normals[face], normals[other]) >= leastCosine) sum += normals[other];
        }
        return UnitOrZero(sum);
    }

private:
    std::vector<Vec3> normals;
    std::vector<std::vector<std::size_t>> facesAt;
    float leastCosine;
};

Extent ExtentOf(const std::vector<Vec3>& points) {
    Extent extent;
    for (const Vec3& point : points) extent.Include(point);
    return extent;
}

}  // namespace

Mat4 MeshPose::Matrix() const { return Compose(at, Euler(turn), scale); }

MeshBuilder& MeshBuilder::Paint(Color color) { return Paint(color, color); }

MeshBuilder& MeshBuilder::Paint(Color bottom, Color top) {
    brush.bottom = Rgba(bottom);
    brush.top = Rgba(top);
    // Painted prefers this function to the two colours, so it has to go.
    brush.colorAt = nullptr;
    // New paint starts out matt and unlit, so Gloss and Glow must be called after Paint. The
    // brush's other settings stay.
    return Gloss(0).Glow(0);
}

MeshBuilder& MeshBuilder::Paint(std::function<Color(Vec3)> colorAt) {
    brush.colorAt = std::move(colorAt);
    return Gloss(0).Glow(0);
}

MeshBuilder& MeshBuilder::Gloss(float amount) {
    brush.gloss = amount;
    return *this;
}

MeshBuilder& MeshBuilder::Glow(float amount) {
    brush.glow = amount;
    return *this;
}

MeshBuilder& MeshBuilder::Sway(float amount) {
    brush.sway = amount;
    return *this;
}

MeshBuilder& MeshBuilder::Mottle(float amount) {
    brush.mottle = amount;
    return *this;
}

MeshBuilder& MeshBuilder::Crease(float degrees) {
    brush.crease = degrees;
    return *this;
}

MeshBuilder& MeshBuilder::Outlined(bool outlined) {
    brush.outlined = outlined;
    return *this;
}

MeshBuilder& MeshBuilder::Joint(int index) {
    if (index < 0 || index >= maxJoints) throw std::out_of_range("A mesh has no joint " + std::to_string(index));
    brush.joint = index;
    return *this;
}

MeshBuilder& MeshBuilder::Box(const BoxShape& box, const MeshPose& pose) { return Add(Tessellate(box), pose); }

MeshBuilder& MeshBuilder::Cylinder(const CylinderShape& cylinder, const MeshPose& pose) {
    return Add(Tessellate(cylinder), pose);
}

MeshBuilder& MeshBuilder::Lathe(const LatheShape& lathe, const MeshPose& pose) { return Add(Tessellate(lathe), pose); }

MeshBuilder& MeshBuilder::Extrude(const ExtrudeShape& extrude, const MeshPose& pose) {
    return Add(Tessellate(extrude), pose);
}

MeshBuilder& MeshBuilder::Sweep(const SweepShape& sweep, const MeshPose& pose) { return Add(Tessellate(sweep), pose); }

MeshBuilder& MeshBuilder::Loft(const LoftShape& loft, const MeshPose& pose) { return Add(Tessellate(loft), pose); }

MeshBuilder& MeshBuilder::Sphere(float radius, const MeshPose& pose, int sides) {
    // The profile runs from pole to pole, half a turn, so it takes half as many steps as there are
    // sides: 12 sides give 6. At least 2 steps keep a ring at the equator.
    return Lathe({ArcPoints({0, 0}, radius, -90, 90, std::max(sides / 2, 2)), sides}, pose);
}

MeshBuilder& MeshBuilder::Dome(float radius, const MeshPose& pose, int sides) {
    std::vector<Vec2> profile = ArcPoints({0, 0}, radius, 0, 90, std::max(sides / 4, 2));
    // Starting from the centre of the base closes the dome underneath.
    profile.insert(profile.begin(), Vec2(0));
    return Lathe({std::move(profile), sides}, pose);
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, const MeshPose& pose, int sides) {
    return Cylinder({.radius = radius, .height = height, .taper = 0, .sides = sides}, pose);
}

MeshBuilder& MeshBuilder::Torus(float radius, float tubeRadius, const MeshPose& pose, int sides) {
    // The tube's own circle gets half the sides, held between 4 and 10: 12 gives 6, and 40 gives
    // 10.
    return Lathe({ArcPoints({radius, 0}, tubeRadius, -180, 180, std::clamp(sides / 2, 4, 10)), sides}, pose);
}

MeshBuilder& MeshBuilder::Rock(float radius, int seed, const MeshPose& pose, float roughness, int detail) {
    return Add(MakeRock(seed, roughness, detail), {pose.at, pose.turn, pose.scale * radius});
}

MeshBuilder& MeshBuilder::Limb(Vec3 from, float fromRadius, Vec3 to, float toRadius, int sides) {
    constexpr float diagonal = 0.7071f;
    const Vec3 along = Normalized(to - from);
    // Each end is rounded by a tip of no width and a ring at 45 degrees, so the limb reaches past
    // both points by the radius there.
    return Sweep({.path = {{from - along * fromRadius, 0},
                           {from - along * fromRadius * diagonal, fromRadius * diagonal},
                           {from, fromRadius},
                           {to, toRadius},
                           {to + along * toRadius * diagonal, toRadius * diagonal},
                           {to + along * toRadius, 0}},
                  .sides = sides});
}

MeshBuilder& MeshBuilder::Add(const Geometry& shape, const MeshPose& pose) {
    // The blend is a point's height within the unposed shape, 0 at the bottom and 1 at the top, so
    // the paint turns with the shape. A flat shape has no height to divide by; the floor of 1e-6
    // gives it 0 throughout, the bottom colour.
    const Extent extent = ExtentOf(shape.points);
    std::vector<float> blends;
    blends.reserve(shape.points.size());
    for (const Vec3& point : shape.points)
        blends.push_back((point.y - extent.min.y) / std::max(extent.Size().y, 1e-6f));
    return Emit(shape, pose, blends);
}

MeshBuilder& MeshBuilder::Add(const Mesh& other, const MeshPose& pose) {
    // Only the brush's matrix and deformation apply here. The copied vertices keep their own
    // colour, joint and other marks.
    const Mat4 matrix = brush.matrix * pose.Matrix();
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (Vertex vertex : other.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        if (brush.deform) vertex.position = brush.deform(vertex.position);
        vertex.normal = UnitOrZero(normalMatrix * vertex.normal);
        mesh.vertices.push_back(vertex);
    }
    const bool reversed = Mirrors(matrix);
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        AddTriangle(first + other.indices[i], first + other.indices[i + 1], first + other.indices[i + 2], reversed);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(std::vector<Vec3> corners, const MeshPose& pose) {
    Geometry shape{std::move(corners), {{}}};
    for (std::uint32_t i = 0; i < shape.points.size(); ++i) shape.faces.front().push_back(i);
    return Add(shape, pose);
}

MeshBuilder& MeshBuilder::Ring(float innerRadius, float outerRadius, const MeshPose& pose, float arc, int sides) {
    const Geometry shape = Tessellate(LatheShape{{{outerRadius, 0}, {innerRadius, 0}}, sides, arc});
    std::vector<float> blends;
    blends.reserve(shape.points.size());
    // A flat ring has no height to blend by, so the comparison gives 0 to the inner rim and 1 to
    // the outer. With radii 1 and 3, the limit is 2.
    for (const Vec3& point : shape.points) blends.push_back(glm::length(point) > (innerRadius + outerRadius) / 2);
    return Emit(shape, pose, blends);
}

MeshBuilder& MeshBuilder::Grid(Vec2 size, glm::ivec2 cells, const MeshPose& pose,
                               const std::function<float(Vec2)>& heightAt) {
    Geometry shape;
    const auto stride = static_cast<std::uint32_t>(cells.x + 1);
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const Vec2 xz = (Vec2(column, row) / Vec2(cells) - 0.5f) * size;
            const auto here = static_cast<std::uint32_t>(shape.points.size());
            shape.points.emplace_back(xz.x, heightAt ? heightAt(xz) : 0, xz.y);
            // A cell is added once its last corner exists. With 2 by 1 cells the stride is 3, and
            // point 4 closes the face 4, 1, 0, 3.
            if (row > 0 && column > 0) shape.faces.push_back({here, here - stride, here - stride - 1, here - 1});
        }
    }
    return Add(shape, pose);
}

MeshBuilder& MeshBuilder::Group(const MeshPose& pose, const Steps& steps) {
    Brush scoped = brush;
    // Multiplying on the right makes the pose act first, within the space of the groups around it.
    scoped.matrix *= pose.Matrix();
    return Scoped(std::move(scoped), steps);
}

// The steps run twice, so anything they change outside the builder changes twice. Emit and Add
// notice the mirrored matrix and keep the triangles facing outward.
MeshBuilder& MeshBuilder::Mirrored(const Steps& steps) { return Group({}, steps).Group({.scale = {-1, 1, 1}}, steps); }

MeshBuilder& MeshBuilder::Around(int count, const std::function<void(int)>& steps) {
    for (int i = 0; i < count; ++i) Group({.turn = {0, 360.0f * i / count, 0}}, [&] { steps(i); });
    return *this;
}

MeshBuilder& MeshBuilder::TwoSided(const Steps& steps) {
    Brush scoped = brush;
    scoped.twoSided = true;
    return Scoped(std::move(scoped), steps);
}

// Nested deformations run from the innermost outward. The present matrix is inverted, so no group
// around this call may flatten an axis.
MeshBuilder& MeshBuilder::Deformed(std::function<Vec3(Vec3)> move, const Steps& steps) {
    Brush scoped = brush;
    // `move` works in the space of the present group, whatever groups the steps open.
    scoped.deform = [move = std::move(move), outer = brush.deform, toMesh = brush.matrix,
                     toGroup = glm::inverse(brush.matrix)](Vec3 point) {
        const Vec3 moved = toMesh * Vec4(move(toGroup * Vec4(point, 1)), 1);
        return outer ? outer(moved) : moved;
    };
    return Scoped(std::move(scoped), steps);
}

Mesh MeshBuilder::Finish() {
    // The extent is measured only now, over final positions, so a mesh still being built has none.
    for (const Vertex& vertex : mesh.vertices) mesh.extent.Include(vertex.position);
    return std::exchange(mesh, {});
}

MeshBuilder& MeshBuilder::Scoped(Brush scoped, const Steps& steps) {
    Brush saved = std::exchange(brush, std::move(scoped));
    steps();
    brush = std::move(saved);
    return *this;
}

MeshBuilder& MeshBuilder::Emit(const Geometry& shape, const MeshPose& pose, const std::vector<float>& blends) {
    // A point goes through the pose, then the groups, and last the deformation, which expects mesh
    // space.
    const Mat4 matrix = brush.matrix * pose.Matrix();
    const bool reversed = Mirrors(matrix);
    std::vector<Vec3> points;
    for (const Vec3& point : shape.points) {
        const Vec3 placed = matrix * Vec4(point, 1);
        points.push_back(brush.deform ? brush.deform(placed) : placed);
    }
    // Smoothing sees the deformed points, so normals follow a bend. The extent below comes from
    // the unposed shape, which keeps texture coordinates independent of placement.
    const Smoothing smoothing(points, shape, brush.crease, reversed);
    const Extent extent = ExtentOf(shape.points);
    const std::size_t firstVertex = mesh.vertices.size();
    const std::size_t firstIndex = mesh.indices.size();
    // Starting from the vertex count makes the mottling repeat whenever the same steps are run.
    Dice dice(firstVertex);

    // Faces that agree about a corner's normal and colour share its vertex.
    std::vector<std::vector<std::uint32_t>> verticesAt(points.size());
    const auto vertexAt = [&](std::uint32_t point, Vec3 normal, float brightness) {
        for (const std::uint32_t index : verticesAt[point]) {
            // Mottling gives each face a brightness of its own, so nothing is shared then. Without
            // it a point has just one colour, and comparing normals is enough.
            if (brush.mottle == 0 && glm::dot(mesh.vertices[index].normal, normal) > 0.9999f) return index;
        }
        Vertex& vertex = mesh.vertices.emplace_back(Painted(points[point], blends[point], brightness));
        const Vec3 within = (shape.points[point] - extent.min) / glm::max(extent.Size(), 1e-6f);
        vertex.normal = normal;
        // The texture lies over the shape as seen from above: u grows with x, and v falls as z
        // grows.
        vertex.uv = {within.x, 1 - within.z};
        return verticesAt[point].emplace_back(mesh.vertices.size() - 1);
    };
    for (std::size_t face = 0; face < shape.faces.size(); ++face) {
        const std::vector<std::uint32_t>& corners = shape.faces[face];
        const float brightness = 1 + dice.Between(-brush.mottle, brush.mottle);
        std::vector<std::uint32_t> fan;
        for (const std::uint32_t point : corners) {
            const Vec3 normal = smoothing.Normal(face, point);
            const bool repeats = !fan.empty() && mesh.vertices[fan.back()].position == points[point];
            // A corner at the same place as the one before it is skipped, so a quad whose side has
            // shrunk to a point becomes a triangle. The fan holds indices because adding vertices
            // may move them in memory.
            if (normal != Vec3(0) && !repeats) fan.push_back(vertexAt(point, normal, brightness));
        }
        // Corners 0, 1, 2, 3 give the triangles 0, 1, 2 and 0, 2, 3, which suits convex faces.
        for (std::size_t i = 2; i < fan.size(); ++i) AddTriangle(fan[0], fan[i - 1], fan[i], reversed);
    }
    if (brush.twoSided) AddBackSides(firstVertex, firstIndex);
    return *this;
}

Vertex MeshBuilder::Painted(Vec3 position, float blend, float brightness) const {
    // The colour function is given the final position in the mesh, after placing and deforming,
    // not one in the shape's own space.
    const Vec4 color = brush.colorAt ? Rgba(brush.colorAt(position)) : glm::mix(brush.bottom, brush.top, blend);
    // Brightness leaves alpha alone, so mottling does not change how see-through a face is. Sway
    // is scaled by the blend, which holds the foot of a shape still while its top bends.
    return {.position = position,
            .color = Pack(Vec4(Vec3(color) * brightness, color.a)),
            .joint = static_cast<std::uint8_t>(brush.joint),
            .glow = ToByte(brush.glow),
            .gloss = ToByte(brush.gloss),
            .sway = ToByte(brush.sway * blend),
            .outlined = brush.outlined};
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, bool reversed) {
    const auto position = [&](std::uint32_t index) { return mesh.vertices[index].position; };
    // Corners that coincide leave no area to draw. This also catches a fan whose last corner meets
    // its first.
    if (position(a) == position(b) || position(b) == position(c) || position(c) == position(a)) return;
    // Swapping two corners restores the winding that a mirroring matrix has reversed.
    mesh.indices.insert(mesh.indices.end(), {a, reversed ? c : b, reversed ? b : c});
}

void MeshBuilder::AddBackSides(std::size_t firstVertex, std::size_t firstIndex) {
    // Every vertex since `firstVertex` gets a twin exactly `count` places later, with its normal
    // turned about, so adding `count` to an index finds the back.
    const auto count = static_cast<std::uint32_t>(mesh.vertices.size() - firstVertex);
    for (std::uint32_t i = 0; i < count; ++i) {
        Vertex back = mesh.vertices[firstVertex + i];
        back.normal = -back.normal;
        mesh.vertices.push_back(back);
    }
    // The end is fixed beforehand, since AddTriangle lengthens the list being read.
    const std::size_t end = mesh.indices.size();
    for (std::size_t i = firstIndex; i < end; i += 3) {
        AddTriangle(mesh.indices[i] + count, mesh.indices[i + 1] + count, mesh.indices[i + 2] + count, true);
    }
}

}  // namespace engine
