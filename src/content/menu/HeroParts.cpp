/*
 * Builds pieces that the hero screens share: a colour for each hero, the shading at the edges of
 * the 3D view, the area that turns the hero, and the stat box. Each function adds its objects to
 * the parent it is given. The stat box also puts a PanelInfoCharacter on its object and hands it
 * the labels, which start empty apart from the fixed level caption.
 */
#include "content/menu/HeroParts.h"

#include "screens/loadout/PanelInfoCharacter.h"
#include "screens/showcase/Showcase.h"

namespace content::menu {

using namespace kit;
using engine::Object;

namespace {

// References to fields of PanelInfoCharacter, so that one function can fill three sets of fields
// with different names.
struct StatTexts {
    engine::Ref<engine::Text>& name;
    engine::Ref<engine::Text>& value;
    engine::Ref<engine::Text>& gain;
};

constexpr Font gainFont{.size = 32, .color = engine::Color::Hex(0x7CF07F), .align = anchor::left};

void AddStatRow(Object& box, std::size_t index, const StatTexts& texts) {
    constexpr float rowHeight = 56;
    // Rows start at 150, 210 and 270, and the last ends at 326, just inside statBoxHeight.
    const float top = 150 + static_cast<float>(index) * (rowHeight + 4);
    Object& row = Icon(box, TopStrip(top, rowHeight, 24), TrackShape()).object;
    Icon(row, Left(4, 2, 60, 60), shownStats.at(index).icon);
    texts.name = Label(row, Fill(76, 0, 210, 0), "", {.size = 30, .color = color::muted, .align = anchor::left});
    texts.value = Label(row, RightStrip(118, 110), "", {.size = 36, .align = anchor::right});
    texts.gain = Label(row, RightStrip(6, 98), "", gainFont);
}

}  // namespace

Tone HeroTone(UnitType hero) {
    constexpr std::array tones{Tone::Red, Tone::Green, Tone::Gold, Tone::Violet, Tone::Orange, Tone::Teal};
    // The hero's number is the index, and `at` throws for a hero without a tone, so a new one
    // needs an entry here.
    return tones.at(static_cast<std::size_t>(hero));
}

void AddVignette(Object& parent) {
    constexpr engine::Color shade = color::ink.WithAlpha(0.6f);
    // The same colour at zero alpha, so the shade fades without a change of hue.
    constexpr engine::Color clear = color::ink.WithAlpha(0);
    Icon(parent, TopStrip(0, 220), engine::RoundedBox{.fill = shade, .fillBottom = clear});
    Icon(parent, BottomStrip(0, 300), engine::RoundedBox{.fill = clear, .fillBottom = shade});
}

void AddTurntable(Object& parent) { Group(parent, "Turntable", Share(0.25f, 0.75f)).Add<RotationHero>(); }

void AddStatBox(Object& panel) {
    Object& box = Group(panel, "StatBox", TopStrip(0, statBoxHeight));
    auto& info = box.Add<PanelInfoCharacter>();
    info.imageIcon = PortraitFrame(box, TopLeft(24, 22, 116, 116), {}, Tone::Orange).icon;
    // Both anchors lie on the top edge, so the bottom inset of -84 puts the lower edge 84 beneath
    // it and the name is 64 high.
    const Place name = Place::Between(anchor::topLeft, anchor::topRight, {156, 20, 20, -84});
    info.textNameHero = Label(box, name, "", {.size = 50, .align = anchor::left, .upperCase = true});
    Label(box, TopLeft(156, 84, 96, 50), "ui/hero_level", {.size = 32, .color = color::sand, .align = anchor::left});
    info.textLevel = Tag(box, TopLeft(254, 84, 72, 50), "", Tone::Blue).label;
    info.textLevelFake = Label(box, TopLeft(336, 84, 100, 50), "", gainFont);

    // The index picks only the icon, so these rows must keep the order of shownStats: damage,
    // health, speed.
    AddStatRow(box, 0, {info.textDMGLanguage, info.textDMG, info.textDMGFake});
    AddStatRow(box, 1, {info.textHeathLanguage, info.textHeath, info.textHeathFake});
    AddStatRow(box, 2, {info.textSpeedLanguage, info.textSpeed, info.textSpeedFake});
}

}  // namespace content::menu
