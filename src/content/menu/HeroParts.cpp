#include "content/menu/HeroParts.h"

#include "screens/showcase/Showcase.h"

namespace content::menu {

using namespace kit;
using engine::Object;

Tone HeroTone(UnitType hero) {
    constexpr std::array tones{Tone::Red, Tone::Green, Tone::Gold, Tone::Violet, Tone::Orange, Tone::Teal};
    return tones.at(static_cast<std::size_t>(hero));
}

void AddVignette(Object& parent) {
    constexpr engine::Color shade = color::ink.WithAlpha(0.6f);
    constexpr engine::Color clear = color::ink.WithAlpha(0);
    Icon(parent, TopStrip(0, 220), engine::RoundedBox{.fill = shade, .fillBottom = clear});
    Icon(parent, BottomStrip(0, 300), engine::RoundedBox{.fill = clear, .fillBottom = shade});
}

void AddTurntable(Object& parent) { Group(parent, "Turntable", Share(0.25f, 0.75f)).Add<RotationHero>(); }

}  // namespace content::menu
