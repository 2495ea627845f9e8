#pragma once

#include "engine/runtime/Math.h"

namespace engine {

// Points of a rectangle as fractions of its size, for anchors, pivots and alignment.
namespace anchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace anchor

// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
    auto operator<=>(const Insets&) const = default;
};

// Where a rectangle lies in its parent, in canvas units with y up. The anchors mark a box in the parent; the size is
// that box's plus sizeDelta, and the position runs from the pivot's place in that box to the pivot.
struct RectLayout {
    Vec2 anchorMin = anchor::center;
    Vec2 anchorMax = anchor::center;
    Vec2 pivot = anchor::center;
    Vec2 position{};
    Vec2 sizeDelta{100, 100};

    // A fixed size, with its own `point` at `offset` from the same point of the parent.
    static RectLayout At(Vec2 point, Vec2 offset, Vec2 size) { return {point, point, point, offset, size}; }

    // A fixed size, with its centre (and pivot) at `offset` from the parent's `point`.
    static RectLayout CenteredAt(Vec2 point, Vec2 offset, Vec2 size) {
        return {point, point, anchor::center, offset, size};
    }

    // The part of the parent between two points, less the insets.
    static RectLayout Between(Vec2 low, Vec2 high, Insets insets = {}) {
        const Vec2 shift{insets.left - insets.right, insets.bottom - insets.top};
        return {low, high, anchor::center, shift / 2.0f, -insets.Total()};
    }

    // The whole parent, less the insets.
    static RectLayout Fill(Insets insets = {}) { return Between(anchor::bottomLeft, anchor::topRight, insets); }

    // A strip along one edge of the parent: anchor::top, bottom, left or right.
    static RectLayout Along(Vec2 edge, float thickness) {
        if (edge.x == anchor::center.x) return {{0, edge.y}, {1, edge.y}, edge, {}, {0, thickness}};
        return {{edge.x, 0}, {edge.x, 1}, edge, {}, {thickness, 0}};
    }
};

enum class Axis { Horizontal, Vertical };

}  // namespace engine
