#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/runtime/Math.h"

namespace engine {

struct StyledCharacter {
    char32_t code = 0;
    std::optional<Color> color;  // in place of the label's own
};

// Splits a text into characters, reading its colour tags if asked to. A tag that is not understood stays as text.
std::vector<StyledCharacter> ReadCharacters(std::string_view text, bool markup);

}  // namespace engine
