#pragma once

#include <string>

#include "content/kit/Place.h"
#include "content/kit/Theme.h"
#include "engine/gui/GuiBuilder.h"

class BaseItemUI;
class UIItemView;
class UIListItemView;

// What screens show, and what arranges it. Each function adds a child to `parent`, over its earlier children. Only
// panels and scroll views take touches. Icons and labels scale with the height of their widget, so give it a fixed one.
namespace content::kit {

// An empty rectangle, to place things in or to show and hide them together.
engine::Object& Group(engine::Object& parent, std::string name, const Place& place = Fill());
// These line up their active children, each at its own Size. A group of width or height 0 is as large as they need.
engine::LayoutGroup& Row(engine::Object& parent, const Place& place, float spacing,
                         engine::Vec2 align = anchor::center);
engine::LayoutGroup& Column(engine::Object& parent, const Place& place, float spacing,
                            engine::Vec2 align = anchor::center);
engine::LayoutGroup& Grid(engine::Object& parent, const Place& place, int columns, float spacing,
                          engine::Vec2 align = anchor::center);
// A row or column that scrolls; fill its `object`. Its ScrollView is on that object's parent.
engine::LayoutGroup& Scroller(engine::Object& parent, std::string name, const Place& place, engine::Axis axis,
                              float spacing);

// A text that begins with "ui/" is a term, and follows the language. Wherever the kit takes a text, it does so.
engine::Text& Label(engine::Object& parent, const Place& place, const std::string& text = {}, const Font& font = {});
// Any sprite or shape. A picture keeps its proportions.
engine::Image& Icon(engine::Object& parent, const Place& place, engine::Sprite sprite = {}, engine::Color tint = {});
engine::Image& Panel(engine::Object& parent, const Place& place, Surface surface = Surface::Panel);
engine::Image& Panel(engine::Object& parent, const Place& place, Tone tone);

// A heading between two rules.
engine::Text& Heading(engine::Object& parent, const Place& place, const std::string& text);
// A title on a banner, whose tails reach about 70 beyond the place. Some 110 high.
engine::Text& Ribbon(engine::Object& parent, const Place& place, const std::string& text, Tone tone = Tone::Blue);
// Slowly turning rays over a glow, to put behind a prize.
engine::Object& Rays(engine::Object& parent, const Place& place, engine::Color tint = color::gold);

// Keeps an element turning, or swelling and shrinking, also in a pause. Not for a button itself: use its icon.
void Spin(engine::Object& element, float degreesPerSecond);
void Pulse(engine::Object& element, float amount = 0.05f, float seconds = 1.2f);

// Runs whenever the element is about to be drawn or touched: for a look that follows from other elements.
void WhenLaidOut(engine::Object& element, engine::Action adjust);

struct ValueParts {
    engine::Object& object;
    engine::Image& icon;
    engine::Text& value;
};
// A number on a dark pill, with its icon over the left end: currencies and counters. Some 64 high.
ValueParts Chip(engine::Object& parent, const Place& place, engine::Sprite icon, const std::string& text = {});
// An icon and a number side by side, on nothing: prices and rewards.
ValueParts Amount(engine::Object& parent, const Place& place, engine::Sprite icon, const std::string& text = {},
                  engine::Vec2 align = anchor::center);

struct BadgeParts {
    engine::Object& object;
    engine::Text& label;
};
// A short text on a small disc or pill, at least 48 high: counts, levels, "NEW".
BadgeParts Tag(engine::Object& parent, const Place& place, const std::string& text = {}, Tone tone = Tone::Red);

struct BarParts {
    engine::Object& object;
    engine::Image& fill;  // set its fillAmount
    engine::Text& label;  // empty at first; needs a bar 40 high
};
BarParts Bar(engine::Object& parent, const Place& place, Tone tone = Tone::Green);
// A second fill for a bar, under the first: a preview, or what was just lost.
engine::Image& BarUnderFill(const BarParts& bar, Tone tone);

struct FrameParts {
    engine::Object& object;
    engine::Image& frame;  // swap its sprite for another FrameShape
    engine::Image& icon;
};
FrameParts ItemFrame(engine::Object& parent, const Place& place, engine::Sprite icon = {}, Tone tone = Tone::Blue);

// The same for a hero's portrait, which reaches the frame's rim.
FrameParts PortraitFrame(engine::Object& parent, const Place& place, engine::Sprite portrait = {},
                         Tone tone = Tone::Blue);

// One reward with its amount, in a frame at least 150 high.
BaseItemUI& SmallReward(engine::Object& parent, const Place& place);

// The side of a large reward view at scale 1.
inline constexpr float rewardViewSize = 220;
// A place for any reward, and a row of such places; `scale` is the one that their SetData will be given.
UIItemView& RewardCell(engine::Object& parent, const Place& place);
UIListItemView& RewardRow(engine::Object& parent, const Place& place, int cells, float scale,
                          engine::Vec2 align = anchor::center);

}  // namespace content::kit
