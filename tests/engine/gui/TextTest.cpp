/*
 * Checks text from raw bytes to finished lines: UTF-8 decoding, colour tags, wrapping and
 * shrinking, and the translations that labels show. The layout tests use square characters, so
 * each expected width is a character count times the font size. The localization tests share the
 * fixture's app and reach its texts through Localization::Get(), which answers for the app that is
 * current.
 */
#include <regex>
#include <set>

#include "engine/gui/GuiFixture.h"
#include "engine/gui/text/FontMetrics.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedText.h"
#include "engine/localization/Unicode.h"

namespace engine {
namespace {

// Every character is as wide as the font size.
class SquareMetrics final : public FontMetrics {
    float Advance(FontWeight, char32_t, char32_t) override { return 1; }
};

TextLayout Lay(std::string_view text, const TextStyle& style, Vec2 box) {
    SquareMetrics metrics;
    return LayOutText(text, style, box, metrics);
}

// The inked characters, with a bar between lines.
std::string Lines(const TextLayout& layout) {
    std::u32string lines;
    for (size_t i = 0; i < layout.characters.size(); ++i) {
        // A change of pen height marks a new line. Spaces are not among the laid out characters,
        // so "ab cd" reads as "abcd".
        if (i > 0 && layout.characters[i].pen.y != layout.characters[i - 1].pen.y) lines += U'|';
        lines += layout.characters[i].character.code;
    }
    return EncodeUtf8(lines);
}

TEST(GuiText, WrapsAtSpacesAndCutsAWordOnlyWhenItMust) {
    const struct {
        const char* text;
        const char* lines;
        bool fits;
    } cases[] = {{"ab cd ef", "abcd|ef", true},     {"a\nb", "a|b", true},
                 {"abcdefg h", "abcde|fgh", false}, {"chiến đấu", "chiến|đấu", true},
                 {"a\nb\nc\nd", "a|b|c|d", false},  {"", "", true}};
    for (const auto& each : cases) {
        // At size 10 a line of 50 holds five characters, spaces included, so "ab cd" just fits. A
        // word of seven has to be cut after the fifth, which counts as not fitting, and so do four
        // lines in a height of 35.
        const TextLayout layout = Lay(each.text, {.size = 10, .wrap = true}, {50, 35});
        EXPECT_EQ(Lines(layout), each.lines);
        EXPECT_EQ(layout.fits, each.fits) << each.text;
    }
}

TEST(GuiText, ShrinksNoFurtherThanNeededOrAllowed) {
    const TextStyle style{.size = 40, .minSize = 20};
    EXPECT_EQ(Lay("ab", style, {100, 50}).size, 40);
    // Four characters share a width of 100, so 25 is the largest size that fits. Eight would need
    // 12.5, which is below the minimum, so the size stays at 20 and the text overflows.
    EXPECT_EQ(Lay("abcd", style, {100, 50}).size, 25);
    const TextLayout tooLong = Lay("abcdefgh", style, {100, 50});
    EXPECT_EQ(tooLong.size, 20);
    EXPECT_FALSE(tooLong.fits);
}

TEST(GuiText, ReadsColourTagsOnlyWhereAsked) {
    const char* text = "a<color=#FF000080>b<color=white>c</color>d</color>e";
    const std::vector<StyledCharacter> marked = ReadCharacters(text, true);
    ASSERT_EQ(marked.size(), 5u);
    EXPECT_EQ(marked[1].color, Color::Hex(0xFF0000, 128 / 255.0f));
    EXPECT_EQ(marked[2].color, Color());
    // Closing the inner tag brings back the colour of the outer one; outside all tags a character
    // has no colour of its own.
    EXPECT_EQ(marked[3].color, marked[1].color);
    EXPECT_FALSE(marked[4].color);

    EXPECT_EQ(ReadCharacters(text, false).size(), std::string_view(text).size());
    // A tag that cannot be read stays in the text, character for character.
    for (const std::string_view broken : {"<color=#12>", "<color=#GGGGGG>", "</color>", "<color=red", "<<"}) {
        EXPECT_EQ(ReadCharacters(broken, true).size(), broken.size()) << broken;
    }
}

TEST(Unicode, HandlesVietnameseAndMalformedBytes) {
    // The division sign lies among the small Latin-1 letters, so shifting that whole range would
    // turn it into a multiplication sign.
    EXPECT_EQ(ToUpper("đấu trường cổ, ăn ý ĩũ 3÷"), "ĐẤU TRƯỜNG CỔ, ĂN Ý ĨŨ 3÷");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aéệ😀")), "aéệ😀");
    EXPECT_EQ(Utf16Length("aệ😀"), 4);
    // In turn: a stray continuation byte, an overlong form, a surrogate, a sequence cut short, a
    // value above U+10FFFF and a byte that UTF-8 never uses. Each byte gives one replacement
    // character.
    for (const char* bad : {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xE1\xBB", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(DecodeUtf8(bad), std::u32string(std::string_view(bad).size(), U'\uFFFD'));
    }
}

using Localized = GuiFixture;

TEST_F(Localized, ALabelFollowsTheLanguageEvenWhileHidden) {
    Localization& texts = Localization::Get();
    Text& label = AddText(root, "Label", RectLayout::Fill(), "");
    const std::string term = "ui/daily_quest_1";
    label.object.Add<LocalizedText>(term);
    const std::string english = label.text;
    EXPECT_NE(english, "");

    label.object.SetActive(false);
    EXPECT_FALSE(texts.SetLanguage("fr"));
    EXPECT_TRUE(texts.SetLanguage("vi"));
    EXPECT_NE(label.text, english);
    EXPECT_EQ(label.text, texts.Translate(term));
    EXPECT_EQ(texts.Translate("ui/no_such_term"), "");
}

TEST_F(Localized, OnlyAChosenLanguageOutlastsARestart) {
    const auto languageAfterRestart = [&] {
        const TestApp restarted(1, app.memory);
        return Localization::Get().CurrentLanguage().code;
    };
    Localization& texts = Localization::Get();
    texts.SetLanguage("vi");
    EXPECT_EQ(languageAfterRestart(), "en");
    // The restarted app made itself current, so the fixture's app has to take over again before a
    // language is chosen in it.
    app.MakeCurrent();
    texts.ChooseLanguage("Vietnamese");
    EXPECT_EQ(languageAfterRestart(), "vi");
}

TEST_F(Localized, EveryLanguageHasEachTermOnceWithTheSamePlaceholders) {
    Localization& texts = Localization::Get();
    const auto placeholdersByTerm = [&] {
        // The pattern leaves out the closing brace, so "{0}" and "{0:00}" both count as "{0".
        const std::regex placeholder(R"(\{\d+)");
        std::map<std::string, std::set<std::string>> found;
        for (const auto& [term, text] : texts.Terms()) {
            found[term] = {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
        }
        return found;
    };
    const auto reference = placeholdersByTerm();
    for (const Language& language : texts.Languages()) {
        texts.SetLanguage(language.code);
        decltype(placeholdersByTerm()) differences;
        // Both maps are sorted by term, as this algorithm requires. It compares whole entries, so
        // a missing term and one with other placeholders both turn up, and the map keeps a single
        // entry for each term.
        std::ranges::set_symmetric_difference(reference, placeholdersByTerm(),
                                              std::inserter(differences, differences.end()));
        for (const auto& entry : differences) ADD_FAILURE() << entry.first << " differs in " << language.name;
    }
    // A map cannot show a term that occurs twice, so repeats are looked for in the log.
    EXPECT_EQ(app.CountLogged("repeats the term"), 0);
}

}  // namespace
}  // namespace engine
