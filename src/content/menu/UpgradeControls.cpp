/*
 * Lays out the lower part of an upgrade panel: the experience bar on top, a well with the items to
 * spend, and the two price buttons at the bottom. The widgets are stored in the UpgradePanel and
 * its ExpUI, with their texts empty and the bar at zero. The caller supplies how an item is added,
 * the picture for an empty slot and the hint.
 */
#include "content/kit/ItemCards.h"
#include "content/menu/HeroParts.h"
#include "screens/upgrade/ExpUI.h"
#include "screens/upgrade/UpgradePanel.h"

namespace content::menu {
namespace {

using namespace kit;
using engine::Object;

constexpr float margin = 24;

void AddExpBar(UpgradePanel& panel, Object& controls) {
    Object& line = Group(controls, "Exp", TopStrip(8, 72, margin));
    // The 140 leaves room on the left for the level tag of 72 and the next level's text of 68.
    const BarParts bar = Bar(line, Right(0, 0, upgradePanelWidth - 2 * margin - 140, 56), Tone::Blue);
    auto& exp = line.Add<ExpUI>();
    exp.imageStatBarLevel = bar.fill;
    // Lies under the main fill, so only the green part that reaches beyond the blue one can be
    // seen.
    exp.imageStatBarLevelFake = BarUnderFill(bar, Tone::Green);
    exp.imageHightLevel = Icon(bar.object, Size(8, 40), DiscShape(), color::white.WithAlpha(0.8f)).GetRect();
    exp.imageHightLevel->object.SetActive(false);
    bar.fill.fillAmount = 0;
    panel.expUI = exp;
    // Each text has one half of the bar and is aligned towards the middle, where the two meet.
    panel.textExpCurrent = Label(bar.object, Share(0, 0.5f), "", {.size = 34, .align = anchor::right});
    panel.textExpNeed = Label(bar.object, Share(0.5f, 1), "", {.size = 34, .align = anchor::left});
    panel.textLevelCurrent = Tag(line, Left(0, 0, 72, 72), "", Tone::Blue).label;
    panel.textLevelFake = Label(line, Left(72, 0, 68, 56), "", {.size = 34, .color = ShadesOf(Tone::Green).light});
}

void AddItems(UpgradePanel& panel, Object& well, AddExpItem addItem, const char* emptyIcon) {
    constexpr int kinds = 3;
    constexpr float side = 156;
    Object& row = Row(well, TopStrip(34, side), 46).object;
    for (int i = 0; i < kinds; ++i) {
        Object& slot = Group(row, "Item" + std::to_string(i), Size(side));
        Icon(slot, Fill(4), engine::RoundedBox{.radius = 24, .fill = color::ink.WithAlpha(0.45f)});
        // The grey picture is added before the card, which covers it when there is something to
        // show.
        Icon(slot, Fill(32), emptyIcon, color::white.WithAlpha(0.25f)).material = engine::ImageMaterial::Grey;
        panel.buttonExps.emplace_back(MakeButton(slot, "tick"));
        ExpCard(addItem(slot), side);
    }
}

void AddPrices(UpgradePanel& panel, Object& controls) {
    constexpr float height = 136;
    const ButtonParts max = PriceButton(controls, "UpgradeMax", BottomLeft(margin, 30, 280, height), glyph::cash,
                                        "ui/equipment_button_upgrade_max", Tone::Green);
    panel.buttonUpgradeMax = max.button;
    panel.textCoinUpgradeMax = max.label;
    const ButtonParts picked = PriceButton(controls, "Upgrade", BottomRight(margin, 30, 332, height), glyph::cash,
                                           "ui/equipment_button_upgrade", Tone::Gold);
    panel.buttonUpgrade = picked.button;
    panel.textCoinUpgrade = picked.label;
}

}  // namespace

void AddUpgradeControls(UpgradePanel& panel, AddExpItem addItem, const char* emptyIcon, const char* hint) {
    Object& controls = Group(panel.object, "Controls", BottomStrip(0, upgradeControlsHeight));
    AddExpBar(panel, controls);
    // The exp strip ends at 80 and the price buttons reach up to 166, so the well keeps a gap of 8
    // above and 12 below.
    Object& well = Panel(controls, Fill(margin, 88, margin, 178), Surface::Well).object;
    AddItems(panel, well, addItem, emptyIcon);
    Label(well, BottomStrip(6, 66, 16), hint, {.size = 26, .color = color::muted, .wrap = true});
    AddPrices(panel, controls);
}

}  // namespace content::menu
