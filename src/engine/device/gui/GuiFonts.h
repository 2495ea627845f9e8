#pragma once

#include <array>
#include <memory>

#include "engine/device/gui/GuiAtlas.h"
#include "engine/gui/text/FontMetrics.h"

namespace engine {

// The GUI's font files: their true measures, and white pictures of their letters at any size.
class GuiFonts final : public FontMetrics {
public:
    // Throws when a font file cannot be opened.
    GuiFonts();
    ~GuiFonts() override;

    float Advance(FontWeight weight, char32_t character, char32_t next) override;
    float CapitalHeight() override { return capitalHeight; }

    AtlasPicture Paint(FontWeight weight, char32_t character, int pixelSize);

private:
    struct Library;
    class Face;

    std::unique_ptr<Library> library;
    std::array<std::unique_ptr<Face>, 3> faces;  // by weight
    float capitalHeight = 0;
};

// The letter `factor` times smaller, after moving it right by `shift` of its present pixels.
AtlasPicture Reduced(const AtlasPicture& glyph, int factor, int shift);

// The letter grown by `width` pixels all round, and by `drop` more downward.
AtlasPicture Outlined(const AtlasPicture& glyph, float width, float drop);

}  // namespace engine
