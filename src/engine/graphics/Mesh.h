#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/graphics/Texture.h"

namespace engine {

class MeshBuilder;

// The most joints that one mesh can bend at.
inline constexpr int maxJoints = 32;

// A box along the axes. It starts out holding nothing.
struct Extent {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool Empty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Include(Vec3 point);
    void Include(const Extent& other);
    Extent Transformed(const Mat4& matrix) const;
};

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color32 color;
    std::uint8_t joint = 0;  // the position is in this joint's own space
    std::uint8_t glow = 0;   // 255 ignores light and shadow
    std::uint8_t gloss = 0;  // 255 has the full highlight of polished metal
    std::uint8_t sway = 0;   // 255 bends fully in the wind
    bool outlined = true;
};

// Triangles, clockwise seen from outside. Build one with a MeshBuilder.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Extent extent;  // of the vertex positions

    std::size_t TriangleCount() const { return indices.size() / 3; }
};

// A mesh that is not built until it is first drawn. Sources of one name share one mesh, so the name must say
// everything that `build` depends on: "Props/Column/3/sandstone".
struct MeshSource {
    std::string name;
    std::function<void(MeshBuilder&)> build;

    Mesh Build() const;
};

// Carries normals through a matrix that may scale unevenly or mirror. The results need normalising.
glm::mat3 NormalMatrix(const Mat4& matrix);
bool Mirrors(const Mat4& matrix);

// The outlined part of a mesh with its corners welded and its normals averaged, so that it stays closed when it is
// pushed outward.
Mesh OutlineHull(const Mesh& mesh);

}  // namespace engine
