#include "engine/device/gui/TextPainter.h"

namespace engine {
namespace {

constexpr float rimStepsPerPixel = 4;
constexpr int largestPixelSize = 1024;

// Paints the letters of a label with a rim of these measures, in quarter pixels; with none, the letters themselves.
void PaintLayer(const Text& label, glm::ivec2 rim, GuiPen& pen, GuiFonts& fonts, GuiAtlas& atlas) {
    const TextLayout& layout = label.Layout();
    const FontWeight weight = label.style.weight;
    const int pixelSize = std::clamp(RoundToInt(layout.size * pen.Scale()), 1, largestPixelSize);
    const bool isRim = rim != glm::ivec2(0);
    for (const PlacedCharacter& placed : layout.characters) {
        const char32_t code = placed.character.code;
        const AtlasKey key{std::uint64_t{code} << 8 | static_cast<unsigned>(weight), {pixelSize, rim}};
        const AtlasRegion& region = atlas.Get(key, [&] {
            const AtlasPicture letter = fonts.Paint(weight, code, pixelSize);
            const Vec2 reach = Vec2(rim) / rimStepsPerPixel;
            return isRim ? Outlined(letter, reach.x, reach.y) : letter;
        });

        const Color color = isRim ? label.outline.color : placed.character.color.value_or(label.color.WithAlpha(1));
        // The rim lies under the letter too, so it fades faster lest a fading label turn dark.
        const float alpha = color.a * label.color.a * (isRim ? Clamp01(label.color.a) : 1);
        const Vec2 corner = pen.Snap(pen.Area().min + placed.pen * pen.Scale()) + region.corner;
        pen.Picture({corner, corner + region.size}, region, {{}, region.size}, pen.Ink(color.WithAlpha(alpha)));
    }
}

}  // namespace

void PaintText(const Text& label, GuiPen& pen, GuiFonts& fonts, GuiAtlas& atlas) {
    const Vec2 reach = Vec2(label.outline.width, label.outline.drop) * label.Layout().size * pen.Scale();
    const glm::ivec2 rim(glm::round(reach * rimStepsPerPixel));
    if (rim != glm::ivec2(0) && label.outline.color.a > 0) PaintLayer(label, rim, pen, fonts, atlas);
    PaintLayer(label, {0, 0}, pen, fonts, atlas);
}

}  // namespace engine
