#pragma once

#include <optional>

#include "content/kit/Buttons.h"
#include "ui/panels/BasePanel.h"

class SimpleSlideMenu;

// The frames of whole screens and popups. Each takes the component at the template's root, gives that root its canvas,
// and wires the close button and the animation. A screen without a frame calls engine::MakeCanvas(root) itself.
namespace content::kit {

// Fills its parent with the arena at dusk in a tone, hides all that is behind, and takes the touches.
engine::Object& Backdrop(engine::Object& parent, Tone tone = Tone::Blue);

struct PageStyle {
    engine::Sprite icon{};
    std::optional<Tone> backdrop = Tone::Blue;  // none lets the 3D view show through
};

struct PageParts {
    engine::Object& header;  // 130 high; its right half is free, for currencies
    engine::Text& title;
    engine::Button& back;
    // All below the header, less a margin of 32: 1856x886 at the least. A slide screen's slideLeft, slideRight and
    // slideBottom are strips of it.
    engine::Object& body;
};

PageParts Page(BaseMenu& screen, const std::string& title, const PageStyle& style = {});
// The header is its slideTop.
PageParts Page(SimpleSlideMenu& screen, const std::string& title, const PageStyle& style = {});

struct PopupStyle {
    Tone tone = Tone::Blue;  // of the title's ribbon
    bool closeButton = true;
};

struct PopupParts {
    engine::Object& panel;
    engine::Ref<engine::Text> title;  // none for an empty title
    engine::Object& body;             // the panel less 40 all round, and less 84 under a title
};

// A panel of at most 1700x900 that scales in over the dimmed screen.
PopupParts Popup(BasePopup& popup, engine::Vec2 size, const std::string& title, const PopupStyle& style = {});
// Only the dimming and the animation. Returns what scales in, as large as the screen.
engine::Object& BarePopup(BasePanel& popup);
// A panel with a gilded rim, which parts it from the screen beneath.
engine::Object& GildedPanel(engine::Object& parent, const Place& place);
// The panel alone, for a dialog that is not opened by the panel manager.
PopupParts DialogPanel(engine::Object& parent, engine::Vec2 size, const std::string& title, Tone tone = Tone::Blue);

}  // namespace content::kit
