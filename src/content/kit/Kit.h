#pragma once

// The screen kit, of which every screen is made. Screens are laid out at 1920x1080; a wider window adds width and a
// taller one height, so hang things on the edge that they belong to.
//
//     void BuildStore(engine::Object& root) {
//         using namespace content::kit;
//         auto& store = root.Add<PanelStore>();
//         const PageParts page = Page(store, "ui/main_store", {.icon = glyph::store});
//         engine::Object& offers = Row(Panel(page.body, Fill()).object, Fill(24), 24).object;
//         engine::Object& card = Panel(offers, Size(320, 420), Surface::Card).object;
//         store.textTitle = Label(card, TopStrip(16, 56, 16), "ui/main_store", font::heading);
//         store.buttonBuy = TextButton(card, "Buy", Bottom(0, 20, 280, 100), "ui/main_button_claim").button;
//     }
//     resources.AddTemplate(PanelPath(PanelType::PANEL_STORE), BuildStore);
//
// No touch target is under 90 units and no text under 26; a screen has one gold button.

#include "content/kit/Buttons.h"
#include "content/kit/Elements.h"
#include "content/kit/Frames.h"
#include "content/kit/Glyphs.h"
#include "content/kit/Place.h"
#include "content/kit/SceneInterface.h"
#include "content/kit/Theme.h"
