/*
 * Builds the surroundings of a screen or popup: the backdrop, the header with its back button, the
 * dimming, and the gilded panel with its ribbon. Page lays out a full screen and Popup joins
 * BarePopup, which dims and scales, to DialogPanel, which draws the panel. They put the canvas on
 * the root before adding children, store the buttons and layers in the fields of the component
 * they are given, and return the areas for the caller to fill. What is added later lies on top, so
 * the order of the calls is part of the look.
 */
#include "content/kit/Frames.h"

#include "content/kit/Glyphs.h"
#include "ui/panels/SimpleSlideMenu.h"

namespace content::kit {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

// Page's body starts at this height plus the margin, 162 from the top, so both follow a change
// here.
constexpr float headerHeight = 130;
constexpr float pageMargin = 32;
// Bands of ornament span the widest screen.
constexpr float widestScreen = 2880;

// Rounds the number of tiles up and centres them: a tile of 320 gives 9, the first at x -1280, and
// one of 480 gives 6, the first at -1200. Stretch makes each picture fill its tile, since one that
// kept its proportions could leave gaps.
void Band(Object& parent, float y, Vec2 tile, const char* sprite, Color tint) {
    const int count = static_cast<int>(std::ceil(widestScreen / tile.x));
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * tile.x;
        Icon(parent, Bottom(x, y, tile.x, tile.y), sprite, tint).fit = engine::ImageFit::Stretch;
    }
}

Object& Header(Object& root) {
    Object& header = Group(root, "Header", TopStrip(0, headerHeight));
    const engine::RoundedBox bar{.fill = color::night,
                                 .fillBottom = color::panel,
                                 .lip = 6,
                                 .lipColor = color::ink,
                                 .shadowDrop = 8,
                                 .shadowBlur = 14,
                                 .shadowColor = color::ink.WithAlpha(0.5f)};
    // Reaches 20 beyond the header on both sides, which keeps the bar's side edges off the screen.
    engine::AddImage(header, "Bar", Fill(-20, 0, -20, 0), bar);
    Band(header, 30, {320, 80}, "Ornaments/meander", color::white.WithAlpha(0.035f));
    Icon(header, BottomStrip(6, 4), {}, ShadesOf(Tone::Gold).base);
    return header;
}

}  // namespace

// Sky, glow and arcade are layered from back to front. The arcade takes the sky's upper colour, so
// it stands out as a silhouette against the lighter horizon.
Object& Backdrop(Object& parent, Tone tone) {
    const Shades shades = ShadesOf(tone);
    const Color zenith = engine::Mix(shades.dark, color::night, 0.55f);
    const Color horizon = engine::Mix(shades.base, color::panel, 0.2f);
    engine::Image& sky =
        engine::AddImage(parent, "Backdrop", Fill(), engine::RoundedBox{.fill = zenith, .fillBottom = horizon});
    sky.opaque = true;
    Icon(sky.object, Center(0, -40, 1700, 1100), GlowShape(550), shades.light.WithAlpha(0.4f));
    Band(sky.object, 0, {480, 400}, "Ornaments/arcade", zenith.WithAlpha(0.42f));
    return sky.object;
}

PageParts Page(BaseMenu& screen, const std::string& title, const PageStyle& style) {
    Object& root = screen.object;
    engine::MakeCanvas(root);
    if (style.backdrop) Backdrop(root, *style.backdrop);
    // Added before the header, so the header and its shadow lie over whatever the screen puts in
    // the body.
    Object& body = Group(root, "Body", Fill(pageMargin, headerHeight + pageMargin, pageMargin, pageMargin));

    Object& header = Header(root);
    screen.buttonClose = IconButton(header, "Back", Left(pageMargin, 5, 140, 96), glyph::back).button;
    // The back button ends at 172, and a margin of 32 follows. With an icon, which ends at 296,
    // the title moves on to 314.
    float titleLeft = 204;
    if (style.icon) {
        Icon(header, Left(titleLeft, 5, 92, 92), style.icon);
        titleLeft += 110;
    }
    Font font = font::title;
    font.align = anchor::left;
    return {header, Label(header, Left(titleLeft, 5, 620, 100), title, font), *screen.buttonClose, body};
}

