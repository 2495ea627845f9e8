/*
 * Turns tones and surface kinds into rounded-box descriptions that the kit draws as sprites.
 * ShadesOf gives three shades for a tone, and Slab makes them into a raised face with outline,
 * lip, gloss and shadow. Cards, buttons, tabs, frames and panels are slabs with different
 * measures; wells, glass, pills, tracks and bar fills are described directly. Each call returns a
 * new value, so a caller may change its copy freely.
 */
#include "content/kit/Theme.h"

#include <array>

namespace content::kit {
namespace {

using engine::Color;
using engine::RoundedBox;

constexpr Color shadow = color::ink.WithAlpha(0.45f);

constexpr Shades HexShades(std::uint32_t light, std::uint32_t base, std::uint32_t dark) {
    return {Color::Hex(light), Color::Hex(base), Color::Hex(dark)};
}

// A face with a dark outline that stands on a lip and casts a shadow.
RoundedBox Slab(Shades shades, float radius, float lip, float gloss, float glossAlpha) {
    // The face runs from light at the top to base at the bottom, and the dark shade colours the
    // lip. A gloss of 0 with alpha 0 leaves the shine out.
    return {.radius = radius,
            .fill = shades.light,
            .fillBottom = shades.base,
            .border = 4,
            .borderColor = color::ink,
            .lip = lip,
            .lipColor = shades.dark,
            .gloss = gloss,
            .glossColor = color::white.WithAlpha(glossAlpha),
            .shadowDrop = 6,
            .shadowBlur = 8,
            .shadowColor = shadow};
}

}  // namespace

Shades ShadesOf(Tone tone) {
    // The position is the tone's number, so this list must keep the order of the Tone enum. Red is
    // 3 and takes the fourth entry. A tone added without an entry makes at() throw
    // std::out_of_range.
    constexpr std::array inOrderOfTones{
        HexShades(0xFFE05C, 0xFFB021, 0xC26A10), HexShades(0x7DE763, 0x35B548, 0x1C7535),
        HexShades(0x58BEFF, 0x2B7FEA, 0x1B4CA6), HexShades(0xFF7561, 0xE23B38, 0x961F2B),
        HexShades(0x6678C4, 0x46559C, 0x2B3569), HexShades(0xBC7BFF, 0x8A3FD8, 0x55229A),
        HexShades(0x5CEBDD, 0x1FB0BE, 0x136D85), HexShades(0xFFAA5C, 0xE8702F, 0xA0421F),
    };
    return inOrderOfTones.at(static_cast<int>(tone));
}

RoundedBox SurfaceShape(Surface surface) {
    switch (surface) {
        case Surface::Panel: {
            // Starts as a slab, then gets a thicker outline and a deeper, softer shadow than cards
            // have.
            RoundedBox panel = Slab(HexShades(0x3B4A8C, 0x2A3464, 0x1E264D), 34, 10, 8, 0.16f);
            panel.border = 5;
            panel.shadowDrop = 12;
            panel.shadowBlur = 22;
            return panel;
        }
        case Surface::Card: return Slab(HexShades(0x586BBD, 0x415096, 0x2C376E), 26, 8, 7, 0.18f);
        case Surface::Well:
            // Darker at the top than at the bottom, the reverse of a slab, and without a shadow,
            // which makes it look sunk.
            return {.radius = 24,
                    .fill = Color::Hex(0x161B3A),
                    .fillBottom = Color::Hex(0x1F274F),
                    .lip = 3,
                    .lipColor = Color::Hex(0x4A5AA0)};
        // Leaves the switch for the return below, which also covers a value outside the enum, so
        // that each path returns a shape.
        case Surface::Glass: break;
    }
    return {
        .radius = 24, .fill = color::night.WithAlpha(0.7f), .border = 3, .borderColor = color::ink.WithAlpha(0.85f)};
}

RoundedBox CardShape(Tone tone) { return Slab(ShadesOf(tone), 26, 8, 7, 0.3f); }

// Shares the card's colours but has a lip of 12 instead of 8, so it stands higher.
RoundedBox ButtonShape(Tone tone, float radius) { return Slab(ShadesOf(tone), radius, 12, 20, 0.26f); }

RoundedBox RoundButtonShape(Tone tone) { return Slab(ShadesOf(tone), RoundedBox::round, 8, 0, 0); }

RoundedBox TabShape(bool selected) {
    // Both states have a radius of 24, so selecting a tab leaves its corners alone. The lip
    // changes from 8 to 12.
    return selected ? ButtonShape(Tone::Blue) : Slab(HexShades(0x36427D, 0x2A3464, 0x1C2348), 24, 8, 0, 0);
}

RoundedBox FrameShape(Tone tone) {
    const Shades shades = ShadesOf(tone);
    // Light and base trade places, so the face is brighter towards the bottom, unlike a button of
    // the same tone. Only this copy of the shades is reordered.
    return Slab({shades.base, shades.light, shades.dark}, 26, 9, 7, 0.3f);
}

RoundedBox SelectionShape(float radius) {
    // The fill has alpha 0, so what is selected shows through and just the border is seen.
    return {.radius = radius, .fill = color::gold.WithAlpha(0), .border = 8, .borderColor = ShadesOf(Tone::Gold).light};
}

RoundedBox BarFillShape(Tone tone) {
    const Shades shades = ShadesOf(tone);
    return {.radius = RoundedBox::round,
            .fill = shades.light,
            .fillBottom = shades.base,
            .gloss = 8,
            .glossColor = color::white.WithAlpha(0.35f)};
}

RoundedBox PillShape(Color fill) {
    return {.radius = RoundedBox::round, .fill = fill, .border = 4, .borderColor = color::ink};
}

// The shadow is a pale colour with little blur, so it reads as a lit rim under the dark pill.
RoundedBox TrackShape() {
    return {.radius = RoundedBox::round,
            .fill = Color::Hex(0x0B0E24, 0.92f),
            .fillBottom = Color::Hex(0x181D42, 0.92f),
            .border = 3,
            .borderColor = Color::Hex(0x05071A),
            .shadowDrop = 3,
            .shadowBlur = 2,
            .shadowColor = color::muted.WithAlpha(0.3f)};
}

RoundedBox DiscShape() { return {.radius = RoundedBox::round}; }

RoundedBox RingShape(float thickness) {
    // A clear fill leaves the white border as the part that a tint colours.
    return {.radius = RoundedBox::round,
            .fill = color::white.WithAlpha(0),
            .border = thickness,
            .borderColor = color::white};
}

RoundedBox GlowShape(float feather) { return {.radius = RoundedBox::round, .feather = feather}; }

}  // namespace content::kit
