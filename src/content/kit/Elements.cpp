/*
 * Builds the small pieces of the interface as children of a given parent and hands back references
 * to the parts that a screen changes later. Most sizes inside a widget are shares of its height,
 * read once through HeightOf while it is built, so a later change of height does not rescale them.
 * Children are drawn in the order they are added, which is why backgrounds come first. Rows,
 * columns and grids share Line, while motion and layout callbacks are small components added to
 * the element itself.
 */
#include "content/kit/Elements.h"

#include "engine/localization/LocalizedText.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Enum.h"
#include "screens/items/UIItemView.h"

namespace content::kit {
namespace {

using engine::Axis;
using engine::Image;
using engine::LayoutGroup;
using engine::Object;
using engine::Text;
using engine::Vec2;

// Both fills of a bar use this inset, so the one underneath lines up with the one on top.
constexpr float barRim = 6;

// Moves its element by the real time, for as long as it is shown.
class IdleMotion final : public engine::Component {
public:
    using Pose = std::function<void(engine::Transform&, float seconds)>;

    explicit IdleMotion(Pose pose) : pose(std::move(pose)) {}

private:
    // The pose gets the time itself and not a step, so it must work out the whole pose from it.
    // Nothing adds up between frames, and an element shown again takes up the pose of that moment.
    void OnFrame() override { pose(transform, static_cast<float>(engine::GetClock().UnscaledTime())); }

    Pose pose;
};

// A widget that draws nothing of its own and only passes UpdateLayout on. It owns the action, so
// whatever the action refers to must live as long as the element.
class LayoutHook final : public engine::Widget {
public:
    explicit LayoutHook(engine::Action adjust) : adjust(std::move(adjust)) {}

