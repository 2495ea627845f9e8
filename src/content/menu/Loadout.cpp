// The loadout page: the hero on show between his skills and his stats, over the list of all heroes.

#include "content/kit/ItemCards.h"
#include "content/menu/HeroParts.h"
#include "content/menu/HeroScreens.h"
#include "content/menu/MetaWidgets.h"
#include "engine/runtime/Resources.h"
#include "screens/loadout/HeroList.h"
#include "screens/loadout/PanelLoadout.h"

namespace content::menu {
namespace {

using namespace kit;
using engine::Object;

// The list asks for its cell by this name, so RegisterLoadout has to register the builder under
// the same constant.
constexpr char heroCell[] = "UI/HeroItemUI";
constexpr engine::Vec2 sidePanel{540, 660};
constexpr float bottomHeight = 204;
constexpr int skillCount = 3;
constexpr int slotCount = 4;

void BuildHeroCell(Object& root) {
    // The card is 28 smaller than its cell, which leaves the space between neighbours in the list.
    HeroCard(root, PanelScrollViewHero::cellSize - 28).button = MakeButton(root, "tick");
}

// Adds one button and one text per call, so the same index in `buttonSkills` and `textSkills`
// means the same skill. The disc and the icon on it each get a ChangeMaterial, as they are
// separate images.
void AddSkill(PanelLoadoutLeft& column, Object& row) {
    Object& cell = Group(row, "Cell", Size(164, 190));
    engine::Image& disc = engine::AddImage(cell, "Skill", Top(0, 0, 120, 120), PillShape(color::night));
    disc.object.Add<ChangeMaterial>();
    Icon(disc.object, Fill(2)).object.Add<ChangeMaterial>();
    column.buttonSkills.emplace_back(MakeButton(disc.object));
    column.textSkills.emplace_back(
        Label(cell, Fill(0, 124, 0, 0), "", {.size = 26, .align = anchor::top, .wrap = true}));
}

Object& AddAbilities(Object& body) {
    // Half of the bottom strip's 204 centres the panel in the space above the strip, and 10 more
    // lifts it a little further off.
    Object& panel = Panel(body, Left(0, bottomHeight / 2 + 10, sidePanel.x, sidePanel.y)).object;
    auto& column = panel.Add<PanelLoadoutLeft>();
    Heading(panel, TopStrip(18, 52, 28), "ui/loadout_table_left_title_skill");
    Object& skills = Row(panel, TopStrip(76, 190), 4).object;
    for (int i = 0; i < skillCount; ++i) AddSkill(column, skills);

    Heading(panel, TopStrip(268, 52, 28), "ui/talent_title");
    Object& well = Panel(panel, Fill(24, 326, 24, 30), Surface::Well).object;
    well.name = "Talents";
    // The whole well is one button, added before the tree that is drawn inside it.
    column.buttonTalents.emplace_back(MakeButton(well));
    // Talents reach 90 + 50 = 140 to either side of the trunk. That makes 280, which fits the
    // well's height of 660 - 326 - 30 = 304.
    AddTalentTree(well, Fill(),
                  {.axis = engine::Axis::Horizontal, .tierLength = 156, .branchLength = 90, .talentSide = 100});
    return panel;
}

Object& AddBelongings(PanelLoadout& screen, Object& body) {
    constexpr float side = 112;
    Object& panel = Panel(body, Right(0, bottomHeight / 2 + 10, sidePanel.x, sidePanel.y)).object;
    AddStatBox(panel);
    Heading(panel, TopStrip(statBoxHeight + 18, 52, 28), "ui/main_equipment");
    Object& slots = Row(panel, TopStrip(statBoxHeight + 86, side), 14).object;
    // The position in `buttonEquipments` is the slot's number. Four slots of 112 with three gaps
    // of 14 take 490 of the panel's 540.
    for (int i = 0; i < slotCount; ++i) {
        Object& slot = Group(slots, "Slot" + std::to_string(i), Size(side));
        EquipmentCard(slot, side);
        screen.buttonEquipments.emplace_back(MakeButton(slot));
    }
    Label(panel, BottomStrip(30, 84, 36), "ui/loadout_slots_hint", {.size = 28, .color = color::muted, .wrap = true});
    return panel;
}

void AddHeroList(Object& strip) {
    constexpr float padding = 16;
    // The tray is as long as all its cells and the padding at both ends. The view below uses the
    // same constant, so a change to one end of the sum must reach the other.
    const float width = HeroCount * PanelScrollViewHero::cellSize + 2 * padding;
    Object& tray = Panel(strip, LeftStrip(0, width), Surface::Glass).object;
    // The view reaches above the tray, since the selected card stands out of it.
    engine::ListView& view = engine::AddListView(tray, "HeroList", Fill(0, -20, 0, -20), engine::Axis::Horizontal);
    view.padding = {.left = padding, .right = padding};
    auto& list = tray.Add<PanelScrollViewHero>();
    list.scroller = view;
    list.characterItemUI = heroCell;
}

// The three buttons differ only in name, term, tone and icon, so the lambda holds the size that
// they share.
void AddActions(PanelLoadout& screen, Object& strip) {
    Object& column = Column(strip, RightStrip(0, sidePanel.x), 8).object;
    const auto add = [&](const char* name, const char* term, Tone tone, const char* icon) -> engine::Button& {
        return TextButton(column, name, Size(sidePanel.x, 104), term, tone, icon).button;
    };
    screen.buttonLevelUp = add("LevelUp", "ui/hero_level_up", Tone::Blue, glyph::upgrade);
    screen.buttonSelect = add("Select", "ui/loadout_table_button_select", Tone::Gold, glyph::battle);
    screen.buttonSummon = add("Summon", "ui/loadout_table_button_summon", Tone::Gold, "Icons/Store/box_hero");
}

void BuildLoadout(Object& root) {
    auto& screen = root.Add<PanelLoadout>();
    const PageParts page = Page(screen, "ui/main_character", {.icon = glyph::heroes, .backdrop = std::nullopt});
    AddCurrencyBar(page);
    // The turntable goes in first, so the panels and the strip added after it lie over it. The
    // page has no backdrop, which leaves the hero behind it in view.
    AddTurntable(page.body);
    screen.slideLeft = engine::RectOf(AddAbilities(page.body));
    screen.slideRight = engine::RectOf(AddBelongings(screen, page.body));
    // The hero list and the buttons share one group, so they slide in from the bottom together.
    Object& strip = Group(page.body, "Bottom", BottomStrip(0, bottomHeight));
    AddHeroList(strip);
    AddActions(screen, strip);
    screen.slideBottom = engine::RectOf(strip);
}

}  // namespace

// The page and the cell are registered together, because the list in the page knows its cell only
// by name.
void RegisterLoadout(engine::Resources& resources) {
    resources.AddTemplate(heroCell, BuildHeroCell);
    resources.AddTemplate(PanelPath(PanelType::PANEL_LOADOUT), BuildLoadout);
}

}  // namespace content::menu
