/*
 * Cuts a flat stretch of ground into one mesh of painted areas. A Field keeps distances on a grid
 * of whole coordinates, lowered by the shapes added to it and read between the grid points by At.
 * CutSheet walks the same grid two triangles at a time, and its Cutter passes each triangle
 * through the coats in order, laying what a coat covers and handing the rest to the next. Fields
 * have to be filled before the cut, since coats only point to them.
 */
#include "content/maps/Field.h"

#include <unordered_map>

#include "engine/graphics/Noise.h"

namespace content::maps {
namespace {

using engine::Vec2;
using Polygon = std::vector<Vec2>;

// Lays polygons into a mesh, sharing the corners that those of one coat have in common.
class Cutter {
public:
    explicit Cutter(std::span<const Coat> coats) : coats(coats), corners(coats.size()) {}

    void Cut(std::initializer_list<Vec2> triangle) {
        rest = triangle;
        for (std::size_t coat = 0; coat < coats.size() && !rest.empty(); ++coat) {
            Split(coats[coat]);
            if (coats[coat].vertexAt) Lay(coat);
        }
    }

    engine::Mesh mesh;

private:
    // Moves the part of `rest` that the coat covers to `covered`.
    void Split(const Coat& coat) {
        const auto depth = [&](Vec2 point) { return coat.field ? coat.field->At(point) - coat.level : -1; };
        covered.clear();
        uncovered.clear();
        // Starting from the last corner closes the outline. It needs `rest` not to be empty, which
        // Cut checks before each call.
        Vec2 from = rest.back();
        float fromDepth = depth(from);
        for (const Vec2& to : rest) {
            const float toDepth = depth(to);
            if ((fromDepth < 0) != (toDepth < 0)) {
                // Just one of the depths is below 0, so the divisor can't be 0. From -1 to 3 the
                // crossing is at -1 / -4, a quarter of the way, and both parts get that corner.
                covered.push_back(engine::Mix(from, to, fromDepth / (fromDepth - toDepth)));
                uncovered.push_back(covered.back());
            }
            (toDepth < 0 ? covered : uncovered).push_back(to);
            from = to;
            fromDepth = toDepth;
        }
        std::swap(rest, uncovered);
    }

    void Lay(std::size_t coat) {
        // Straight cuts through a triangle leave convex pieces, so a fan from the first corner
        // fills them.
        for (std::size_t last = 2; last < covered.size(); ++last) {
            for (const Vec2& point : {covered[0], covered[last - 1], covered[last]}) {
                mesh.indices.push_back(CornerAt(coat, point));
            }
        }
    }

    std::uint32_t CornerAt(std::size_t coat, Vec2 point) {
        constexpr float stepsPerUnit = 1024;
        const glm::ivec2 step(glm::round(point * stepsPerUnit));
        // Corners that round to the same 1/1024 of a unit share a vertex, but only within one
        // coat, as each coat makes its own vertices.
        const std::int64_t key = step.x * (std::int64_t{1} << 32) + step.y;
        const auto [entry, isNew] = corners[coat].try_emplace(key, static_cast<std::uint32_t>(mesh.vertices.size()));
        if (isNew) {
            mesh.vertices.push_back(coats[coat].vertexAt(point));
            mesh.extent.Include(mesh.vertices.back().position);
        }
        return entry->second;
    }

    std::span<const Coat> coats;
    std::vector<std::unordered_map<std::int64_t, std::uint32_t>> corners;
    Polygon rest;
    Polygon covered;
    Polygon uncovered;
};

}  // namespace

Field::Field(const engine::Rect& area)
    : origin(glm::floor(area.min)),
      size(glm::ivec2(glm::ceil(area.max) - origin) + 1),
      values(static_cast<std::size_t>(size.x) * size.y, far) {}

void Field::Add(const engine::Rect& bounds, const std::function<float(Vec2)>& distance) {
    // Further than `far` from the bounds a distance can't lower any value, so those points are
    // skipped.
    const glm::ivec2 low = glm::max(glm::ivec2(bounds.min - far - origin), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(bounds.max + far - origin), size - 1);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            float& value = values[Index({x, y})];
            value = std::min(value, distance(origin + Vec2(x, y)));
        }
    }
}

void Field::Add(const Footprint& shape) {
    Add(shape.Bounds(), [&](Vec2 point) { return shape.Distance(point); });
}

void Field::AddLine(Vec2 from, Vec2 to, float width) {
    const Vec2 line = to - from;
    Add({glm::min(from, to) - width, glm::max(from, to) + width}, [&](Vec2 point) {
        const float along = engine::InverseLerp(0, glm::dot(line, line), glm::dot(point - from, line));
        return glm::distance(point, from + line * along) - width / 2;
    });
}

void Field::Roughen(float amount, float length, std::uint32_t seed) {
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            float& value = values[Index({x, y})];
            // Points still at `far` stay there. A shape added after this keeps its smooth edge.
            if (value < far) value += amount * (2 * engine::Noise((origin + Vec2(x, y)) / length, 2, seed) - 1);
        }
    }
}

float Field::At(Vec2 point) const {
    const Vec2 place = glm::clamp(point - origin, Vec2(0), Vec2(size - 1));
    // Keeps the corner at cell + 1 on the grid: with 11 points to a side, place 10 falls in cell 9
    // with a part of 1.
    const glm::ivec2 cell = glm::min(glm::ivec2(place), size - 2);
    const Vec2 part = place - Vec2(cell);
    const float first = values[Index(cell)];
    const float middle = values[Index(cell + (part.x > part.y ? glm::ivec2(1, 0) : glm::ivec2(0, 1)))];
    const float last = values[Index(cell + 1)];
    return first + (middle - first) * std::max(part.x, part.y) + (last - middle) * std::min(part.x, part.y);
}

engine::Mesh CutSheet(const engine::Rect& area, std::span<const Coat> coats) {
    Cutter cutter(coats);
    for (float z = std::floor(area.min.y); z < area.max.y; ++z) {
        for (float x = std::floor(area.min.x); x < area.max.x; ++x) {
            // Both triangles meet on the diagonal where At changes slope, so depth is linear
            // across each and the crossings found in Split are exact.
            cutter.Cut({{x, z}, {x, z + 1}, {x + 1, z + 1}});
            cutter.Cut({{x, z}, {x + 1, z + 1}, {x + 1, z}});
        }
    }
    return std::move(cutter.mesh);
}

}  // namespace content::maps
