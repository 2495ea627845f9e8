/*
 * Sets the Text beside it when created, when given another term and at each language change, all
 * through Refresh.
 */
#include "engine/localization/LocalizedText.h"

#include "engine/gui/Text.h"
#include "engine/localization/Localization.h"

namespace engine {

void LocalizedText::SetTerm(std::string value) {
    term = std::move(value);
    Refresh();
}

void LocalizedText::OnCreate() {
    Localization::Get().onLanguageChanged.Add(this, &LocalizedText::Refresh);
    Refresh();
}

void LocalizedText::Refresh() { object.Require<Text>().text = Localization::Get().Translate(term); }

}  // namespace engine
