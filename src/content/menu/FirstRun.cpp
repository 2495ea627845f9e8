// A new player's two steps: a name under the game's title, and a hero out of the six.

#include "content/menu/HeroParts.h"
#include "content/menu/HeroScreens.h"
#include "core/Constants.h"
#include "data/DataUtility.h"
#include "data/tables/UnitTables.h"
#include "engine/runtime/Text.h"
#include "screens/mainmenu/PanelChooseCharacter.h"
#include "screens/showcase/Showcase.h"
#include "services/GameLocalize.h"

namespace content::menu {
namespace {

using namespace kit;
using engine::Object;

constexpr float margin = 36;
constexpr engine::Vec2 sidePanel{540, 640};
constexpr float tabSide = 190;

// The stands rise from a sandy floor, whose far edge keeps its place behind the heroes in a window of any height.
void AddArenaAtDusk(Object& step) {
    constexpr float horizon = 70;  // below the middle
    // The sky starts at the middle and a negative bottom inset carries it 70 lower. The floor
    // starts at the middle too and is inset by the same 70, so the two meet at one line whatever
    // the height of the window.
    Backdrop(Group(step, "Sky", Place::Between(anchor::left, anchor::topRight, {.bottom = -horizon})), Tone::Blue);
    const engine::RoundedBox sand{.fill = engine::Color::Hex(0xF0CF8C), .fillBottom = engine::Color::Hex(0xB9773E)};
    Object& floor =
        engine::AddImage(step, "Floor", Place::Between(anchor::bottomLeft, anchor::right, {.top = horizon}), sand)
            .object;
    // A shadow that fades out over the first 70 of the floor.
    Icon(floor, TopStrip(0, 70),
         engine::RoundedBox{.fill = color::night.WithAlpha(0.55f), .fillBottom = color::night.WithAlpha(0)});
    // The dark line is 12 high and starts 6 above the floor's edge, so it straddles the seam
    // between sky and sand.
    Icon(floor, TopStrip(-6, 12), {}, color::night);
}

// The six heroes flank the name box, three to a side, the nearest largest.
void AddLineUp(Object& step) {
    // `x` and `y` are the middle of the portrait, measured from the middle of the step, and `size`
    // is the side of its square.
    struct Stand {
        UnitType hero;
        float x, y, size;
    };
    // Goes from the back row to the front, as a later portrait lies over an earlier one where they
    // overlap.
    constexpr std::array stands{
        Stand{UnitType::Sagittarius, -810, 10, 420}, Stand{UnitType::Chaser, 780, 10, 420},
        Stand{UnitType::Clavamus, -545, -10, 470},   Stand{UnitType::Bloodaxe, 560, -10, 470},
        Stand{UnitType::Samnite, -690, -260, 560},   Stand{UnitType::Hoplomachus, 700, -260, 560}};
    for (const Stand& stand : stands) {
        // The shadow scales with the figure and sits near its feet, a little to the left. For
        // Samnite, at -690, -260 with size 560, its middle is at -712.4, -484 and it is 347.2
        // wide.
        const Place ground = Center(stand.x - stand.size * 0.04f, stand.y - stand.size * 0.4f, stand.size * 0.62f, 90);
        Icon(step, ground, GlowShape(45), color::ink.WithAlpha(0.45f));
        Icon(step, Center(stand.x, stand.y, stand.size, stand.size), "Portraits/" + NameConstants::GetUnit(stand.hero));
    }
}

void AddTitle(Object& step) {
    Object& title = Group(step, "Title", Center(0, 300, 1000, 400));
    Rays(title, Size(900), color::gold.WithAlpha(0.7f));
    Icon(title, Center(0, 140, 170, 170), glyph::battle);
    Label(title, Center(0, -10, 1000, 240), "HARENA", {.size = 200, .color = color::gold});
    Ribbon(title, Center(0, -156, 620, 76), "ui/welcome_motto", Tone::Red);
}

// The box is added last because it overlaps the line-up. It reaches 380 to either side, while the
// portrait of Clavamus comes in to -545 + 235 = -310. The two front heroes stay clear of it, at
// -410 and 420.
void AddNameStep(PanelChooseCharacter& screen) {
    Object& step = Group(screen.object, "NameStep");
    AddArenaAtDusk(step);
    AddTitle(step);
    AddLineUp(step);

    Object& box = GildedPanel(step, Center(0, -200, 760, 480));
    Label(box, TopStrip(44, 64, 40), "ui/welcome_name_question", {.size = 46});
    engine::InputField& name = TextInput(box, "Name", TopStrip(124, 112, 60), "ui/welcome_name_placeholder");
    name.focusOnEnable = true;
    Label(box, TopStrip(244, 44, 40), "ui/welcome_name_rule", font::note);
    screen.buttonNameOk = TextButton(box, "NameOk", Bottom(0, 48, 440, 130), "ui/welcome_continue", Tone::Gold).button;
    screen.inputFieldName = name;
    screen.panelEnterName = step;
}

// Reads the value straight from the unit table, so it is the same for a new player and an old one.
// The table has to hold the stat for each hero, as the result of GetStat is used at once.
float StartingStat(UnitType hero, StatType stat) {
    return UnitTable::Get(hero).unitData.statsData.GetStat(stat)->Value();
}

// The bar is full for the best of the heroes.
void AddStatBar(Object& column, UnitType hero, const ShownStat& stat) {
    // Goes through all heroes by number, which relies on UnitType running from 0 to HeroCount - 1
    // without gaps.
    float best = 0;
    for (int id = 0; id < HeroCount; ++id) best = std::max(best, StartingStat(static_cast<UnitType>(id), stat.type));
    const float value = StartingStat(hero, stat.type);

    // The width is the panel's 540 less 36 on either side. Three rows of 84 with two gaps of 14
    // make 280, which fits the column's 290.
    Object& row = Group(column, "Stat", Size(sidePanel.x - 72, 84));
    Icon(row, Left(0, 0, 76, 76), stat.icon);
    Label(row, Fill(92, 0, 110, 42), stat.term, {.size = 32, .color = color::muted, .align = anchor::left});
    Label(row, TopRight(6, 0, 110, 42), engine::FloatText(value), {.size = 34, .align = anchor::right});
    // With a best of 80, a hero with 60 gets a bar filled to 0.75. At least one hero needs a value
    // above 0, or this would divide by zero.
    Bar(row, Fill(88, 46, 0, 4), stat.tone).fill.fillAmount = value / best;
}

void AddProfile(Object& preview, UnitType hero) {
    Object& panel = Panel(preview, Left(margin, 50, sidePanel.x, sidePanel.y)).object;
    Object& plate = Panel(panel, TopStrip(24, 108, 24), HeroTone(hero)).object;
    Label(plate, Fill(16, 4, 16, 12), NameConstants::GetUnit(hero), {.size = 58, .upperCase = true});
    // The key is built from the hero's number, so the hero with value 3 reads
    // "ui/hero_description_3". Reordering UnitType would swap the descriptions.
    const std::string description = "ui/hero_description_" + std::to_string(static_cast<int>(hero));
    Label(panel, TopStrip(144, 160, 36), description, font::paragraph);
    Object& stats = Column(panel, BottomStrip(36, 290), 14).object;
    for (const ShownStat& stat : shownStats) AddStatBar(stats, hero, stat);
}

void AddSkills(Object& preview, UnitType hero) {
    constexpr int skillCount = 3;
    Object& panel = Panel(preview, Right(margin, 50, sidePanel.x, sidePanel.y)).object;
    Heading(panel, TopStrip(20, 52, 36), "ui/loadout_table_left_title_skill");
    Object& column = Column(panel, Fill(20, 76, 20, 24), 6).object;
    for (int i = 0; i < skillCount; ++i) {
        // `at` throws if a hero has fewer than three skills, so the table must list that many for
        // each of them.
        const SkillItemData& skill = UnitTable::Get(hero).unitData.skillsData.skills.at(i);
        // Three rows of 174 with gaps of 6 take 534 of the 540 that the column has.
        Object& row = Panel(column, Size(sidePanel.x - 40, 174), Surface::Well).object;
        Icon(row, Left(10, 0, 104, 104), skill.spriteSkill);
        Label(row, Fill(126, 6, 10, 130), "ui/" + skill.nameKey,
              {.size = 30, .color = color::gold, .align = anchor::left});
        // The name below the icon's level can go to its label as a key, but the description needs
        // a number put in, so its text is made here while the layout is built.
        const std::string text = GameLocalize::GetTextTabFormat(
            skill.descriptionKey, "ui", DataUtility::ConvertFloatToString(skill.GetDescriptionParams(0)));
        Label(row, Fill(126, 42, 8, 4), text, {.size = 26, .align = anchor::topLeft, .wrap = true});
    }
}

// Each tab is 198 further right than the last: the first starts at 36, the sixth at 36 + 5 * 198 =
// 1026 and ends at 1216. The tab and its selection frame both use this, so they stay aligned.
Place TabPlace(UnitType hero) {
    return BottomLeft(margin + static_cast<float>(hero) * (tabSide + 8), 24, tabSide, tabSide);
}

// Holds what changes with the hero: figure, profile, skills and the frame round his tab. Showing
// one preview therefore marks the right tab as well. It starts hidden.
Object& AddPreview(Object& step, UnitType hero) {
    Object& preview = Group(step, "Preview");
    preview.Add<HeroPreview>().figureTemplate = "Figures/" + NameConstants::GetUnit(hero);
    AddProfile(preview, hero);
    AddSkills(preview, hero);
    Icon(preview, TabPlace(hero), SelectionShape(36));
    preview.SetActive(false);
    return preview;
}

engine::Button& AddTab(Object& step, UnitType hero) {
    const std::string name = "Tab" + NameConstants::GetUnit(hero);
    Object& tab = engine::AddImage(step, name, TabPlace(hero), engine::RoundedBox{.radius = 36}).object;
    PortraitFrame(tab, Fill(10), HeroIcon(hero), HeroTone(hero));
    return MakeButton(tab, "tick");
}

void AddHeroStep(PanelChooseCharacter& screen) {
    Object& step = Group(screen.object, "HeroStep");
    AddVignette(step);
    Ribbon(step, Top(0, 24, 760, 104), "ui/welcome_choose_hero", Tone::Red);
    // The three lists are filled in step, so one index means the same hero in all of them. The
    // Pick buttons share a corner and belong to the step, not to the previews, so hiding a preview
    // doesn't hide its button.
    for (int id = 0; id < HeroCount; ++id) {
        const auto hero = static_cast<UnitType>(id);
        screen.buttonPanels.emplace_back(AddTab(step, hero));
        screen.previews.emplace_back(AddPreview(step, hero));
        const Place corner = BottomRight(margin, 72, sidePanel.x, 140);
        screen.buttons.emplace_back(
            TextButton(step, "Pick", corner, "ui/welcome_pick", Tone::Gold, glyph::check).button);
    }
    Label(step, BottomRight(margin, 20, sidePanel.x, 44), "ui/welcome_pick_hint", {.size = 28});
    // Only the name step is left active at the start.
    step.SetActive(false);
    screen.panelChooseCharacter = step;
}

}  // namespace

// The hero step is built first and hidden, and the name step goes over it. The escape key is
// turned off for this screen, since a player has no name or hero to go back with.
void BuildFirstRun(Object& root) {
    auto& screen = root.Add<PanelChooseCharacter>();
    screen.canEscapeKeyClose = false;
    engine::MakeCanvas(root);
    AddHeroStep(screen);
    AddNameStep(screen);
}

}  // namespace content::menu
