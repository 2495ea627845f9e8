/*
 * Keeps one language's terms at a time. SetLanguage drops the table and tells the listeners; the
 * next Translate or Terms call reads the files of the new language. ChooseLanguage also stores the
 * choice, which the constructor picks up and which makes FollowLocale stand back.
 */
#include "engine/localization/Localization.h"

#include <cstdlib>

#include "engine/runtime/Json.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/Slot.h"

namespace engine {
namespace {

constexpr const char* languagePreference = "Language";

}  // namespace

Localization::Localization() {
    const Json list = Json::Load("texts/languages.json");
    for (const Json& row : list.Items())
        languages.push_back({row.Get<std::string>("code"), row.Get<std::string>("name")});
    if (languages.empty()) list.Fail("no language is listed");
    // If the stored value matches no language, `current` stays 0, the first listed.
    SetLanguage(Slot<Preferences>().GetString(languagePreference));
}

Localization& Localization::Get() { return Slot<Localization>(); }

bool Localization::SetLanguage(std::string_view codeOrName) {
    const auto found = std::ranges::find_if(languages, [&](const Language& language) {
        return language.code == codeOrName || language.name == codeOrName;
    });
    if (found == languages.end()) return false;
    const size_t index = found - languages.begin();
    if (std::exchange(current, index) != index) {
        // The old table goes before the event is raised, so that a listener that translates at
        // once reads the new language.
        terms.clear();
        loaded = false;
        onLanguageChanged.Raise();
    }
    return true;
}

bool Localization::ChooseLanguage(std::string_view codeOrName) {
    if (!SetLanguage(codeOrName)) return false;
    Slot<Preferences>().SetString(languagePreference, CurrentLanguage().code);
    return true;
}

void Localization::FollowLocale(std::string_view locale) {
    // "vi_VN.UTF-8" is cut to "vi"; a locale without such marks is used whole.
    if (!Slot<Preferences>().Has(languagePreference)) SetLanguage(locale.substr(0, locale.find_first_of("_.@")));
}

std::string Localization::Translate(std::string_view term) {
    const auto found = Terms().find(term);
    return found == terms.end() ? std::string() : found->second;
}

const std::map<std::string, std::string, std::less<>>& Localization::Terms() {
    if (std::exchange(loaded, true)) return terms;
    for (const std::string& file : GetResources().ListFiles("texts/" + CurrentLanguage().code)) {
        if (!file.ends_with(".json")) continue;
        for (const auto& [term, text] : Json::Load(file).Members()) {
            // emplace leaves a term that is already there, so the first file read wins.
            if (!terms.emplace(term, text.As<std::string>()).second) LogWarning(file + " repeats the term " + term);
        }
    }
    return terms;
}

std::string SystemLocale() {
    // In the order of precedence that POSIX gives them; an empty variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace engine
