#pragma once

#include <optional>

#include "engine/runtime/Math.h"

namespace engine {

// A picture that takes the size of whichever image shows it: panels, buttons, bars, discs, rings and glows.
// Measures are in canvas units. From the outside in: shadow, border, lip, face, gloss. A disc is painted anew for
// each size, so animate its scale instead.
struct RoundedBox {
    static constexpr float round = 1e4f;  // a radius that makes a disc or a pill

    float radius = 0;
    Color fill{1, 1, 1, 1};           // the face; transparent for a ring
    std::optional<Color> fillBottom;  // makes the face a gradient from `fill` at the top
    float border = 0;                 // lies inside the rectangle
    Color borderColor{0, 0, 0, 1};
    float lip = 0;  // a band under the face that makes a button look thick
    Color lipColor{0, 0, 0, 1};
    float gloss = 0;  // the height of a highlight along the top of the face
    Color glossColor{1, 1, 1, 0.3f};
    float shadowDrop = 0;  // the shadow lies outside the rectangle, this much lower
    float shadowBlur = 0;  // with no drop and a bright colour, a glow
    Color shadowColor{0, 0, 0, 0.35f};
    float feather = 0;  // fades the whole box out over this distance toward its edge

    bool operator==(const RoundedBox&) const = default;
};

}  // namespace engine
