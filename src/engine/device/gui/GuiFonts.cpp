#include "engine/device/gui/GuiFonts.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/device/gui/PictureFiles.h"
#include "engine/localization/Unicode.h"

namespace engine {
namespace {

constexpr const char* fontPathPattern = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-{}.otf";
constexpr std::array weightNames = {"SemiBold", "Bold", "Black"};
// Measures come in whole pixels, so they are taken at a size where that is fine enough.
constexpr int measuringSize = 1000;

Color32 White(std::uint8_t coverage) { return {coverage, coverage, coverage, coverage}; }

// Cuts a rendered line down to its ink, with a clear pixel all round.
AtlasPicture Cropped(const Texture& line, glm::ivec2 pen) {
    glm::ivec2 low{line.Width(), line.Height()};
    glm::ivec2 high{0, 0};
    for (int y = 0; y < line.Height(); ++y) {
        for (int x = 0; x < line.Width(); ++x) {
            if (line.At(x, y).a == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x + 1, y + 1});
        }
    }
    if (high.x == 0) return {};

    AtlasPicture glyph{Texture(high.x - low.x + 2, high.y - low.y + 2), Vec2(low.x - pen.x, pen.y - high.y) - 1.0f};
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) glyph.texture.At(x - low.x + 1, y - low.y + 1) = White(line.At(x, y).a);
    }
    return glyph;
}

}  // namespace

struct GuiFonts::Library {
    Library() {
        if (TTF_Init() != 0) throw std::runtime_error(fmt::format("cannot start the font library: {}", TTF_GetError()));
    }
    ~Library() { TTF_Quit(); }
};

class GuiFonts::Face {
public:
    explicit Face(const char* weightName) : measuring(Open(weightName)), painting(Open(weightName)) {}

    float Advance(char32_t character, char32_t next) {
        const auto [entry, isNew] = advances.try_emplace(std::uint64_t{character} << 32 | next);
        if (isNew) {
            // Only a shaped run shows the font's kerning. The bars keep overhangs at its ends out of the measure.
            const std::u32string tail = next ? std::u32string{next, U'|'} : U"|";
            entry->second = RunWidth(std::u32string{U'|', character} + tail) - RunWidth(U'|' + tail);
        }
        return entry->second;
    }

    float CapitalHeight() const {
        int top = 0;
        TTF_GlyphMetrics32(measuring.get(), U'H', nullptr, nullptr, nullptr, &top, nullptr);
        return static_cast<float>(top) / measuringSize;
    }

