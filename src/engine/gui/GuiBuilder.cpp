/*
 * Builds GUI objects in code: the Add functions make a child through AddElement, which sets its
 * rectangle, then give it components and return the one to go on with. The larger ones are put
 * together from the smaller: a list view is a scroll view with one more component, and an input
 * field holds two texts and an image.
 */
#include "engine/gui/GuiBuilder.h"

namespace engine {
namespace {

constexpr float placeholderAlpha = 0.45f;
constexpr float caretWidth = 4;

}  // namespace

Canvas& MakeCanvas(Object& object, int sortingOrder) {
    RectOf(object).SetLayout(RectLayout::Fill());
    Canvas& canvas = object.Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    // An outermost canvas takes the window's size here; a nested one keeps the Fill from above,
    // since UpdateLayout returns early for it.
    canvas.UpdateLayout();
    return canvas;
}

Canvas& MakeWorldCanvas(Object& object, Vec2 size) {
    RectOf(object).SetSizeDelta(size);
    // A world canvas keeps the size given, as UpdateLayout leaves that mode alone.
    return object.Add<Canvas>(CanvasMode::World);
}

Object& AddElement(Object& parent, std::string name, const RectLayout& layout) {
    Object& element = parent.AddChild(std::move(name));
    RectOf(element).SetLayout(layout);
    return element;
}

Image& AddImage(Object& parent, std::string name, const RectLayout& layout, Sprite sprite, Color color) {
    Image& image = AddElement(parent, std::move(name), layout).Add<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

Text& AddText(Object& parent, std::string name, const RectLayout& layout, std::string text, const TextStyle& style,
              Color color) {
    Text& label = AddElement(parent, std::move(name), layout).Add<Text>();
    label.text = std::move(text);
    label.style = style;
    label.color = color;
    return label;
}

Button& AddButton(Object& parent, std::string name, const RectLayout& layout, Sprite sprite) {
    Object& element = AddElement(parent, std::move(name), layout);
    // Without a sprite the button gets no Image at all.
    if (sprite) element.Add<Image>().sprite = std::move(sprite);
    return element.Add<Button>();
}

LayoutGroup& AddLayoutGroup(Object& parent, std::string name, const RectLayout& layout, Axis axis, float spacing) {
    LayoutGroup& group = AddElement(parent, std::move(name), layout).Add<LayoutGroup>();
    group.axis = axis;
    group.spacing = spacing;
    return group;
}

ScrollView& AddScrollView(Object& parent, std::string name, const RectLayout& layout, Axis axis) {
    Object& element = AddElement(parent, std::move(name), layout);
    element.Add<Mask>();
    ScrollView& scroll = element.Add<ScrollView>();
    // Exactly one of the two directions is on, and the content is anchored to the left for a
    // horizontal view and to the top for a vertical one.
    scroll.horizontal = axis == Axis::Horizontal;
    scroll.vertical = !scroll.horizontal;
    scroll.content =
        RectOf(AddElement(element, "Content", RectLayout::Along(scroll.horizontal ? anchor::left : anchor::top, 0)));
    return scroll;
}

ListView& AddListView(Object& parent, std::string name, const RectLayout& layout, Axis axis) {
    ListView& list = AddScrollView(parent, std::move(name), layout, axis).object.Add<ListView>();
    list.axis = axis;
    return list;
}

InputField& AddInputField(Object& parent, std::string name, const RectLayout& layout, std::string placeholder,
                          TextStyle style, Color color) {
    Object& element = AddElement(parent, std::move(name), layout);
    element.Add<Mask>();
    InputField& field = element.Add<InputField>();
    // Typed text should show as it is, not be read as markup. The style is a copy, so the caller's
    // is unchanged.
    style.markup = false;
    // Leaves 8 units free at both ends, twice the caret's width.
    const RectLayout inside = RectLayout::Fill({.left = 2 * caretWidth, .right = 2 * caretWidth});
    Text& hint =
        AddText(element, "Placeholder", inside, std::move(placeholder), style, color.WithAlpha(placeholderAlpha));
    hint.outline = {.width = 0, .drop = 0};
    field.placeholder = hint;
    field.label = AddText(element, "Text", inside, "", style, color);
    // The caret is a child of the label and placed within its rectangle, so the label must be made
    // first.
    field.caret =
        AddImage(field.label->object, "Caret", RectLayout::At(anchor::left, {}, {caretWidth, style.size}), {}, color);
    return field;
}

}  // namespace engine
