/*
 * Cuts convex polygons by half planes and turns what is left into indexed triangles. Add cuts a
 * scratch copy by one edge after another, then appends it to the last run if the material matches,
 * or opens a new one.
 */
#include "engine/device/gui/GuiBatch.h"

#include <algorithm>

namespace engine {

void GuiBatch::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
}

void GuiBatch::Add(std::span<const GuiPoint> corners, std::span<const HalfPlane> edges, GuiMaterial material) {
    polygon.assign(corners.begin(), corners.end());
    for (const HalfPlane& edge : edges) Cut(edge);
    // Leaves before a run is opened, so a polygon that is cut away entirely adds no empty draw
    // call.
    if (polygon.size() < 3) return;

    if (runs.empty() || runs.back().material != material) runs.push_back({material, static_cast<int>(indices.size())});
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const GuiPoint& point : polygon) vertices.push_back({point.position, point.uv, Pack(point.color)});
    // A fan from the first corner: four corners give 0 1 2 and 0 2 3.
    for (std::uint32_t corner = 2; corner < polygon.size(); ++corner) {
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
    }
    runs.back().indexCount = static_cast<int>(indices.size()) - runs.back().firstIndex;
}

void GuiBatch::Cut(const HalfPlane& edge) {
    if (std::ranges::all_of(polygon, [&](const GuiPoint& point) { return edge.Depth(point.position) >= 0; })) return;

    remainder.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const GuiPoint& from = polygon[i];
        const GuiPoint& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = edge.Depth(from.position);
        const float toDepth = edge.Depth(to.position);
        // A corner exactly on the edge is not kept here; the crossing from an inside neighbour
        // puts it back. Depths of 3 and -1 cross at t = 0.75.
        if (fromDepth > 0) remainder.push_back(from);
        if ((fromDepth > 0) == (toDepth > 0)) continue;
        const float t = fromDepth / (fromDepth - toDepth);
        remainder.push_back(
            {glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t), glm::mix(from.color, to.color, t)});
    }
    polygon.swap(remainder);
}

}  // namespace engine
