#pragma once

#include "engine/gui/RectLayout.h"

namespace engine {

enum class FontWeight { Medium, Bold, Black };

// What decides where the letters of a label stand. Sizes are in canvas units.
struct TextStyle {
    float size = 36;
    float minSize = 0;  // above 0, the text shrinks as far as this to fit its rectangle
    FontWeight weight = FontWeight::Bold;
    Vec2 alignment = anchor::center;
    bool wrap = false;
    bool upperCase = false;
    bool markup = false;      // reads <color=#RRGGBB[AA]> or <color=green> up to </color>; never for a player's text
    float lineHeight = 1.1f;  // in sizes

    bool operator==(const TextStyle&) const = default;
};

// The rim round the letters of a label. Its measures are fractions of the font size.
struct TextOutline {
    float width = 0.075f;  // 0 with no drop: plain letters
    float drop = 0.06f;    // how much further the rim reaches downward, as a shadow
    Color color{0.07f, 0.08f, 0.17f, 1};
};

}  // namespace engine
