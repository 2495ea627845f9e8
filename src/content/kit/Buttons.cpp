/*
 * Builds the kit's clickable and draggable widgets: buttons, tabs, sliders and text fields. The
 * button makers pass through Face, which draws the shape and calls MakeButton for the press
 * animation, click and sound; they then add icon and caption, sized as shares of the face's
 * height. Thus a caller picks only a place, and everything on the button scales with it. The parts
 * are returned for the caller to wire up. SliderBar is built on the kit's Bar, and VolumeRow puts
 * such a slider beside a percentage that follows it.
 */
#include "content/kit/Buttons.h"

#include "content/kit/Glyphs.h"
#include "engine/localization/LocalizedText.h"
#include "services/SoundManager.h"
#include "ui/widgets/VolumeSliders.h"

namespace content::kit {
namespace {

using engine::Object;
using engine::Sprite;

// What lies on a button is centred on its face, which the lip raises.
constexpr float lip = 12;

// The image must come first, for MakeButton turns on raycasts for a graphic it finds on the
// object. The braces are evaluated from left to right, so the BaseButton that MakeButton adds is
// there when Require asks for it. Icon and label stay empty until a caller sets them.
ButtonParts Face(Object& parent, std::string name, const Place& place, const engine::RoundedBox& shape,
                 const std::string& sound = "button") {
    engine::Image& face = engine::AddImage(parent, std::move(name), place, shape);
    return {face.object, MakeButton(face.object, sound), face.object.Require<BaseButton>(), face, {}, {}};
}

// Measured from the face's actual rectangle, so it works only once the face has been placed.
float HeightOf(const ButtonParts& parts) { return parts.face.GetRect().Size().y; }

// For a height of 130 the icon is 80.6 wide and the text starts at 20 + 80.6 + 6 = 106.6; without
// an icon it starts at 20. The bottom inset is 12 more than the top one, which raises the text by
// 6, the same as the icon.
void AddCaption(ButtonParts& parts, const std::string& text, Sprite icon) {
    constexpr float margin = 20;
    const float height = HeightOf(parts);
    float left = margin;
    if (icon) {
        const float iconSize = height * 0.62f;
        parts.icon = Icon(parts.object, Left(margin, lip / 2, iconSize, iconSize), std::move(icon));
        left += iconSize + 6;
    }
    parts.label =
        Label(parts.object, Fill(left, 4, margin, lip + 4), text, {.size = height * 0.42f, .upperCase = true});
}

ButtonParts WithGlyph(ButtonParts parts, Sprite icon, float share, float rise) {
    const float size = HeightOf(parts) * share;
    parts.icon = Icon(parts.object, Center(0, rise, size, size), std::move(icon));
    return parts;
}

}  // namespace

// Works on elements without a graphic too; they just get no raycast target from here. An empty
// sound name means a silent button.
engine::Button& MakeButton(Object& element, const std::string& sound) {
    if (auto* graphic = element.Get<engine::Graphic>()) graphic->raycastTarget = true;
    element.Add<BaseButton>().buttonAnimationType = ButtonAnimationType::SCALE;
    auto& button = element.Add<engine::Button>();
    if (!sound.empty()) button.onClick.Add(&button, [sound] { PlayInterfaceSound(sound); });
    return button;
}

ButtonParts TextButton(Object& parent, std::string name, const Place& place, const std::string& text, Tone tone,
                       Sprite icon) {
    ButtonParts parts = Face(parent, std::move(name), place, ButtonShape(tone));
    AddCaption(parts, text, std::move(icon));
    return parts;
}

ButtonParts PriceButton(Object& parent, std::string name, const Place& place, Sprite currency,
                        const std::string& caption, Tone tone) {
    ButtonParts parts = Face(parent, std::move(name), place, ButtonShape(tone));
    const float height = HeightOf(parts);
    if (!caption.empty()) {
        Label(parts.object, TopStrip(10, height * 0.36f, 16), caption, {.size = height * 0.28f, .upperCase = true});
    }
    // Without a caption the price is larger and centred on the raised face: at height 130 it is
    // 75.4 tall and starts at 33.3, so its middle is at 71, or 65 plus half the lip. With a
    // caption it shrinks to 52 and sits at 20, just below the caption.
    const float priceHeight = height * (caption.empty() ? 0.58f : 0.4f);
    const float bottom = caption.empty() ? (height + lip - priceHeight) / 2 : lip + 8;
    const ValueParts price = Amount(parts.object, BottomStrip(bottom, priceHeight, 12), currency);
    // With no currency the icon is hidden but the value stays, so the button can carry plain text
    // in place of a price. The sprite is copied into Amount and not moved, since it is tested
    // again here.
    price.icon.object.SetActive(static_cast<bool>(currency));
    parts.icon = price.icon;
    parts.label = price.value;
    return parts;
}

ButtonParts IconButton(Object& parent, std::string name, const Place& place, Sprite icon, Tone tone) {
    // The sound is chosen before the icon is moved away on the next line. The back arrow gets its
    // own sound here, as the cross does in RoundButton.
    const char* sound = icon == Sprite(glyph::back) ? "button_back" : "button";
    return WithGlyph(Face(parent, std::move(name), place, ButtonShape(tone), sound), std::move(icon), 0.68f, lip / 2);
}

ButtonParts RoundButton(Object& parent, std::string name, const Place& place, Sprite icon, Tone tone) {
    const char* sound = icon == Sprite(glyph::close) ? "button_back" : "button";
    return WithGlyph(Face(parent, std::move(name), place, RoundButtonShape(tone), sound), std::move(icon), 0.58f, 3);
}

ButtonParts MenuButton(Object& parent, std::string name, const Place& place, Sprite icon, const std::string& text,
                       Tone tone) {
    ButtonParts parts = Face(parent, std::move(name), place, ButtonShape(tone, 28));
    const float height = HeightOf(parts);
    const float iconSize = height * 0.76f;
    // Drawn before the icon so that the glow lies behind it.
    Icon(parts.object, Top(0, 6, iconSize * 1.3f, iconSize), GlowShape(iconSize / 2), color::white.WithAlpha(0.3f));
    // The negative offset lets the icon stick out above the button: at height 200 it is 152 tall,
    // starts 24 above the edge and ends at 128, just over the label, which begins at 130.
    parts.icon = Icon(parts.object, Top(0, -height * 0.12f, iconSize, iconSize), std::move(icon));
    parts.label = Label(parts.object, BottomStrip(lip + 4, height * 0.27f, 8), text, {.size = height * 0.2f});
    return parts;
}

ButtonParts CloseButton(Object& parent) {
    return RoundButton(parent, "Close", TopRight(-26, -26, 96, 96), glyph::close, Tone::Red);
}

TabParts Tab(Object& parent, std::string name, const Place& place, const std::string& text, Sprite icon) {
    ButtonParts parts = Face(parent, std::move(name), place, TabShape(false), "tick");
    // Laid over the plain shape before the caption is added, so that text and icon stay readable
    // on top of it. It starts hidden, and the caller switches it through the returned parts.
    Object& selected = Icon(parts.object, Fill(), TabShape(true)).object;
    selected.name = "Selected";
    selected.SetActive(false);
    AddCaption(parts, text, std::move(icon));
    return {parts, selected};
}

engine::Slider& SliderBar(Object& parent, std::string name, const Place& place, Tone tone) {
    constexpr float trackHeight = 40;
    constexpr float knob = 72;
    auto& slider = Group(parent, std::move(name), place).Add<engine::Slider>();
    // Both anchors lie on the middle line, so the area between them has no height; the insets of
    // -20 above and below open it to 40.
    const Place track = Place::Between(anchor::left, anchor::right, {0, -trackHeight / 2, 0, -trackHeight / 2});
    slider.fill = Bar(slider.object, track, tone).fill;
    // An inset of 72 / 4 = 18 at each end lets a knob centred on the end of its travel stand out
    // 18 units past the track.
    Object& travel = Group(slider.object, "Travel", Fill(knob / 4, 0, knob / 4, 0));
    slider.handle = Icon(travel, Size(knob), RoundButtonShape(Tone::Gold)).GetRect();
    return slider;
}

engine::InputField& TextInput(Object& parent, std::string name, const Place& place, const std::string& placeholder) {
    engine::RoundedBox shape = SurfaceShape(Surface::Well);
    shape.lip = 0;
    shape.border = 4;
    shape.borderColor = ShadesOf(Tone::Blue).light;
    // Uses the name before it is moved into the field below; swapping the two would leave the box
    // without it.
    engine::Image& well = engine::AddImage(parent, name + "Box", place, shape);
    const engine::TextStyle style{.size = well.GetRect().Size().y * 0.48f, .minSize = Font::smallest};
    engine::InputField& field =
        engine::AddInputField(well.object, std::move(name), Fill(16, 0, 16, 0), placeholder, style);
    // A placeholder starting with "ui/" is taken as a localisation term; other text is shown as it
    // is.
    if (placeholder.starts_with("ui/")) field.placeholder->object.Add<engine::LocalizedText>(placeholder);
    return field;
}

engine::Slider& VolumeRow(Object& rows, const char* name, const char* icon, const char* term) {
    Object& row = Panel(rows, Size(1000, 170), Surface::Well).object;
    ItemFrame(row, Left(24, 0, 124, 124), icon, Tone::Blue);
    Label(row, TopLeft(184, 16, 500, 54), term, {.size = 42, .align = anchor::left, .upperCase = true});
    engine::Slider& slider = SliderBar(row, name, Fill(180, 66, 48, 12));
    engine::Text& percent =
        Label(row, TopRight(48, 16, 200, 54), "", {.size = 42, .color = color::sand, .align = anchor::right});
    // Shows the stepped volume and not the slider's raw position. Rounding keeps a product such as
    // 34.9999 from reading as 34%.
    WhenLaidOut(percent.object, [&percent, &slider] {
        percent.text = std::to_string(engine::RoundToInt(SteppedVolume(slider.Value()) * 100)) + '%';
    });
    return slider;
}

}  // namespace content::kit
