#pragma once

#include "engine/gui/RectLayout.h"
#include "engine/gui/RoundedBox.h"

// The colours, letters and shapes of the interface. A shape is a sprite, for the game's classes to swap at will.
namespace content::kit {

namespace color {
inline constexpr engine::Color white{};
inline constexpr engine::Color ink = engine::Color::Hex(0x12152E);  // outlines
inline constexpr engine::Color night = engine::Color::Hex(0x1B2140);
inline constexpr engine::Color panel = engine::Color::Hex(0x2C3766);
inline constexpr engine::Color muted = engine::Color::Hex(0xB4C3F2);  // second-rank text
inline constexpr engine::Color sand = engine::Color::Hex(0xE8C98A);
inline constexpr engine::Color gold = engine::Color::Hex(0xFFC53D);
inline constexpr engine::Color go = engine::Color::Hex(0x4CC552);
inline constexpr engine::Color danger = engine::Color::Hex(0xE8453C);
inline constexpr engine::Color gem = engine::Color::Hex(0x4FD8F0);
inline constexpr engine::Color storm = engine::Color::Hex(0x8A3FD8);
}  // namespace color

// How a label is set. One that does not fit shrinks, as far as the smallest size.
struct Font {
    static constexpr float smallest = 26;

    float size = 36;
    engine::Color color{};
    engine::Vec2 align = engine::anchor::center;
    bool wrap = false;
    bool upperCase = false;
    bool markup = false;
};

namespace font {
inline constexpr Font title{.size = 64, .upperCase = true};
inline constexpr Font heading{.size = 44, .upperCase = true};
inline constexpr Font paragraph{.size = 34, .wrap = true};
inline constexpr Font note{.size = 30, .color = color::muted, .wrap = true};
}  // namespace font

// Gold is a screen's main action, Green confirms or buys, Blue is any other, Red closes or leaves, Slate is quiet.
enum class Tone { Gold, Green, Blue, Red, Slate, Violet, Teal, Orange };

// A tone's lit, plain and shaded colour.
struct Shades {
    engine::Color light;
    engine::Color base;
    engine::Color dark;
};
Shades ShadesOf(Tone tone);

enum class Surface {
    Panel,  // stands on the backdrop
    Card,   // lighter; stands on a panel or in a well
    Well,   // sunk into a panel: behind lists, numbers and descriptions
    Glass,  // translucent; over the 3D view
};

engine::RoundedBox SurfaceShape(Surface surface);
// A card in a colour: offers, list rows that stand out.
engine::RoundedBox CardShape(Tone tone);
engine::RoundedBox ButtonShape(Tone tone, float radius = 24);
engine::RoundedBox RoundButtonShape(Tone tone);
engine::RoundedBox TabShape(bool selected);
// What an item's icon stands on.
engine::RoundedBox FrameShape(Tone tone);
// A glowing outline, to lay over whatever is selected.
engine::RoundedBox SelectionShape(float radius = 28);
engine::RoundedBox BarFillShape(Tone tone);
engine::RoundedBox PillShape(engine::Color fill);
// The dark pill under a bar or a number.
engine::RoundedBox TrackShape();
// These three are white, for an image's colour to tint.
engine::RoundedBox DiscShape();
engine::RoundedBox RingShape(float thickness);
engine::RoundedBox GlowShape(float feather);

}  // namespace content::kit