    AtlasPicture Paint(char32_t character, int pixelSize) {
        TTF_SetFontSize(painting.get(), pixelSize);
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(painting.get(), character, &left, nullptr, nullptr, &top, nullptr);
        const Texture line = TakeSurface(TTF_RenderGlyph32_Blended(painting.get(), character, {255, 255, 255, 255}));
        // The line grows to hold ink left of the pen or above the ascent, as stacked accents are.
        return Cropped(line, {std::max(-left, 0), std::max(top, TTF_FontAscent(painting.get()))});
    }

private:
    using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    static Font Open(const char* weightName) {
        const std::string path = fmt::format(fontPathPattern, weightName);
        Font font(TTF_OpenFont(path.c_str(), measuringSize), TTF_CloseFont);
        if (!font) throw std::runtime_error(fmt::format("cannot open {}: install fonts-league-spartan", path));
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    float RunWidth(std::u32string_view run) const {
        int width = 0;
        TTF_SizeUTF8(measuring.get(), EncodeUtf8(run).c_str(), &width, nullptr);
        return static_cast<float>(width) / measuringSize;
    }

    Font measuring;
    Font painting;
    std::unordered_map<std::uint64_t, float> advances;  // by pair of characters
};

GuiFonts::GuiFonts() : library(std::make_unique<Library>()) {
    for (size_t weight = 0; weight < faces.size(); ++weight)
        faces[weight] = std::make_unique<Face>(weightNames[weight]);
    capitalHeight = faces.front()->CapitalHeight();
}

GuiFonts::~GuiFonts() = default;

float GuiFonts::Advance(FontWeight weight, char32_t character, char32_t next) {
    return faces[static_cast<size_t>(weight)]->Advance(character, next);
}

AtlasPicture GuiFonts::Paint(FontWeight weight, char32_t character, int pixelSize) {
    return faces[static_cast<size_t>(weight)]->Paint(character, pixelSize);
}

AtlasPicture Reduced(const AtlasPicture& glyph, int factor, int shift) {
    const Texture& ink = glyph.texture;
    if (ink.Empty() || factor == 1) return glyph;
    // On a sheet of whole small pixels, with a clear one all round.
    const Vec2 low = glyph.corner + Vec2(shift, 0);
    const Vec2 high = low + Vec2(ink.Width(), ink.Height());
    const Vec2 corner = glm::floor(low / Vec2(factor)) - 1.0f;
    const Vec2 farCorner = glm::ceil(high / Vec2(factor)) + 1.0f;
    const glm::ivec2 sheetSize = glm::ivec2(farCorner - corner) * factor;
    const glm::ivec2 topLeft(low.x - corner.x * factor, farCorner.y * factor - high.y);

    Texture sheet(sheetSize.x, sheetSize.y);
    for (int y = 0; y < ink.Height(); ++y) {
        for (int x = 0; x < ink.Width(); ++x) sheet.At(topLeft.x + x, topLeft.y + y) = ink.At(x, y);
    }
    Texture small = sheet.Downsampled(factor);
    for (Color32& pixel : small.Pixels()) pixel = White(pixel.a);
    return {std::move(small), corner};
}

AtlasPicture Outlined(const AtlasPicture& glyph, float width, float drop) {
    const Texture& ink = glyph.texture;
    if (ink.Empty()) return {};
    const int reach = static_cast<int>(std::ceil(width));
    const int fall = static_cast<int>(std::ceil(drop));

    // Every inked pixel stamps this brush: how far inside the rim each pixel near it lies.
    const glm::ivec2 brushSize{2 * reach + 1, 2 * reach + fall + 1};
    std::vector<int> brush;
    for (int y = -reach; y <= reach + fall; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const Vec2 offset(x, y);
            const float distance = glm::distance(offset, Vec2(0, std::clamp(offset.y, 0.0f, drop)));
            brush.push_back(static_cast<int>((width - distance) * 255));
        }
    }

    Texture rim(ink.Width() + brushSize.x - 1, ink.Height() + brushSize.y - 1);
    const auto stamp = [&](int left, int top, int coverage) {
        auto depth = brush.begin();
        for (int y = top; y < top + brushSize.y; ++y) {
            for (int x = left; x < left + brushSize.x; ++x) {
                const int value = std::min(*depth++ + coverage, 255);
                if (value > rim.At(x, y).a) rim.At(x, y) = White(static_cast<std::uint8_t>(value));
            }
        }
    };
    // A solid pixel among four solid neighbours need not stamp the brush: each step from it toward a pixel of its brush
    // deepens the brush there, so one of its neighbours stamps as much, or passes it on in turn. What no neighbour can
    // give is the brush's solid middle, straight over the pixel, which it fills itself.
    const auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < ink.Width() && y < ink.Height() && ink.At(x, y).a == 255;
    };
    for (int y = 0; y < ink.Height(); ++y) {
        for (int x = 0; x < ink.Width(); ++x) {
            const std::uint8_t coverage = ink.At(x, y).a;
            if (coverage == 0) continue;
            if (coverage == 255 && solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1)) {
                for (int y2 = y + reach; y2 <= y + reach + static_cast<int>(drop); ++y2) {
                    rim.At(x + reach, y2) = White(255);
                }
                continue;
            }
            stamp(x, y, coverage);
        }
    }
    return {std::move(rim), glyph.corner - Vec2(reach, reach + fall)};
}

}  // namespace engine
