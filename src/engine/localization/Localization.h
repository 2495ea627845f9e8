#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Event.h"

namespace engine {

struct Language {
    std::string code;  // "en"
    std::string name;  // "English"
};

// An App's texts by term. assets/texts/languages.json lists the languages, the default first; every JSON file in
// assets/texts/<code>/ adds terms to one. A table is read when it is first needed; a bad file throws a DataError.
class Localization {
public:
    Event<> onLanguageChanged;

    // Starts in the language that was last chosen.
    Localization();
    // The current App's.
    static Localization& Get();

    const std::vector<Language>& Languages() const { return languages; }
    const Language& CurrentLanguage() const { return languages[current]; }
    // For this run, by code or by name. False, and no change, when there is no such language.
    bool SetLanguage(std::string_view codeOrName);
    // The same, and remembered for later runs.
    bool ChooseLanguage(std::string_view codeOrName);
    // For this run, the language of a locale such as "vi_VN.UTF-8", unless the player has chosen one.
    void FollowLocale(std::string_view locale);

    // Empty for a term that the current language lacks.
    std::string Translate(std::string_view term);
    // The current language's whole table.
    const std::map<std::string, std::string, std::less<>>& Terms();

private:
    std::vector<Language> languages;
    size_t current = 0;
    std::map<std::string, std::string, std::less<>> terms;
    bool loaded = false;
};

// The locale in which the system shows its messages; empty when it names none.
std::string SystemLocale();

}  // namespace engine
