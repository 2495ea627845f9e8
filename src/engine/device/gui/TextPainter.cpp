#include "engine/device/gui/TextPainter.h"

namespace engine {
namespace {

constexpr float rimStepsPerPixel = 4;
constexpr int largestPixelSize = 1024;
// Small letters look unevenly spaced on whole pixels, so each is kept at this many places across a pixel.
constexpr int smallTextPhases = 3;
constexpr float smallTextPixels = 40;

// One picture of a letter.
struct GlyphStyle {
    char32_t code = 0;
    FontWeight weight = FontWeight::Bold;
    int phases = 1;
    int phase = 0;
    int size = 0;      // in phases
    glm::ivec2 rim{};  // its width and drop in steps; without one, the letter itself

    AtlasKey Key() const {
        const std::uint64_t variant = static_cast<int>(weight) << 16 | phases << 8 | phase;
        return {variant << 32 | code, {size, rim}};
    }

    AtlasPicture Paint(GuiFonts& fonts) const {
        const AtlasPicture letter = Reduced(fonts.Paint(weight, code, size), phases, phase);
        const Vec2 reach = Vec2(rim) / rimStepsPerPixel;
        return rim == glm::ivec2(0) ? letter : Outlined(letter, reach.x, reach.y);
    }
};

// The rim lies under its letter too, so it fades faster lest a fading label turn dark.
Color RimColor(const Text& label) { return label.outline.color * Color{1, 1, 1, label.color.a * label.color.a}; }

Color LetterColor(const Text& label, const StyledCharacter& character) {
    return character.color ? *character.color * Color{1, 1, 1, label.color.a} : label.color;
}

void PaintLayer(const Text& label, GlyphStyle glyph, GuiPen& pen, GuiFonts& fonts, GuiAtlas& atlas) {
    const Vec2 origin = pen.Snap(pen.Area().min);
    for (const PlacedCharacter& placed : label.Layout().characters) {
        const Vec2 offset = placed.pen * pen.Scale();
        const int column = RoundToInt(offset.x * glyph.phases);
        glyph.code = placed.character.code;
        glyph.phase = (column % glyph.phases + glyph.phases) % glyph.phases;
        const AtlasRegion& region = atlas.Get(glyph.Key(), [&] { return glyph.Paint(fonts); });

        const Vec2 corner = origin + Vec2((column - glyph.phase) / glyph.phases, std::round(offset.y)) + region.corner;
        const Color color = glyph.rim == glm::ivec2(0) ? LetterColor(label, placed.character) : RimColor(label);
        pen.Picture({corner, corner + region.size}, region, {{}, region.size}, pen.Ink(color));
    }
}

}  // namespace

void PaintText(const Text& label, GuiPen& pen, GuiFonts& fonts, GuiAtlas& atlas) {
    const float pixels = label.Layout().size * pen.Scale();
    GlyphStyle letter{.weight = label.style.weight, .phases = pixels < smallTextPixels ? smallTextPhases : 1};
    letter.size = std::clamp(RoundToInt(pixels * letter.phases), 1, largestPixelSize);
    GlyphStyle rim = letter;
    rim.rim = glm::round(Vec2(label.outline.width, label.outline.drop) * pixels * rimStepsPerPixel);

    if (rim.rim != glm::ivec2(0) && label.outline.color.a > 0) PaintLayer(label, rim, pen, fonts, atlas);
    PaintLayer(label, letter, pen, fonts, atlas);
}

}  // namespace engine
