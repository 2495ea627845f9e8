#pragma once

#include "content/kit/Kit.h"

// The widgets that show the player's wealth and progress on other screens.
namespace content::menu {

// The gems and the cash, side by side; some 640x96.
void AddCurrencyBar(engine::Object& parent, const kit::Place& place);
// At the right end of a page's header.
void AddCurrencyBar(const kit::PageParts& page);

struct RankWidgetParts {
    engine::Button& button;
    engine::Text& caption;
};
// The player's rank and the way to the next; some 560x124.
RankWidgetParts AddRankWidget(engine::Object& parent, const kit::Place& place);
// A shield with a rank's number on it.
kit::ValueParts AddRankShield(engine::Object& parent, const kit::Place& place);

// A dot on the element's corner for as long as a quest's reward is waiting.
void AddQuestBadge(engine::Object& element);

}  // namespace content::menu
