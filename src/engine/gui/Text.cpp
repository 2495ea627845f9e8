/*
 * Keeps a label's layout in step with its text, style, rectangle and font measures by comparing
 * them with those of the last layout.
 */
#include "engine/gui/Text.h"

#include "engine/gui/text/FontMetrics.h"
#include "engine/localization/Unicode.h"
#include "engine/runtime/Slot.h"

namespace engine {

const TextLayout& Text::Layout() const {
    FontMetrics& metrics = Slot<FontMetrics>();
    const Vec2 box = GetRect().Size();
    if (cache.metrics != &metrics || cache.box != box || cache.style != style || cache.text != text) {
        TextStyle used = style;
        // A rectangle that follows its text leaves nothing to shrink for.
        if (sizeToText) used.minSize = 0;
        // Stores the style as assigned, not `used`, since the next call compares with the former.
        cache = {text, style, box, &metrics, LayOutText(text, used, box, metrics)};
    }
    return cache.layout;
}

std::string Text::ShownText() const {
    std::u32string shown;
    for (const StyledCharacter& character : ReadCharacters(text, style.markup)) {
        shown += style.upperCase ? ToUpper(character.code) : character.code;
    }
    return EncodeUtf8(shown);
}

void Text::UpdateLayout() {
    if (!sizeToText) return;
    const int axis = style.wrap ? 1 : 0;
    Vec2 size = GetRect().Size();
    // Two wrapped lines at size 36 and line height 1.1 make it 36 * (1 + 1.1) = 75.6 high.
    size[axis] = Layout().extent[axis];
    GetRect().SetSize(size);
}

}  // namespace engine
