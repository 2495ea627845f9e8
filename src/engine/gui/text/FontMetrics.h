#pragma once

#include "engine/gui/text/TextStyle.h"

namespace engine {

// The measures of the GUI's font, as fractions of the font size. This class estimates them, which serves an App that
// shows nothing; whatever draws the GUI puts the real ones in its place.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    // How far the pen moves for `character` when `next` follows it (0 when nothing does).
    virtual float Advance(FontWeight weight, char32_t character, char32_t next);
    virtual float CapitalHeight();
};

}  // namespace engine
