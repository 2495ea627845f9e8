#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/gui/Geometry2D.h"

namespace engine {

// A corner of a GUI polygon while it is being cut. The colour is premultiplied.
struct GuiPoint {
    Vec2 position{};  // window pixels
    Vec2 uv{};
    Vec4 color{1};
};

struct GuiVertex {
    Vec2 position;
    Vec2 uv;
    Color32 color;
};

enum class GuiShading { Textured, Grey, Flat };

// In software every texel fetched and every pixel blended costs, so large areas do without where they can.
struct GuiMaterial {
    GuiShading shading = GuiShading::Textured;
    int page = 0;  // of the atlas
    bool blended = true;

    bool operator==(const GuiMaterial&) const = default;
};

// One draw call.
struct GuiRun {
    GuiMaterial material;
    int firstIndex = 0;
    int indexCount = 0;
};

// A frame's triangles in drawing order. Masks and fills cut the polygons here, so they never split a draw call.
class GuiBatch {
public:
    void Clear();
    // Adds what lies inside all the edges of a convex polygon.
    void Add(std::span<const GuiPoint> corners, std::span<const HalfPlane> edges, GuiMaterial material);

    std::span<const GuiVertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const GuiRun> Runs() const { return runs; }

private:
    void Cut(const HalfPlane& edge);

    std::vector<GuiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<GuiRun> runs;
    std::vector<GuiPoint> polygon;  // these two are kept for their memory
    std::vector<GuiPoint> remainder;
};

}  // namespace engine
