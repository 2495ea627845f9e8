/*
 * Builds the bar over a unit's head on a canvas that stands in the world. The builders fill one
 * UIHealthBar with references to the images, texts and anchor points that they make, and that
 * component has them at hand afterwards. AddHealthBar sets the colours first, because the track
 * already takes one of them.
 */
#include "content/units/HealthBar.h"

#include "content/kit/Theme.h"
#include "engine/gui/GuiBuilder.h"
#include "screens/widgets/UIEffectLevelUp.h"
#include "units/UIHealthBar.h"

namespace content {
namespace {

using engine::Color;
using engine::Image;
using engine::Object;
using engine::RectLayout;
using engine::RoundedBox;
using engine::Vec2;
namespace anchor = engine::anchor;

// The body's collider is 1.8 high, so the bar floats 0.95 above its top.
constexpr float heightAboveFeet = 2.75f;
constexpr Vec2 canvasSize{164, 40};
constexpr Vec2 trackSize{136, 24};
constexpr float trackBorder = 3.5f;
constexpr float badgeSize = 40;
constexpr Color shieldBlue = Color::Hex(0x9BE8FF);

// The fill is inset by the track's border, so the dark rim stays visible around it. The amount is
// the share shown from 0 to 1: of the 129 inside the rim, 0.5 shows 64.5.
Image& AddFill(Object& track, std::string name, Color color, float fillAmount) {
    const RoundedBox shape{.radius = 5, .fillBottom = Color{}.Shaded(0.74f)};
    Image& image = AddImage(track, std::move(name), RectLayout::Fill(engine::Insets::All(trackBorder)), shape, color);
    image.fillMethod = engine::FillMethod::Horizontal;
    image.fillAmount = fillAmount;
    return image;
}

void AddTrack(UIHealthBar& bar) {
    const RoundedBox well{
        .radius = 8, .fill = kit::color::panel, .border = trackBorder, .borderColor = kit::color::ink};
    Object& track = AddImage(bar.object, "Track", RectLayout::At(anchor::right, {}, trackSize), well).object;
    // The order of these five calls is the order of drawing, from back to front. The ghosts lie
    // behind the health, so they show where the health has shrunk and they have not yet followed.
    bar.imageHPMainFakeCrit = AddFill(track, "CriticalGhost", kit::color::gold, 1);
    bar.imageHPMainFake = AddFill(track, "Ghost", kit::color::white, 1);
    bar.imageShieldBack = AddFill(track, "ShieldBack", shieldBlue, 0);
    bar.imageHPMain = AddFill(track, "Health", bar.colorUnitHealth, 1);
    bar.imageShieldFoward = AddFill(track, "ShieldForward", shieldBlue, 0);
    // What does not fit after the health is laid over its far end.
    bar.imageShieldFoward->fillReversed = true;

    const Vec2 inside = trackSize - 2 * trackBorder;
    // A thin line at the right end of the inner area, where full health ends: 136 less two borders
    // of 3.5 is 129, and half of that from the centre is 64.5.
    const auto edge = RectLayout::CenteredAt(anchor::center, {inside.x / 2, 0}, {2, inside.y});
    bar.imageHight = AddImage(track, "Edge", edge, {}, kit::color::ink.WithAlpha(0.45f)).GetRect();
}

void AddLabels(UIHealthBar& bar) {
    const RoundedBox disc{.radius = RoundedBox::round,
                          .fill = kit::color::panel.Shaded(1.5f),
                          .fillBottom = kit::color::panel,
                          .border = trackBorder,
                          .borderColor = kit::color::ink};
    // The track begins at 164 - 136 = 28 and the badge reaches from -6 to 34, so the badge laps
    // over the track's first 6.
    Object& badge = AddImage(bar.object, "Badge", RectLayout::At(anchor::left, {-6, 0}, Vec2{badgeSize}), disc).object;
    bar.textLevel = AddText(badge, "Level", RectLayout::Fill(), "1", {.size = kit::Font::smallest});
    bar.textName = AddText(bar.object, "Name", RectLayout::CenteredAt(anchor::top, {8, 12}, {300, 32}), "",
                           {.size = 28, .minSize = kit::Font::smallest});
}

void AddFloatingText(UIHealthBar& bar) {
    const auto at = [](float height) { return RectLayout::CenteredAt(anchor::top, {0, height}, {760, 80}); };
    bar.posStart = RectOf(AddElement(bar.object, "TextStart", at(30)));
    bar.posEnd = RectOf(AddElement(bar.object, "TextEnd", at(84)));
    // Starts at the height of TextStart with an alpha of 0, so it is there but cannot be seen
    // until its colour is changed.
    bar.textEffectLevelUp =
        AddText(bar.object, "PassiveText", at(30), "", {.size = 32, .wrap = true}, kit::color::gold.WithAlpha(0));
}

}  // namespace

UIHealthBar& AddHealthBar(Object& unit) {
    Object& root = unit.AddChild("HealthBar");
    MakeWorldCanvas(root, canvasSize);
    root.transform.SetLocalPosition({0, heightAboveFeet, 0});
    // Keeps the bar from catching touches that are meant for what lies behind it.
    root.Add<engine::CanvasGroup>().blocksRaycasts = false;

    auto& bar = root.Add<UIHealthBar>();
    bar.colorPlayerName = Color::Hex(0xB8FF9C);
    bar.colorUnitName = kit::color::white;
    bar.colorPlayerHealth = Color::Hex(0x62E04F);
    bar.colorUnitHealth = Color::Hex(0xFF5446);
    bar.uiEffectLevelUp = root.Add<UIEffectLevelUp>();
    AddTrack(bar);
    AddLabels(bar);
    AddFloatingText(bar);
    return bar;
}

}  // namespace content
