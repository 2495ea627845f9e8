/*
 * Measures meshes, carries their boxes and normals through matrices, and welds the hull for
 * outlines.
 */
#include "engine/graphics/Mesh.h"

#include <array>
#include <map>

#include "engine/graphics/MeshBuilder.h"

namespace engine {

void Extent::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Extent::Include(const Extent& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Extent Extent::Transformed(const Mat4& matrix) const {
    // The inside-out bounds of an empty box would overflow when subtracted.
    if (Empty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    Vec3 reach(0);
    // Each axis of the box adds the absolute value of its turned column, which spares visiting
    // eight corners. A half size of (2, 1, 0) turned 90 degrees about z becomes (1, 2, 0).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

Mesh MeshSource::Build() const {
    MeshBuilder builder;
    if (build) build(builder);
    return builder.Finish();
}

glm::mat3 NormalMatrix(const Mat4& matrix) {
    // The cofactors, unlike the inverse, also exist for a matrix that flattens.
    const glm::mat3 axes(matrix);
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    // Cofactors carry the determinant's sign, so a mirroring matrix would turn the normals inward
    // without this.
    return Mirrors(matrix) ? -cofactors : cofactors;
}

bool Mirrors(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

Mesh OutlineHull(const Mesh& mesh) {
    constexpr float weldsPerUnit = 2048;
    Mesh hull;
    hull.extent = mesh.extent;
    std::map<std::array<int, 4>, std::uint32_t> welded;
    for (const std::uint32_t index : mesh.indices) {
        const Vertex& vertex = mesh.vertices[index];
        if (!vertex.outlined) continue;
        const glm::ivec3 cell(glm::round(vertex.position * weldsPerUnit));
        // The joint is part of the key because positions in different joints' spaces may be equal
        // and yet lie apart. Normals are summed here and normalised at the end.
        const auto [entry, isNew] = welded.try_emplace({cell.x, cell.y, cell.z, vertex.joint}, hull.vertices.size());
        if (isNew) {
            hull.vertices.push_back(vertex);
        } else {
            hull.vertices[entry->second].normal += vertex.normal;
        }
        hull.indices.push_back(entry->second);
    }
    for (Vertex& vertex : hull.vertices) vertex.normal = Normalized(vertex.normal);
    return hull;
}

}  // namespace engine
