/*
 * Walks through a text from the front, taking off either a colour tag or a run of plain characters
 * at each turn. Open colours lie on a stack, so tags may nest: a closing tag brings back the
 * colour around it, and an unclosed one lasts to the end.
 */
#include "engine/gui/text/Markup.h"

#include "engine/localization/Unicode.h"
#include "engine/runtime/Text.h"

namespace engine {
namespace {

constexpr std::string_view openingTag = "<color=";
constexpr std::string_view closingTag = "</color>";

constexpr std::pair<std::string_view, std::string_view> namedColors[] = {
    {"white", "#FFFFFF"}, {"black", "#000000"},  {"red", "#E8453C"},    {"green", "#4CC552"},
    {"blue", "#3F8CE8"},  {"yellow", "#FFC53D"}, {"orange", "#FF8A2A"}, {"grey", "#9AA0B4"},
};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, code] : namedColors) {
        // A name gives way to its hex code, so both forms end in the same parser.
        if (text == name) text = code;
    }
    return ParseHexColor(text);
}

// Takes a tag off the front of the text, if one stands there, and applies it to the stack of open colours.
bool ConsumeTag(std::string_view& text, std::vector<Color>& colors) {
    // With no colour open, a closing tag is not consumed and ends up as text.
    if (text.starts_with(closingTag) && !colors.empty()) {
        colors.pop_back();
        text.remove_prefix(closingTag.size());
        return true;
    }
    if (!text.starts_with(openingTag)) return false;
    const size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    const std::optional<Color> color = ParseColor(text.substr(openingTag.size(), end - openingTag.size()));
    if (!color) return false;
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

std::vector<StyledCharacter> ReadCharacters(std::string_view text, bool markup) {
    std::vector<StyledCharacter> characters;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (markup && ConsumeTag(text, colors)) continue;
        // Searching from 1 lets a '<' that begins no tag pass as text and takes at least one byte,
        // so the loop ends: "a<b" is read as "a" and "<b".
        const std::string_view run = text.substr(0, text.find('<', 1));
        for (const char32_t code : DecodeUtf8(run)) {
            characters.push_back({code, colors.empty() ? std::nullopt : std::optional(colors.back())});
        }
        text.remove_prefix(run.size());
    }
    return characters;
}

}  // namespace engine
