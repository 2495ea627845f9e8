#include "engine/gui/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/gui/text/FontMetrics.h"
#include "engine/localization/Unicode.h"

namespace engine {
namespace {

constexpr float shrinkStep = 1;
constexpr float fitTolerance = 0.5f;

// The characters [begin, end) of a text, and their width as a multiple of the font size.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
};

// A measured text that can be broken into lines at any font size.
class Paragraph {
public:
    Paragraph(std::string_view text, const TextStyle& style, FontMetrics& metrics)
        : characters(ReadCharacters(text, style.markup)), style(style), capitalHeight(metrics.CapitalHeight()) {
        if (style.upperCase) {
            for (StyledCharacter& character : characters) character.code = ToUpper(character.code);
        }
        for (size_t i = 0; i < characters.size(); ++i) {
            const bool followed = i + 1 < characters.size() && characters[i + 1].code > U' ';
            const char32_t next = followed ? characters[i + 1].code : 0;
            advances.push_back(characters[i].code < U' ' ? 0 : metrics.Advance(style.weight, characters[i].code, next));
        }
    }

    // Breaks the lines for a font size, and says whether they fit the box.
    bool Break(float fontSize, Vec2 box) {
        size = fontSize;
        lines.clear();
        cutWord = false;
        const float room = style.wrap ? (box.x + fitTolerance) / size : std::numeric_limits<float>::infinity();
        for (size_t begin = 0; begin <= characters.size();) begin = AddLine(begin, room);
        const Vec2 extent = Extent();
        return !cutWord && extent.x <= box.x + fitTolerance && extent.y <= box.y + fitTolerance;
    }

    TextLayout Place(Vec2 box) const {
        TextLayout layout{.size = size, .extent = Extent()};
        // Lines are centred on their capitals, which is what the eye takes for the middle of a label.
        const float top = layout.extent.y + (box.y - layout.extent.y) * style.alignment.y;
        float baseline = top - size * (1 + capitalHeight) / 2;
        for (const Line& line : lines) {
            Vec2 pen{(box.x - line.width * size) * style.alignment.x, baseline};
            for (size_t i = line.begin; i < line.end; ++i) {
                if (characters[i].code > U' ') layout.characters.push_back({characters[i], pen});
                pen.x += advances[i] * size;
            }
            layout.end = pen;
            baseline -= size * style.lineHeight;
        }
        return layout;
    }

private:
    // Adds the line that starts at `begin`, and returns where the next one starts.
    size_t AddLine(size_t begin, float room) {
        Line line{begin, begin, 0};
        std::optional<Line> wholeWords;
        for (; line.end < characters.size() && characters[line.end].code != U'\n'; ++line.end) {
            if (characters[line.end].code == U' ') {
                wholeWords = line;
            } else if (line.width + advances[line.end] > room && line.end > begin) {
                cutWord |= !wholeWords;
                lines.push_back(wholeWords.value_or(line));
                return wholeWords ? wholeWords->end + 1 : line.end;
            }
            line.width += advances[line.end];
        }
        lines.push_back(line);
        return line.end + 1;
    }

    Vec2 Extent() const {
        const float widest = std::ranges::max(lines, {}, &Line::width).width;
        return Vec2{widest, 1 + static_cast<float>(lines.size() - 1) * style.lineHeight} * size;
    }

    std::vector<StyledCharacter> characters;
    std::vector<float> advances;
    TextStyle style;
    float capitalHeight;

    float size = 0;
    std::vector<Line> lines;
    bool cutWord = false;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, FontMetrics& metrics) {
    Paragraph paragraph(text, style, metrics);
    const float smallest = style.minSize > 0 ? style.minSize : style.size;
    float size = style.size;
    bool fits = paragraph.Break(size, box);
    while (!fits && size > smallest) {
        size = std::max(size - shrinkStep, smallest);
        fits = paragraph.Break(size, box);
    }
    TextLayout layout = paragraph.Place(box);
    layout.fits = fits;
    return layout;
}

}  // namespace engine
