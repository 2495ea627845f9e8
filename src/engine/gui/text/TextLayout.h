#pragma once

#include <string_view>
#include <vector>

#include "engine/gui/text/Markup.h"
#include "engine/gui/text/TextStyle.h"

namespace engine {

class FontMetrics;

struct PlacedCharacter {
    StyledCharacter character;
    Vec2 pen{};  // on the baseline, from the bottom left corner of the box
};

// A text broken into lines and aligned in a box.
struct TextLayout {
    std::vector<PlacedCharacter> characters;  // those that leave ink
    float size = 0;                           // the font size, after any shrinking
    Vec2 extent{};                            // the room that the lines take
    Vec2 end{};                               // the pen after the last character
    bool fits = true;                         // inside the box, and with no word cut in two
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, FontMetrics& metrics);

}  // namespace engine
