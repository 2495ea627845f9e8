#pragma once

#include <algorithm>
#include <array>
#include <limits>

#include "engine/runtime/Math.h"

namespace engine {

// Twice the area of a triangle: positive when it runs clockwise in a picture, whose y points down.
inline float DoubleArea(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// The pixels of row y, from `from` to `to`, whose centres the triangle may cover: a range found from the edges and
// widened by more than their rounding can move it, so that the exact test within it decides as it would everywhere.
inline std::array<int, 2> RowSpan(const std::array<Vec2, 3>& corners, float side, int y, int from, int to, int width) {
    const float centerY = static_cast<float>(y) + 0.5f;
    float low = static_cast<float>(from);
    float high = static_cast<float>(to);
    for (int i = 0; i < 3; ++i) {
        const Vec2 b = corners[(i + 1) % 3];
        const Vec2 c = corners[(i + 2) % 3];
        // The edge's weight at (x + 0.5, centerY) is offset + slope * (x + 0.5), times side.
        const float belowB = b.y - centerY;
        const float belowC = c.y - centerY;
        const float slope = (belowB - belowC) * side;
        const float offset = (b.x * belowC - belowB * c.x) * side;
        const float scale = std::abs(belowB) + std::abs(belowC);
        if (!(std::abs(slope) > 1e-3f * scale)) continue;  // nearly along the row: it bounds nothing safely
        const float crossing = -offset / slope - 0.5f;
        // The bound's own rounding, and how far the rounding of the exact test can move its verdict.
        const float reach = std::abs(b.x) + std::abs(c.x) + 2 * static_cast<float>(width) + std::abs(crossing);
        const float slack = 2 + 1e-5f * reach * scale / std::abs(slope);
        if (slope > 0) {
            low = std::max(low, crossing - slack);
        } else {
            high = std::min(high, crossing + slack);
        }
    }
    if (!(low <= high)) return {1, 0};
    return {static_cast<int>(std::floor(low)), static_cast<int>(std::ceil(high))};
}

// Whether a triangle covers a pixel's centre, and the weights of its corners there. A centre exactly on an edge goes
// to only one of the two triangles that share it.
class PixelCoverage {
public:
    explicit PixelCoverage(const std::array<Vec2, 3>& corners)
        : corners(corners), area(DoubleArea(corners[0], corners[1], corners[2])), side(area > 0 ? 1.0f : -1.0f) {
        for (int i = 0; i < 3; ++i) {
            const Vec2 edge = (corners[(i + 2) % 3] - corners[(i + 1) % 3]) * side;
            ownsEdge[i] = edge.y < 0 || (edge.y == 0 && edge.x > 0);
        }
    }

    // False for a triangle without area, which covers nothing.
    bool HasArea() const { return std::abs(area) > 0; }
    // 1 when the corners run clockwise in the picture, else -1.
    float Side() const { return side; }

    // Calls visit(weights) when the triangle covers the centre of pixel (x, y).
    template <class Visit>
    void Test(int x, int y, Visit& visit) const {
        const Vec2 center(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        const Vec3 weights =
            Vec3(DoubleArea(center, corners[1], corners[2]), DoubleArea(center, corners[2], corners[0]),
                 DoubleArea(center, corners[0], corners[1])) *
            side;
        const auto within = [&](int i) { return weights[i] > 0 || (weights[i] == 0 && ownsEdge[i]); };
        if (within(0) && within(1) && within(2)) visit(weights / (area * side));
    }

private:
    std::array<Vec2, 3> corners;
    float area;
    float side;
    std::array<bool, 3> ownsEdge{};
};

// Calls visit(x, y, weights of the three corners) for each pixel of an image whose centre the triangle covers, in
// the rows from `top` to before `bottom`.
template <class Visit>
void ForEachCoveredPixel(const std::array<Vec2, 3>& corners, glm::ivec2 imageSize, Visit visit, int top = 0,
                         int bottom = std::numeric_limits<int>::max()) {
    const PixelCoverage coverage(corners);
    if (!coverage.HasArea()) return;
    const Vec2 last(imageSize - 1);
    const glm::ivec2 from(glm::clamp(glm::min(corners[0], glm::min(corners[1], corners[2])), Vec2(0), last));
    const glm::ivec2 to(glm::clamp(glm::max(corners[0], glm::max(corners[1], corners[2])), Vec2(0), last));

    constexpr int narrowest = 24;  // pixels
    for (int y = std::max(from.y, top); y <= std::min(to.y, bottom - 1); ++y) {
        // Most triangles are a few pixels wide, and are quicker tested whole than bounded.
        const auto [first, final] = to.x - from.x < narrowest
                                        ? std::array{from.x, to.x}
                                        : RowSpan(corners, coverage.Side(), y, from.x, to.x, imageSize.x);
        for (int x = std::max(first, from.x); x <= std::min(final, to.x); ++x) {
            const auto atPixel = [&](Vec3 weights) { visit(x, y, weights); };
            coverage.Test(x, y, atPixel);
        }
    }
}

}  // namespace engine
