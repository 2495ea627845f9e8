// The hero's upgrade page: the selected talent, the tree, and the level-up panel.

#include "content/menu/HeroParts.h"
#include "content/menu/HeroScreens.h"
#include "content/menu/MetaWidgets.h"
#include "screens/talents/TalentManager.h"
#include "screens/upgrade/PanelTalentRight.h"

namespace content::menu {
namespace {

using namespace kit;
using engine::Object;

constexpr float detailsWidth = 500;
constexpr float panelHeight = 886;
constexpr float gap = 24;

// Leaves the icon and both texts of the selected talent empty and stores them in PanelTalentLeft.
// The panel is returned so that the page can slide it.
Object& AddDetails(Object& body) {
    Object& panel = Panel(body, Left(0, 0, detailsWidth, panelHeight)).object;
    auto& details = panel.Add<PanelTalentLeft>();
    Heading(panel, TopStrip(20, 56, 28), "ui/talent_title");
    Rays(panel, Top(0, 30, 340, 340), color::gem.WithAlpha(0.7f));
    details.imageIcon = Icon(panel, Top(0, 104, 192, 192));
    details.textTreeTitle = Label(panel, TopStrip(316, 64, 24), "", {.size = 46, .color = color::gold});
    Object& well = Panel(panel, TopStrip(388, 236, 24), Surface::Well).object;
    details.textTreeContent = Label(well, Fill(18), "", {.size = 32, .wrap = true});
    Label(panel, TopStrip(634, 104, 28), "ui/talent_rule", {.size = 27, .color = color::muted, .wrap = true});
    const Place bottom = BottomStrip(30, 112, 70);
    details.buttonBuild =
        TextButton(panel, "Learn", bottom, "ui/talent_table_left_popup_info_buttton_build", Tone::Green).button;
    return panel;
}

void AddTree(Object& body) {
    // Fill gives the left and right insets, 524 and 704, which leave the side panels and a gap
    // free. The next two lines bring the vertical anchors together at the centre, and only then
    // does `sizeDelta.y` mean a height and not a difference from the parent's.
    Place between = Fill(detailsWidth + gap, 0, upgradePanelWidth + gap, 0);
    between.anchorMin.y = between.anchorMax.y = anchor::center.y;
    between.sizeDelta.y = panelHeight;
    Object& panel = Panel(body, between, Surface::Glass).object;
    Heading(panel, TopStrip(20, 56, 28), "ui/talent_table_left_title");
    // A talent's outer edge is 176 + 152 / 2 = 252 from the trunk, so a pair needs a width of 504.
    const TreeShape shape{.axis = engine::Axis::Vertical, .tierLength = 250, .branchLength = 176, .talentSide = 152};
    TalentManager& tree = AddTalentTree(panel, Fill(0, 90, 0, 10), shape);
    // Set for this tree only. The loadout page builds its own with the same function and leaves
    // the flag alone.
    tree.IsPanelTalent = true;
    tree.colorSelectTalent = engine::Color::Hex(0xFFFAE8);
}

Object& AddLevelUp(Object& body) {
    Object& panel = Panel(body, Right(0, 0, upgradePanelWidth, panelHeight)).object;
    const AddExpItem addDrink = [](Object& button) -> ExpItemUI& { return button.Add<HeroExpItemUI>(); };
    // The controls take 530 at the bottom and the stat box 330 at the top, so 26 of the panel's
    // 886 stay free between them.
    AddUpgradeControls(panel.Add<PanelTalentRight>(), addDrink, "Icons/item_energydrink_75ml", "ui/hero_drinks_hint");
    AddStatBox(panel);
    return panel;
}

}  // namespace

// The details and the level-up panel slide from their own sides, while the tree between them is
// given to no slide and stays in place.
void BuildHeroUpgrade(Object& root) {
    auto& screen = root.Add<PanelTalent>();
    const PageParts page = Page(screen, "ui/hero_level_up", {.icon = glyph::upgrade, .backdrop = Tone::Violet});
    AddCurrencyBar(page);
    screen.slideLeft = engine::RectOf(AddDetails(page.body));
    AddTree(page.body);
    screen.slideRight = engine::RectOf(AddLevelUp(page.body));
}

}  // namespace content::menu