PageParts Page(SimpleSlideMenu& screen, const std::string& title, const PageStyle& style) {
    // The cast picks the overload for BaseMenu. Without it this function would call itself without
    // end.
    const PageParts page = Page(static_cast<BaseMenu&>(screen), title, style);
    screen.slideTop = engine::RectOf(page.header);
    return page;
}

PopupParts Popup(BasePopup& popup, Vec2 size, const std::string& title, const PopupStyle& style) {
    PopupParts parts = DialogPanel(BarePopup(popup), size, title, style.tone);
    // Hung on the panel and added last, so it scales in with the panel and lies over the ribbon
    // and the body.
    if (style.closeButton) popup.buttonClose = CloseButton(parts.panel).button;
    return parts;
}

// The overlay is added before the content and so lies beneath it. The caller must put everything
// that should scale into the returned object, not into the popup's root.
Object& BarePopup(BasePanel& popup) {
    constexpr Color dimming = Color::Hex(0x04050F, 0.4f);
    engine::MakeCanvas(popup.object);
    popup.animationType = PanelAnimationType::SCALE;
    popup.overlay = engine::AddImage(popup.object, "Overlay", Fill(), {}, dimming);
    popup.content = Group(popup.object, "Content");

    // The overlay is too faint for a busy screen, and stands still in a pause: a second layer comes and goes with the
    // content's size.
    engine::Image& shade = Icon(popup.overlay->object, Fill(), {}, dimming);
    // The shade owns this hook, and the content belongs to the same popup, so the captured
    // references hold while it exists. Halfway between hiddenScale and 1 the shade's alpha is 0.2,
    // and at full size 0.4.
    WhenLaidOut(shade.object, [&shade, &size = popup.content->transform, full = dimming.a] {
        shade.color.a = full * engine::InverseLerp(BasePanel::hiddenScale, 1, size.LocalScale().x);
    });
    return *popup.content;
}

Object& GildedPanel(Object& parent, const Place& place) {
    constexpr float rimWidth = 13;
    engine::RoundedBox rim = CardShape(Tone::Gold);
    rim.radius = 46;
    rim.border = 5;
    rim.gloss = 0;
    rim.shadowDrop = 16;
    rim.shadowBlur = 30;
    Object& panel = engine::AddImage(parent, "Panel", place, rim).object;

    // The face's radius is the rim's less its width, 46 - 13 = 33, so the gold is equally wide
    // round the corners. The bottom inset adds the lip, which would otherwise be covered.
    const engine::RoundedBox face{.radius = rim.radius - rimWidth,
                                  .fill = Color::Hex(0x4559AC),
                                  .fillBottom = color::panel,
                                  .border = 4,
                                  .borderColor = color::ink};
    Icon(panel, Fill(rimWidth, rimWidth, rimWidth, rimWidth + rim.lip), face);
    return panel;
}

// A titled panel sits 20 lower to make room for the ribbon, which rises about 60 above the edge
// and hangs some 48 into the panel, clear of the body at 84.
PopupParts DialogPanel(Object& parent, Vec2 size, const std::string& title, Tone tone) {
    constexpr float margin = 40;
    constexpr float ribbonHeight = 108;
    const bool titled = !title.empty();
    Object& panel = GildedPanel(parent, Center(0, titled ? -20.0f : 0.0f, size.x, size.y));

    PopupParts parts{panel, {}, Group(panel, "Body", Fill(margin, titled ? 84 : margin, margin, margin))};
    if (titled) {
        // Leaves 165 on either side for the tails and the close button, up to a width of 760: a
        // panel of 1080 gets 750. A titled panel must be wider than 330.
        const float width = std::min(size.x - 330, 760.0f);
        parts.title = Ribbon(panel, Top(0, -ribbonHeight * 0.56f, width, ribbonHeight), title, tone);
    }
    return parts;
}

}  // namespace content::kit
