#pragma once

#include "content/kit/Elements.h"
#include "ui/widgets/BaseButton.h"

// What the player works. Every button shrinks under the finger, springs back and clicks. `name` is what scripts and
// tests tap it by. Whatever is added to its `object` moves with it.
namespace content::kit {

struct ButtonParts {
    engine::Object& object;
    engine::Button& button;
    BaseButton& feedback;
    engine::Image& face;              // swap its sprite for another shape
    engine::Ref<engine::Text> label;  // where the button has one
    engine::Ref<engine::Image> icon;
};

// Makes a button of any element that is drawn: a card, an item frame, a list's cell.
engine::Button& MakeButton(engine::Object& element, const std::string& sound = "button");

// Some 100 high; a screen's main action 130 or more. The caption is set in capitals.
ButtonParts TextButton(engine::Object& parent, std::string name, const Place& place, const std::string& text,
                       Tone tone = Tone::Blue, engine::Sprite icon = {});
// `icon` and `label` are the price. With a caption over it, it needs a height of 130.
ButtonParts PriceButton(engine::Object& parent, std::string name, const Place& place, engine::Sprite currency,
                        const std::string& caption = {}, Tone tone = Tone::Green);
ButtonParts IconButton(engine::Object& parent, std::string name, const Place& place, engine::Sprite icon,
                       Tone tone = Tone::Blue);
ButtonParts RoundButton(engine::Object& parent, std::string name, const Place& place, engine::Sprite icon,
                        Tone tone = Tone::Blue);
// A large icon that stands out of its tile, over a caption: the main menu's. Some 190x150.
ButtonParts MenuButton(engine::Object& parent, std::string name, const Place& place, engine::Sprite icon,
                       const std::string& text, Tone tone = Tone::Slate);
// Red and round, over the top right corner of its parent.
ButtonParts CloseButton(engine::Object& parent);

struct TabParts : ButtonParts {
    engine::Object& selected;  // inactive at first: show it, or else give the face TabShape(true)
};
TabParts Tab(engine::Object& parent, std::string name, const Place& place, const std::string& text,
             engine::Sprite icon = {});

// From 0 to 1, with its `fill` and `handle` set. At least 90 high, of which the track takes less.
engine::Slider& SliderBar(engine::Object& parent, std::string name, const Place& place, Tone tone = Tone::Green);
// A labelled volume slider, 1000x170, for a column.
engine::Slider& VolumeRow(engine::Object& rows, const char* name, const char* icon, const char* term);
engine::InputField& TextInput(engine::Object& parent, std::string name, const Place& place,
                              const std::string& placeholder);

}  // namespace content::kit
