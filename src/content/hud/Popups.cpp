// The popups that end or interrupt a match. A result stands to one side, for the camera has closed in on the hero.

#include "battle/popups/PopupPause.h"
#include "battle/popups/ResultPopups.h"
#include "content/hud/Hud.h"
#include "content/kit/Kit.h"
#include "core/PathConstants.h"
#include "data/tables/RewardTables.h"
#include "engine/runtime/Resources.h"
#include "screens/items/BaseItemUI.h"

namespace content {
namespace {

using namespace kit;
using engine::Object;

// A card that goes when its number is hidden.
engine::Text& AddGain(Object& row, engine::Sprite icon) {
    // The number is the parent and the picture its child, so deactivating the text that the popup
    // holds takes the whole card away. The well stops 66 units above the bottom, which leaves that
    // strip for the bottom-aligned number.
    engine::Text& holder = Label(row, Size(220, 210), "", {.size = 52, .align = anchor::bottom});
    engine::Image& well = Panel(holder.object, Fill(0, 0, 0, 66), Surface::Well);
    Icon(well.object, Fill(12), std::move(icon));
    return holder;
}

// Returns the panel, whose lowest 170 units are left for the buttons.
Object& AddResultPanel(ResultPopup& popup, const char* title, Tone tone) {
    popup.canEscapeKeyClose = false;  // there is nothing to go back to
    Object& content = BarePopup(popup);
    // Without the second layer of dimming the hero stays in plain view.
    popup.overlay->object.Children().at(0)->SetActive(false);
    Object& panel = GildedPanel(content, Center(500, -30, 820, 860));
    Ribbon(panel, Top(0, -60, 640, 124), title, tone);

    Object& kills = Panel(panel, Top(0, 330, 420, 84), Surface::Well).object;
    Icon(kills, Left(16, 0, 64, 64), glyph::skull);
    Label(kills, Fill(96, 4, 110, 4), "ui/battle_kills", {.size = 40, .align = anchor::left, .upperCase = true});
    popup.textKill = Label(kills, RightStrip(24, 90), "", {.size = 54, .color = color::gold, .align = anchor::right});

    // Three cards of 220 with two gaps of 24 take 708 of the 740 units, so a fourth would not fit.
    // The row ends at 650 of 860, clear of the buttons.
    Object& gains = Row(panel, Top(0, 440, 740, 210), 24).object;
    popup.textCup = AddGain(gains, glyph::cup);
    popup.textCash = AddGain(gains, glyph::cash);
    // The icon follows the item that the reward table pays per kill, so changing it there changes
    // the card.
    popup.textNumberEnergy = AddGain(gains, PathConstants::Icon(BattleRewardTable::Get().itemPerKill));
    return panel;
}

// Returns the number inside the wreath.
engine::Text& AddPlace(Object& panel, engine::Color tint) {
    Icon(panel, Top(0, 76, 330, 240), glyph::wreath);
    Label(panel, Top(0, 96, 170, 40), "ui/hud_place", {.size = 32, .color = color::muted, .upperCase = true});
    // The 1 is what a victory shows, since BuildVictory drops the returned text. BuildDefeat keeps
    // it in textTitleCount, so that the real place can be written.
    return Label(panel, Top(0, 130, 170, 140), "1", {.size = 136, .color = tint});
}

// Stands left of the centre, opposite the result panel. Four rewards of 160 with three gaps of 24
// need 712 of the row's 820 units. The panel starts hidden and is handed to the popup, which can
// then show it when there is something to list.
void AddStageRewards(PopupVictory& popup) {
    constexpr int mostRewards = 4;
    Object& panel = Panel(*popup.content, Center(-440, -330, 860, 260)).object;
    Heading(panel, TopStrip(14, 56, 40), "ui/hud_stage_rewards");
    Object& row = Row(panel, Fill(20, 72, 20, 20), 24).object;
    for (int i = 0; i < mostRewards; ++i) popup.stageRewardViews.emplace_back(SmallReward(row, Size(160)));
    panel.SetActive(false);
    popup.stageRewards = panel;
}

void BuildVictory(Object& root) {
    auto& popup = root.Add<PopupVictory>();
    Object& panel = AddResultPanel(popup, "ui/dialog_victory", Tone::Green);
    // Added before the wreath so that the rays shine from behind it.
    Rays(panel, Top(0, 40, 320, 320));
    AddPlace(panel, color::gold);
    popup.buttonContinues =
        TextButton(panel, "Continue", Bottom(0, 44, 500, 130), "ui/battle_pause_button_continue", Tone::Gold).button;
    AddStageRewards(popup);
}

void BuildDefeat(Object& root) {
    auto& popup = root.Add<PopupDefeat>();
    Object& panel = AddResultPanel(popup, "ui/hud_defeat", Tone::Red);
    popup.textTitleCount = AddPlace(panel, color::white);
    // Home ends 226 units from the left and the other button starts at 820 - 56 - 510 = 254, so a
    // gap of 28 remains between them.
    popup.buttonMainMenu = IconButton(panel, "Home", BottomLeft(56, 44, 170, 130), glyph::home, Tone::Blue).button;
    popup.buttonTryAgian =
        TextButton(panel, "TryAgain", BottomRight(56, 44, 510, 130), "ui/hud_try_again", Tone::Gold, glyph::retry)
            .button;
}

void BuildPause(Object& root) {
    auto& popup = root.Add<PopupPause>();
    popup.delayPause = 0.3f;  // until the dimming has faded in
    Object& body = Popup(popup, {1100, 690}, "ui/battle_pause_title").body;
    // The column leaves the lowest 160 units free for the two buttons, which are 130 tall.
    Object& rows = Column(body, Fill(0, 0, 0, 160), 24).object;
    popup.sliderMusic = VolumeRow(rows, "Music", glyph::music, "ui/battle_pause_music");
    popup.sliderSound = VolumeRow(rows, "Sound", glyph::sound, "ui/battle_pause_sound");
    popup.buttonLeaveMatch =
        TextButton(body, "Leave", BottomLeft(10, 0, 480, 130), "ui/battle_pause_button_leave_match", Tone::Red).button;
    popup.buttonContinue =
        TextButton(body, "Continue", BottomRight(10, 0, 480, 130), "ui/battle_pause_button_continue", Tone::Gold)
            .button;
}

}  // namespace

void AddPrizes(Object& screen) {
    // Three rows of 68 with two gaps of 12 need 228 units, and the column has 320 - 72 - 16 = 232.
    // More rows need a taller panel.
    constexpr int shownRows = 3;
    Object& panel = Panel(screen, TopLeft(28, 24, 290, 320), Surface::Glass).object;
    Label(panel, TopStrip(16, 52, 16), "ui/hud_prizes", {.size = 36, .color = color::gold, .upperCase = true});
    Object& rows = Column(panel, Fill(16, 72, 16, 16), 12).object;
    const std::vector<BattleRewardData>& table = BattleRewardTable::Get().items;
    // A table with fewer entries gives fewer rows, and an empty one leaves just the title.
    for (int index = 0; index < std::min<int>(shownRows, std::ssize(table)); ++index) {
        Object& row = Group(rows, "Prize", Size(250, 68));
        auto& prize = row.Add<LoadMapReward>();
        // Tells the row which table entry it stands for; the cup text is left empty here for the
        // component to fill.
        prize.index = index;
        prize.textPoint = Amount(row, Fill(84, 4, 0, 4), glyph::cup, "", anchor::left).value;
        // A place reads better on a medal than with the row's plus sign.
        prize.textRank = Label(row, LeftStrip(0, 68));
        // The component still gets its rank text, but hidden, and the tag below shows the number
        // in its place.
        prize.textRank->object.SetActive(false);
        Tag(row, Left(0, 0, 64, 64), std::to_string(table[index].NumberUnit), index == 0 ? Tone::Gold : Tone::Slate);
    }
}

// Ties each builder to the path derived from its panel type. A popup opened under another path
// would not find its template, so both sides should go through PanelPath.
void RegisterBattlePopups(engine::Resources& resources) {
    resources.AddTemplate(PanelPath(PanelType::POPUP_VICTORY), BuildVictory);
    resources.AddTemplate(PanelPath(PanelType::POPUP_DEFEAT), BuildDefeat);
    resources.AddTemplate(PanelPath(PanelType::POPUP_PAUSE), BuildPause);
}

}  // namespace content
