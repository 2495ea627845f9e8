/*
 * Checks the lookup and formatting of texts, the choice of language, and the language files
 * themselves. The first tests go through GameLocalize and Localization as the game does. The last
 * one reads the files directly and holds each language against English, so a gap in a translation
 * shows up here and not as an empty label.
 */
#include "services/GameLocalize.h"

#include <fmt/format.h>

#include <map>
#include <regex>
#include <set>

#include "core/BaseItem.h"
#include "engine/localization/Localization.h"
#include "engine/localization/Unicode.h"
#include "engine/runtime/Json.h"
#include "support/TestApp.h"

namespace {

using namespace GameLocalize;

TEST(GameLocalizeTest, LooksUpTermsInTheCurrentLanguage) {
    TestApp app;
    EXPECT_EQ(GetTextTab("start_battle", "ui"), "BATTLE");
    EXPECT_EQ(GetText("ui/no_such_term"), "");
    const std::vector<BaseItem> items{{0, 1, ItemType::Gem}, {3, 1, ItemType::Equipment}};
    // Each name ends in a line break, the last one too.
    EXPECT_EQ(GetItemName(items), "Gems\nSpinach\n");
    engine::Localization::Get().SetLanguage("vi");
    EXPECT_EQ(GetTextFormat("ui/estimated_time", {"30"}), "Thời gian dự kiến: 30 giây");
}

TEST(GameLocalizeTest, TheSystemsLanguageCountsOnlyUntilThePlayerChoosesOne) {
    TestApp app;
    engine::Localization& localization = engine::Localization::Get();
    // French is not offered, so the language stays as it was.
    localization.FollowLocale("fr_FR.UTF-8");
    EXPECT_EQ(localization.CurrentLanguage().code, "en");
    localization.FollowLocale("vi_VN.UTF-8");
    EXPECT_EQ(localization.CurrentLanguage().code, "vi");
    localization.ChooseLanguage("en");
    // The same locale that took effect above is now ignored, because the player has chosen.
    localization.FollowLocale("vi_VN.UTF-8");
    EXPECT_EQ(localization.CurrentLanguage().code, "en");
}

TEST(GameLocalizeTest, APatternThatDoesNotFitComesBackAsItIs) {
    TestApp app;
    // {1} becomes "{0}", {0} becomes "a", and the doubled braces become single ones around a
    // second "{0}". Text that was put in is not searched for placeholders again, or "{0}" would
    // have turned into "a".
    EXPECT_EQ(StringFormat("{1}{0} {{{1}}}", {"a", "{0}"}), "{0}a {{0}}");
    // An index past the two arguments, an empty or negative one, unclosed or unopened braces, a
    // letter after the digit, and a number too large for any integer type.
    for (const char* pattern : {"{2}", "{}", "{0", "0}", "{-1}", "{0x}", "{99999999999999999999999}"}) {
        EXPECT_EQ(StringFormat(pattern, {"a", "b"}), pattern);
        // An empty text matches any error, so this counts them all: exactly one for each pattern.
        EXPECT_EQ(app.TakeErrors(""), 1) << pattern;
    }
    EXPECT_EQ(GetTextTabFormat("estimated_time", "ui", {}), GetText("ui/estimated_time"));
    // Two errors are expected here, one that names the term and one that quotes the placeholder.
    EXPECT_EQ(app.TakeErrors("[Localize] Text format error: ui/estimated_time"), 1);
    EXPECT_EQ(app.TakeErrors("{0}"), 1);
}

TEST(GameLocalizeTest, EveryNumberedFamilyOfTermsIsComplete) {
    TestApp app;
    const auto expectRange = [](const std::string& prefix, int first, int last) {
        // Both ends are included. A missing term reads as an empty text, and the loop goes on
        // after a failure, so that one run lists every gap.
        for (int i = first; i <= last; ++i) EXPECT_NE(GetTextTab(prefix + std::to_string(i)), "") << prefix << i;
    };
    expectRange("daily_quest_", 1, 12);
    expectRange("equipment_item_name_", 0, 9);
    expectRange("equipment_item_description_", 0, 9);
    expectRange("passive_skill_decription_", 20, 31);
    expectRange("story_name_stage_", 0, 21);
    for (int hero = 0; hero < 6; ++hero) {
        expectRange(fmt::format("talent_name_{}_", hero), 0, 5);
        expectRange(fmt::format("talent_description_{}_", hero), 0, 5);
    }
}

// Term to text, from all of a language's files.
std::map<std::string, std::string> TermsOf(const std::string& language) {
    std::map<std::string, std::string> terms;
    for (const std::string& file : engine::GetResources().ListFiles("texts/" + language)) {
        // A term that occurs in two files keeps the text of the one read last.
        for (const auto& [term, text] : engine::Json::Load(file).Members()) terms[term] = text.As<std::string>();
    }
    return terms;
}

// A multiset, because a translation may change the order of placeholders but not how often each
// occurs: "{1} {0} {0}" equals "{0} {1} {0}", but not "{0} {1}".
std::multiset<std::string> PlaceholdersOf(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

TEST(GameLocalizeTest, EveryLanguageHasEveryEnglishTermWithItsPlaceholdersInComposedLetters) {
    TestApp app;
    const auto english = TermsOf("en");
    ASSERT_FALSE(english.empty());
    for (const engine::Language& language : engine::Localization::Get().Languages()) {
        const auto terms = TermsOf(language.code);
        // Catches terms that English lacks; the loop below finds only those that are missing.
        EXPECT_EQ(terms.size(), english.size()) << language.code;
        for (const auto& [term, text] : english) {
            const auto found = terms.find(term);
            if (found == terms.end()) {
                ADD_FAILURE() << language.code << " lacks " << term;
                continue;
            }
            EXPECT_EQ(PlaceholdersOf(found->second), PlaceholdersOf(text)) << language.code << " " << term;
            // A tone mark set apart from its letter is drawn apart from it, and is not raised to upper case with it.
            const std::u32string letters = engine::DecodeUtf8(found->second);
            // These are the combining marks of Unicode. An é stored as U+00E9 passes, while an e
            // followed by U+0301 fails.
            EXPECT_FALSE(std::ranges::any_of(letters, [](char32_t c) { return c >= 0x300 && c <= 0x36F; }))
                << language.code << " " << term;
        }
    }
}

}  // namespace