    void UpdateLayout() override { adjust(); }

private:
    engine::Action adjust;
};

// An axis is fitted to the children only if both anchors coincide there and the size is 0. A
// stretched axis may also have a sizeDelta of 0, and the anchor test keeps it stretched. For
// example, anchors at x 1 with width 0 give fitWidth and a pivot of x 1, so the row grows to the
// left.
LayoutGroup& Line(Object& parent, std::string name, const Place& place, Axis axis, float spacing, Vec2 align) {
    LayoutGroup& group = engine::AddLayoutGroup(parent, std::move(name), place, axis, spacing);
    group.alignment = align;
    group.fitWidth = place.anchorMin.x == place.anchorMax.x && place.sizeDelta.x == 0;
    group.fitHeight = place.anchorMin.y == place.anchorMax.y && place.sizeDelta.y == 0;
    // It grows away from the edge that it hangs on.
    if (group.fitWidth) group.GetRect().SetPivot({place.anchorMin.x, group.GetRect().Pivot().y});
    if (group.fitHeight) group.GetRect().SetPivot({group.GetRect().Pivot().x, place.anchorMin.y});
    return group;
}

// Takes the size from the rectangle, so it also works for a stretched place, whose height depends
// on the parent. The element must already be in its parent.
float HeightOf(Object& element) { return engine::RectOf(element).Size().y; }

Image& BarFill(Object& track, Tone tone) {
    Image& fill = Icon(track, Fill(barRim), BarFillShape(tone));
    fill.fillMethod = engine::FillMethod::Horizontal;
    return fill;
}

}  // namespace

Object& Group(Object& parent, std::string name, const Place& place) {
    return engine::AddElement(parent, std::move(name), place);
}

LayoutGroup& Row(Object& parent, const Place& place, float spacing, Vec2 align) {
    return Line(parent, "Row", place, Axis::Horizontal, spacing, align);
}

LayoutGroup& Column(Object& parent, const Place& place, float spacing, Vec2 align) {
    return Line(parent, "Column", place, Axis::Vertical, spacing, align);
}

// A horizontal line that breaks after `columns` children, with the same gap between lines as
// within them.
LayoutGroup& Grid(Object& parent, const Place& place, int columns, float spacing, Vec2 align) {
    LayoutGroup& grid = Line(parent, "Grid", place, Axis::Horizontal, spacing, align);
    grid.childrenPerLine = columns;
    grid.lineSpacing = spacing;
    return grid;
}

// The group sits on the scroll view's content and fits it along the scrolled axis alone: the
// content grows with its children there and keeps the width or height of the view across it.
LayoutGroup& Scroller(Object& parent, std::string name, const Place& place, Axis axis, float spacing) {
    auto& line = engine::AddScrollView(parent, std::move(name), place, axis).content->object.Add<LayoutGroup>();
    line.axis = axis;
    line.spacing = spacing;
    line.lineSpacing = spacing;
    line.padding = engine::Insets::All(spacing);
    line.fitWidth = axis == Axis::Horizontal;
    line.fitHeight = axis == Axis::Vertical;
    return line;
}

Text& Label(Object& parent, const Place& place, const std::string& text, const Font& font) {
    // Raises a smaller request to the smallest size, so the style's size does not fall below its
    // own minSize.
    const float size = std::max(font.size, Font::smallest);
    const engine::TextStyle style{.size = size,
                                  .minSize = Font::smallest,
                                  .weight = font.wrap ? engine::FontWeight::Bold : engine::FontWeight::Black,
                                  .alignment = font.align,
                                  .wrap = font.wrap,
                                  .upperCase = font.upperCase,
                                  .markup = font.markup,
                                  .lineHeight = font.wrap ? 1.2f : 1.1f};
    Text& label = engine::AddText(parent, "Label", place, text, style, font.color);
    // Only the prefix decides. Any other text, such as a player's name or a number, gets no
    // LocalizedText and stays as given.
    if (text.starts_with("ui/")) label.object.Add<engine::LocalizedText>(text);
    return label;
}

Image& Icon(Object& parent, const Place& place, engine::Sprite sprite, engine::Color tint) {
    Image& icon = engine::AddImage(parent, "Icon", place, std::move(sprite), tint);
    // Lets touches through to what lies beneath, so an icon on a button does not take the button's
    // taps.
    icon.raycastTarget = false;
    return icon;
}

Image& Panel(Object& parent, const Place& place, Surface surface) {
    return engine::AddImage(parent, engine::EnumName(surface), place, SurfaceShape(surface));
}

Image& Panel(Object& parent, const Place& place, Tone tone) {
    return engine::AddImage(parent, "Card", place, CardShape(tone));
}

// At a width of 1000 the rules are 200 long at either end and the text has 560 between them, which
// leaves gaps of 20. The insets of -3 open the zero-high line at the middle into a rule 6 high.
Text& Heading(Object& parent, const Place& place, const std::string& text) {
    Object& heading = Group(parent, "Heading", place);
    for (const Vec2& span : {Vec2{0, 0.2f}, Vec2{0.8f, 1}}) {
        const Place rule = Place::Between({span.x, 0.5f}, {span.y, 0.5f}, {.top = -3, .bottom = -3});
        Icon(heading, rule, DiscShape(), color::muted.WithAlpha(0.3f));
    }
    return Label(heading, Share(0.22f, 0.78f), text, {.size = 38, .color = color::sand, .upperCase = true});
}

// At a height of 100 the tails are 114 wide and reach 66 beyond the place, which leaves 48 of each
// behind the band. They must be added before the band, or their inner ends would lie over it.
Text& Ribbon(Object& parent, const Place& place, const std::string& text, Tone tone) {
    Object& ribbon = Group(parent, "Ribbon", place);
    const float height = HeightOf(ribbon);
    const Vec2 tail{height * 1.14f, height};
    const Vec2 shift{-height * 0.66f, -height * 0.2f};
    Icon(ribbon, Left(shift.x, shift.y, tail.x, tail.y), "Ornaments/ribbon_left", ShadesOf(tone).base);
    Icon(ribbon, Right(shift.x, shift.y, tail.x, tail.y), "Ornaments/ribbon_right", ShadesOf(tone).base);
    engine::RoundedBox band = CardShape(tone);
    band.radius = 14;
    Icon(ribbon, Fill(), band);
    return Label(ribbon, Fill(28, 6, 28, 14), text, {.size = height * 0.54f, .upperCase = true});
}

// Glow and rays take their strength from the tint's alpha, so a faint tint dims both: 0.55 gives
// 0.33 and about 0.41. Only the rays turn, once in some 26 seconds.
Object& Rays(Object& parent, const Place& place, engine::Color tint) {
    Object& rays = Group(parent, "Rays", place);
    const float size = HeightOf(rays);
    Icon(rays, Fill(size * 0.12f), GlowShape(size * 0.38f), tint.WithAlpha(tint.a * 0.6f));
    Spin(Icon(rays, Fill(), "Ornaments/rays", tint.WithAlpha(tint.a * 0.75f)).object, -14);
    return rays;
}

// Sets all three angles every frame, so a rotation given by other code is lost.
void Spin(Object& element, float degreesPerSecond) {
    element.Add<IdleMotion>([degreesPerSecond](engine::Transform& transform, float time) {
        transform.SetLocalEulerAngles({0, 0, time * degreesPerSecond});
    });
}

// The scale is replaced every frame, which would undo a button's own shrinking. The defaults swing
// it between 0.95 and 1.05 every 1.2 seconds; `seconds` must be above 0, as it divides the time.
void Pulse(Object& element, float amount, float seconds) {
    element.Add<IdleMotion>([amount, seconds](engine::Transform& transform, float time) {
        transform.SetLocalScale(1 + amount * std::sin(2 * engine::pi * time / seconds));
    });
}

void WhenLaidOut(Object& element, engine::Action adjust) { element.Add<LayoutHook>(std::move(adjust)); }

// At a height of 64 the icon is 83.2 wide and starts 9.6 left of the place, so it ends at 73.6.
// The pill begins at 19.2 beneath it, and the text at 76.8, just clear of it.
ValueParts Chip(Object& parent, const Place& place, engine::Sprite icon, const std::string& text) {
    Object& chip = Group(parent, "Chip", place);
    const float height = HeightOf(chip);
    const float iconSize = height * 1.3f;
    Icon(chip, Fill(height * 0.3f, 0, 0, 0), TrackShape());
    return {chip, Icon(chip, Left(-height * 0.15f, 0, iconSize, iconSize), std::move(icon)),
            Label(chip, Fill(height * 1.2f, 2, height * 0.35f, 2), text, {.size = height * 0.6f})};
}

// The place needs a height of its own, since icon and text are sized from it before the row has
// any children to fit.
ValueParts Amount(Object& parent, const Place& place, engine::Sprite icon, const std::string& text, Vec2 align) {
    Object& row = Row(parent, place, 10, align).object;
    row.name = "Amount";
    const float height = HeightOf(row);
    // Initializers in braces run from left to right, so the icon becomes the first child and
    // stands before the number. Plain function arguments would not promise that order.
    const ValueParts parts{row, Icon(row, Size(height), std::move(icon)),
                           Label(row, Size(height), text, {.size = height * 0.74f})};
    // The label starts as a square and then follows its text, so the row stays tight around a
    // number of any length.
    parts.value.sizeToText = true;
    return parts;
}

BadgeParts Tag(Object& parent, const Place& place, const std::string& text, Tone tone) {
    engine::RoundedBox shape = PillShape(ShadesOf(tone).light);
    shape.fillBottom = ShadesOf(tone).base;
    Object& tag = Icon(parent, place, shape).object;
    tag.name = "Tag";
    return {tag, Label(tag, Fill(5, 2, 5, 2), text, {.size = HeightOf(tag) * 0.6f})};
}

// The braces fix the order here too: the fill is added before the label, which therefore stays
// readable on top.
BarParts Bar(Object& parent, const Place& place, Tone tone) {
    Object& track = Icon(parent, place, TrackShape()).object;
    track.name = "Bar";
    return {track, BarFill(track, tone), Label(track, Fill(12, 0, 12, 0), "", {.size = HeightOf(track) * 0.62f})};
}

Image& BarUnderFill(const BarParts& bar, Tone tone) {
    Image& fill = BarFill(bar.object, tone);
    // A new child would be drawn over the fill and the label. Index 0 puts it behind both, though
    // still on the track, which is its parent.
    fill.object.SetSiblingIndex(0);
    fill.fillAmount = 0;
    return fill;
}

// At a size of 220 the margin is 24.2, so the icon is 171.6 square. Taking 3 from the top inset
// and adding it to the bottom one lifts the icon without resizing it.
FrameParts ItemFrame(Object& parent, const Place& place, engine::Sprite icon, Tone tone) {
    Image& frame = Icon(parent, place, FrameShape(tone));
    frame.object.name = "Frame";
    const float size = HeightOf(frame.object);
    const float margin = size * 0.11f;
    Icon(frame.object, Fill(size * 0.07f), GlowShape(size * 0.4f), color::white.WithAlpha(0.5f));
    return {frame.object, frame, Icon(frame.object, Fill(margin, margin - 3, margin, margin + 3), std::move(icon))};
}

// Builds an ordinary frame and then moves its icon into a masked window. The window lies inside
// the border and above the lip, and its radius is the frame's less the border, so the corners stay
// parallel. It is cut once, for the shape of this tone.
FrameParts PortraitFrame(Object& parent, const Place& place, engine::Sprite portrait, Tone tone) {
    const FrameParts parts = ItemFrame(parent, place, std::move(portrait), tone);
    const engine::RoundedBox shape = FrameShape(tone);
    Object& window =
        Group(parts.object, "Window", Fill(shape.border, shape.border, shape.border, shape.border + shape.lip));
    window.Add<engine::Mask>().radius = shape.radius - shape.border;
    parts.icon.object.SetParent(&window);
    // Replaces the margins that ItemFrame gave the icon, which would otherwise still hold it off
    // the window's edges.
    parts.icon.GetRect().SetLayout(Fill());
    parts.icon.fit = engine::ImageFit::Cover;
    return parts;
}

UIItemView& RewardCell(Object& parent, const Place& place) { return Group(parent, "Reward", place).Add<UIItemView>(); }

// Cells and gaps shrink together: three cells at scale 0.5 are 110 each with gaps of 14, 358 in
// all. The cells are listed in `items` from first to last.
UIListItemView& RewardRow(Object& parent, const Place& place, int cells, float scale, Vec2 align) {
    auto& row = Row(parent, place, 28 * scale, align).object.Add<UIListItemView>();
    for (int i = 0; i < cells; ++i) row.items.emplace_back(RewardCell(row.object, Size(rewardViewSize * scale)));
    return row;
}

}  // namespace content::kit
