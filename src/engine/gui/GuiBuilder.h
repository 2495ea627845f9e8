#pragma once

#include <string>

#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/InputField.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/ListView.h"
#include "engine/gui/Slider.h"
#include "engine/gui/Text.h"

// The steps that screen layouts are made of. But for the canvases, each adds a child to `parent`.
//     Image& panel = AddImage(root, "Panel", RectLayout::At(anchor::top, {0, -40}, {600, 200}), RoundedBox{.radius =
//     24}); AddText(panel.object, "Title", RectLayout::Fill(Insets::All(16)), "SHOP", {.size = 56, .minSize = 30});
namespace engine {

// Makes the object a canvas that fills the window, or the canvas that it lies in.
Canvas& MakeCanvas(Object& object, int sortingOrder = 0);
// Makes the object a canvas of that size, centred on its place in the world.
Canvas& MakeWorldCanvas(Object& object, Vec2 size);

// An empty rectangle.
Object& AddElement(Object& parent, std::string name, const RectLayout& layout = RectLayout::Fill());
Image& AddImage(Object& parent, std::string name, const RectLayout& layout, Sprite sprite = {}, Color color = {});
Text& AddText(Object& parent, std::string name, const RectLayout& layout, std::string text, const TextStyle& style = {},
              Color color = {});
// Without a sprite it is an unseen touch area.
Button& AddButton(Object& parent, std::string name, const RectLayout& layout, Sprite sprite = {});
LayoutGroup& AddLayoutGroup(Object& parent, std::string name, const RectLayout& layout, Axis axis, float spacing);
// Masked, with an empty "Content" strip that starts at its left or top: give that a length, or a fitting LayoutGroup.
ScrollView& AddScrollView(Object& parent, std::string name, const RectLayout& layout, Axis axis);
ListView& AddListView(Object& parent, std::string name, const RectLayout& layout, Axis axis);
// With its label, placeholder and caret, in `color`; put it on an image for a background.
InputField& AddInputField(Object& parent, std::string name, const RectLayout& layout, std::string placeholder,
                          TextStyle style = {}, Color color = {});

}  // namespace engine
