// What the HUD tells: counters top left, level and passives top centre, minimap, ping and pause top right.

#include "content/hud/Hud.h"

#include "battle/CanvasMainBattle.h"
#include "battle/hud/BoostItemUIManager.h"
#include "battle/hud/LevelUI.h"
#include "battle/hud/PanelMainBattleLeft.h"
#include "battle/hud/PasssiveSkillUIManager.h"
#include "combat/growth/GrowthTable.h"
#include "content/kit/Kit.h"
#include "content/maps/Maps.h"
#include "data/tables/RewardTables.h"
#include "engine/runtime/Enum.h"
#include "services/GameLocalize.h"

namespace content {
namespace {

using namespace kit;
using engine::Object;

constexpr float margin = 28;

// The texts are handed to the panel, and what is written here is only their starting value. The
// cup count starts from the reward table's last row, so that table must not be empty.
void AddCounters(Object& hud) {
    Object& root = Group(hud, "Counters", TopLeft(margin, margin, 600, 170));
    auto& panel = root.Add<PanelMainBattleLeft>();
    const std::string leastCups = std::to_string(BattleRewardTable::Get().items.back().NumberCup);
    panel.textSurvivors = Chip(root, TopLeft(8, 0, 200, 68), glyph::survivors).value;
    panel.textKill = Chip(root, TopLeft(232, 0, 150, 68), glyph::skull, "0").value;
    panel.textCup = Chip(root, TopLeft(406, 0, 160, 68), glyph::cup, leastCups).value;

    engine::Text& notice =
        Label(root, TopLeft(150, 92, 460, 60), "", {.size = 40, .color = color::gold, .align = anchor::left});
    panel.textNextRank = notice;
    // A child of the notice, so hiding the notice hides the cups too. Its offset of -150 cancels
    // the notice's left of 150 and puts it at the start of the line.
    panel.textPointRank = Amount(notice.object, Left(-150, 0, 140, 60), glyph::cup, "", anchor::left).value;
    notice.object.SetActive(false);
}

// A bright tick that rides on the end of a bar's fill.
engine::RectTransform& AddEndMarker(const BarParts& bar) {
    // The marker is as tall as the fill but hangs on the fill's parent, so it is a sibling that
    // can be moved on its own.
    const float height = bar.fill.GetRect().Size().y;
    return Icon(*bar.fill.object.Parent(), Size(10, height), PillShape(color::white.WithAlpha(0.9f))).GetRect();
}

void AddLevelBar(Object& hud) {
    const BarParts bar = Bar(hud, Top(0, margin + 8, 560, 52), Tone::Teal);
    auto& level = bar.object.Add<LevelUI>();
    level.imageStatBarLevel = bar.fill;
    level.imageStatBarLevelFake = BarUnderFill(bar, Tone::Slate);
    // Both fills start empty, the real one and the slate one beneath it.
    level.imageStatBarLevelFake->fillAmount = bar.fill.fillAmount = 0;
    level.imageHightLevel = AddEndMarker(bar);
    level.imageHightLevel->object.SetActive(false);
    level.textLevel = bar.label;
    // The under-fill and the end marker were added after the label, so it is moved last to be
    // drawn over them.
    bar.label.object.SetAsLastSibling();
    // The prefix is kept with its trailing space so that a number can simply be appended, as the
    // next line does with level 1.
    level.strLevel = GameLocalize::GetText("ui/hud_level") + " ";
    bar.label.text = level.strLevel + "1";
    Icon(bar.object, Left(-44, 0, 84, 84), glyph::exp);
}

// Icons set out from just above the hero.
engine::Transform& AddFlightStart(Object& parent) {
    return Group(parent, "FlightStart", Center(0, 140, 0, 0)).transform;
}

engine::Image& AddHiddenIcon(Object& parent, const Place& place) {
    engine::Image& icon = Icon(parent, place);
    icon.object.SetActive(false);
    return icon;
}

void AddPassives(Object& hud) {
    constexpr float side = 80;
    constexpr float pitch = 96;
    // There are as many slots as steps in the growth table that grant a passive, so a change to
    // the table changes the row without an edit here.
    const auto slots =
        std::ranges::count(GrowthTable::Get().levels, UnitLevel::LevelUpSkillType::PASSIVE, &GrowthTable::Step::grant);
    Object& root = Group(hud, "Passives");
    auto& row = root.Add<PasssiveSkillUIManager>();
    for (int i = 0; i < slots; ++i) {
        // Centres the row on the screen: four slots lie at -144, -48, 48 and 144, and a single one
        // at 0.
        const float x = (static_cast<float>(i) - static_cast<float>(slots - 1) / 2) * pitch;
        engine::Image& slot = AddHiddenIcon(root, Top(x, 104, side, side));
        Label(slot.object, Bottom(0, -22, pitch, 34), "", {.size = 28});
        row.passiveSkills.emplace_back(slot);
    }
    row.startPosEffect = AddFlightStart(root);
    // Made after the slots, so the flying icon passes over them. It is 80 * 1.3 = 104 units wide.
    row.passiveSkillEffect = AddHiddenIcon(root, Size(side * 1.3f));
}

// Each boost has a fixed line, at 220, 310 and 400 from the top, so one timer running out doesn't
// move the others.
void AddBoostTimers(Object& hud) {
    Object& root = Group(hud, "Boosts");
    auto& boosts = root.Add<BoostItemUIManager>();
    float y = 220;
    for (const auto& [type, tone] :
         {std::pair{BoostItemType::Damage, Tone::Red}, std::pair{BoostItemType::Speed, Tone::Blue},
          std::pair{BoostItemType::CritRate, Tone::Gold}}) {
        // The enum value's name is part of the sprite path, so renaming a value means renaming its
        // icon as well.
        const engine::Sprite icon = "Icons/Boosts/" + engine::EnumName(type);
        Object& widget = Group(root, engine::EnumName(type), TopLeft(margin, y, 260, 80));
        const BarParts bar = Bar(widget, Right(0, 0, 200, 36), tone);
        boosts.timers[type] = {widget, bar.fill, AddEndMarker(bar), icon};
        Icon(widget, Left(0, 0, 80, 80), icon);
        widget.SetActive(false);
        y += 90;
    }
    boosts.defaulePosStart = AddFlightStart(root);
    boosts.goEffect = AddHiddenIcon(root, Size(110));
}

void AddCorner(CanvasMainBattle& canvas, Object& hud) {
    constexpr float mapSide = 260;
    // 28 + 260 + 20 = 308 units from the right edge, just clear of the minimap. The ping hangs
    // below the pause button by the same measure.
    constexpr float beside = margin + mapSide + 20;
    Object& corner = Group(hud, "TopRight");
    AddMiniMap(corner, TopRight(margin, margin, mapSide, mapSide));
    // The panel component sits on the HUD's root although its button is in the corner group, so
    // switching the corner off leaves the component's own object active.
    hud.Add<PanelMainBattle>().buttonSetting =
        IconButton(corner, "Pause", TopRight(beside, margin, 100, 100), glyph::pause, Tone::Slate).button;
    canvas.textPing = Amount(corner, TopRight(beside - 10, margin + 112, 120, 42), glyph::signal, "0").value;
    canvas.panelTopRight = corner;
}

}  // namespace

// The controls come first, so that counters, bars and timers are drawn over the wide touch area
// and not under it.
void AddHud(CanvasMainBattle& canvas) {
    Object& hud = Group(canvas.object, "Hud");
    canvas.battleMainMenu = hud;
    AddControls(hud);
    AddCounters(hud);
    AddLevelBar(hud);
    AddPassives(hud);
    AddBoostTimers(hud);
    AddCorner(canvas, hud);
}

}  // namespace content
