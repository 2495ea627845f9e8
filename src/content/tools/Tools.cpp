/*
 * Builds the testers' screens in code: one canvas for each tool, with panels, grids and buttons
 * tied to the component that answers them. The two entry points read the launch settings first and
 * add nothing when the option is off. The cheat buttons are bound here to methods of CheatUI,
 * whereas the battle panel's buttons are only stored in fields of TestManager. The button panels
 * start hidden, and their toggles hang on the canvas beside them.
 */
#include "content/tools/Tools.h"

#include "Version.h"
#include "content/kit/Kit.h"
#include "core/GameSetup.h"
#include "core/LaunchSettings.h"
#include "engine/runtime/Enum.h"
#include "tools/CheatUI.h"
#include "tools/LogViewer.h"
#include "tools/TestManager.h"

namespace content {
namespace {

using namespace kit;
using engine::Object;

constexpr int sortingOrder = 900;  // over every screen and popup
// Five buttons of 290 and four gaps of 14 take 1506 of the 1520 that a panel of 1560 has between
// its margins, so a sixth column would not fit.
constexpr int columns = 5;

Object& AddCanvas(const char* name) {
    Object& root = engine::CreateObject(name);
    engine::MakeCanvas(root, sortingOrder);
    return root;
}

// A hidden panel. Returns its grid, whose parent it is.
Object& AddButtonGrid(Object& root) {
    // The battle panel is the fuller one: 18 commands and six heroes make five rows, and 5 * 94 +
    // 4 * 14 = 526 fits into the 540 between the margins.
    Object& panel = Panel(root, Center(0, -70, 1560, 580), Surface::Glass).object;
    panel.SetActive(false);
    return Grid(panel, Fill(20), columns, 14).object;
}

// Its name is its caption, which is not translated.
engine::Button& AddTool(Object& grid, const std::string& caption, Tone tone = Tone::Blue) {
    return TextButton(grid, caption, Size(290, 94), caption, tone).button;
}

void AddCheats() {
    Object& root = AddCanvas("CheatUI");
    auto& cheats = root.Add<CheatUI>();
    Object& grid = AddButtonGrid(root);
    cheats.contentGo = grid.Parent();
    // The rows stand in the order of the buttons on the screen. A new cheat takes one more row
    // here, with a method of CheatUI that has no parameters.
    const std::pair<const char*, void (CheatUI::*)()> buttons[] = {
        {"Currency", &CheatUI::AddCurrency},
        {"Rank+20", &CheatUI::AddRankScore},
        {"HeroExp", &CheatUI::AddExpHero},
        {"EquipExp", &CheatUI::AddExpEquip},
        {"NewDay", &CheatUI::NewDay},
        {"ThisHero", &CheatUI::UnlockHero},
        {"AllHeroes", &CheatUI::UnlockAllHero},
        {"AllTalents", &CheatUI::UnlockTalent},
        {"OneEquip", &CheatUI::UnlockEquip},
        {"AllEquip", &CheatUI::UnlockAllEquip},
        {"UnlockAll", &CheatUI::UnlockAll},
        {"ClearData", &CheatUI::ClearData},
        {"Reload", &CheatUI::ReloadCurrentScene},
        {"English", &CheatUI::LanguageEN},
        {"Vietnamese", &CheatUI::LanguageVI},
        {"Win", &CheatUI::ShowPopupVictory},
        {"Lose", &CheatUI::ShowPopupDefeat},
    };
    for (const auto& [caption, cheat] : buttons) AddTool(grid, caption).onClick.Add(&cheats, cheat);

    // The toggle is a child of the canvas and not of the panel, because it would otherwise vanish
    // together with the hidden panel.
    const ButtonParts toggle = TextButton(root, "Cheats", Top(-110, 214, 200, 90), "Cheats", Tone::Violet);
    toggle.button.onClick.Add(&cheats, &CheatUI::OnClickCheatBtn);
    cheats.buttonGo = toggle.object;
}

void AddLogOverlays(GameSetup& setup) {
    Object& viewer = AddCanvas("LogViewer");
    viewer.Add<LogViewer>().text = Label(viewer, BottomStrip(440, 280, 260), "",
                                         {.size = Font::smallest, .align = anchor::bottomLeft, .wrap = true});
    setup.reporterGo = viewer;

    auto& build = AddCanvas("BuildInfo").Add<BuildSetup>();
    // Set before the label is made, since the label's text is put together from it.
    build.version = harenaVersion;
    Label(build.object, Bottom(0, 2, 400, 32), "Harena " + build.version, {.size = Font::smallest});
}

void AddStatReadOut(Object& root) {
    using enum StatType;
    auto& readOut = root.Add<TestStatCanvas>();
    engine::Image& glass = Panel(root, Left(20, 20, 440, 500), Surface::Glass);
    glass.raycastTarget = false;  // it lies over the stick
    Object& panel = glass.object;
    Object& rows = Column(panel, Fill(20), 2).object;
    // Makes one row and returns the text on its right, which starts empty. Of the row's width of
    // 400 the name gets 240 and the value 160.
    const auto addRow = [&rows](const std::string& name) -> engine::Text& {
        Object& row = Group(rows, name, Size(400, 44));
        Label(row, Share(0, 0.6f), name, {.size = 30, .color = color::muted, .align = anchor::left});
        return Label(row, Share(0.6f, 1), "", {.size = 30, .align = anchor::right});
    };
    readOut.content = panel;
    // With the nine below this makes ten rows: 10 * 44 + 9 * 2 = 458 of the 460 inside the panel.
    // Another row needs a taller panel.
    readOut.maxHp = addRow("MaxHealth");
    for (const StatType stat :
         {Health, Shield, Armor, Damage, AttackSpeed, MoveSpeed, CritRate, CritDamage, LifeStealRate}) {
        readOut.stats.emplace_back(stat, addRow(engine::EnumName(stat)));
    }
}

}  // namespace

void AddTesterTools() {
    const LaunchSettings& settings = engine::Slot<LaunchSettings>();
    if (settings.testTools) AddCheats();
    // The instance is dereferenced, so with verbose on a GameSetup has to exist before this call.
    if (settings.verbose) AddLogOverlays(*GameSetup::Instance());
}

void AddBattleTestPanel() {
    if (!engine::Slot<LaunchSettings>().testTools) return;
    Object& root = AddCanvas("TestManager");
    AddStatReadOut(root);
    auto& panel = root.Add<TestManager>();
    Object& grid = AddButtonGrid(root);
    panel.groub = grid.Parent();
    // Each row holds the address of a field of the panel, and the loop below stores the new button
    // through it.
    const std::pair<const char*, TestManager::ButtonRef*> buttons[] = {
        {"Stun", &panel.btnStun},           {"Knockout", &panel.btnKnockout},  {"Burn", &panel.btnBurn},
        {"Silence", &panel.btnSilent},      {"Slow", &panel.btnSlow},          {"Bind", &panel.btnBind},
        {"Flinch", &panel.btnGetHit},       {"Hurt", &panel.btnDamage},        {"AddShield", &panel.btnShield},
        {"Random", &panel.btnAutoAdd},      {"AddExp", &panel.btnExp},         {"AddHealth", &panel.btnAddHealth},
        {"NoSparks", &panel.btnHideHealth}, {"Faster", &panel.btnSpeed},       {"Stats", &panel.btnShowStats},
        {"AutoPlay", &panel.btnAutoAtk},    {"Victory", &panel.buttonVictory}, {"Defeat", &panel.buttonDefeat},
    };
    for (const auto& [caption, field] : buttons) *field = AddTool(grid, caption);
    // Counts on the heroes being the first values of UnitType, without gaps. The index of a button
    // in heroButtons is therefore the value of its hero's type.
    for (int type = 0; type < HeroCount; ++type) {
        panel.heroButtons.emplace_back(AddTool(grid, engine::EnumName(static_cast<UnitType>(type)), Tone::Green));
    }
    panel.autoAddGo = Tag(root, Top(280, 234, 120, 50), "AUTO").object;
    panel.autoAddGo->SetActive(false);
    // Stands level with the Cheats button of the other canvas: both are 200 wide, at -110 and 110,
    // which leaves 20 between them.
    panel.buttonTest = TextButton(root, "Test", Top(110, 214, 200, 90), "Test", Tone::Violet).button;
    panel.buttonTest->object.SetActive(false);
}

}  // namespace content
