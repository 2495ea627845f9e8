// The main menu: the hero on his plinth in the middle, and everything else round the edges.

#include "content/menu/HeroParts.h"
#include "content/menu/HeroScreens.h"
#include "content/menu/MetaWidgets.h"
#include "screens/mainmenu/PanelMainMenu.h"

namespace content::menu {
namespace {

using namespace kit;
using engine::Object;

// The avatar, both columns and the buttons on the right keep this distance from the sides, so they
// move together when it changes.
constexpr float margin = 36;
// Both columns share this width, but the height holds for the left one alone. Its four tiles with
// gaps of 36 take 4 * 156 + 3 * 36 = 732 of the 800; on the right the tiles are 140 high and take
// 638 of the 680.
constexpr engine::Vec2 tile{208, 156};

void AddAvatar(Object& root) {
    Object& card = Group(root, "Avatar", TopLeft(margin, 24, 440, 124));
    auto& avatar = card.Add<AvatarUI>();
    // The plate starts 60 in, under a portrait 124 wide. The name starts 80 further on, at 140,
    // and so clears the portrait by 16.
    Object& plate = Panel(card, Fill(60, 18, 0, 18), Surface::Glass).object;
    avatar.textName = Label(plate, Fill(80, 4, 20, 8), "", {.size = 42, .align = anchor::left});
    // A long name takes a second line rather than shrinking below what can be read.
    avatar.textName->style.wrap = true;
    avatar.imageIcon = PortraitFrame(card, Left(0, 0, 124, 124), {}, Tone::Blue).icon;
}

void AddRank(PanelMainMenu& menu) {
    const RankWidgetParts widget = AddRankWidget(menu.object, TopLeft(500, 24, 560, 124));
    menu.butonRankProcess = widget.button;
    menu.textRank = widget.caption;
}

void AddCorner(PanelMainMenu& menu) {
    // The settings button takes the space from 36 to 144 off the right edge, so starting the
    // currencies at 168 leaves 24 between them.
    AddCurrencyBar(menu.object, TopRight(margin + 132, 38, 640, 96));
    menu.buttonSetting =
        IconButton(menu.object, "Settings", TopRight(margin, 32, 108, 108), glyph::settings, Tone::Slate).button;
}

engine::Button& Tile(Object& column, const char* name, const char* icon, const char* term, Tone tone) {
    return MenuButton(column, name, Size(tile.x, tile.y), icon, term, tone).button;
}

// On the left is what makes the player stronger; on the right, news and other people.
void AddSides(PanelMainMenu& menu) {
    constexpr float gap = 36;
    Object& left = Column(menu.object, Left(margin, -56, tile.x, 800), gap).object;
    menu.buttonLoadout = Tile(left, "Heroes", glyph::heroes, "ui/main_character", Tone::Blue);
    menu.buttonCharacter = Tile(left, "LevelUp", glyph::upgrade, "ui/hero_level_up", Tone::Blue);
    menu.buttonEquipment = Tile(left, "Equipment", glyph::equipment, "ui/main_equipment", Tone::Blue);
    menu.buttonStore = Tile(left, "Store", glyph::store, "ui/main_store", Tone::Violet);

    Object& right = Column(menu.object, Right(margin, 30, tile.x, 680), 26).object;
    // The return type is spelled out because a plain lambda would drop the reference and hand back
    // a copy of the button.
    const auto add = [&](const char* name, const char* icon, const char* term, Tone tone) -> engine::Button& {
        return MenuButton(right, name, Size(tile.x, 140), icon, term, tone).button;
    };
    menu.buttonAchivement = add("Quests", glyph::quests, "ui/main_quests", Tone::Teal);
    AddQuestBadge(menu.buttonAchivement->object);
    menu.buttonLeaderboard = add("Leaderboard", glyph::leaderboard, "ui/main_leaderboard", Tone::Slate);
    menu.buttonMail = add("Mail", glyph::mail, "ui/main_mail", Tone::Slate);
    menu.buttonFriends = add("Friends", glyph::friends, "ui/main_friends", Tone::Slate);
}

void AddPlayButtons(PanelMainMenu& menu) {
    constexpr float battleWidth = 500;
    Object& root = menu.object;
    // Made before the button so that it lies behind it, and 50 larger on each side: 600 x 272
    // round 500 x 172.
    Pulse(Icon(root, BottomRight(margin - 50, -18, battleWidth + 100, 272), GlowShape(80), color::gold).object);
    const ButtonParts battle = TextButton(root, "Battle", BottomRight(margin, 32, battleWidth, 172), "ui/start_battle",
                                          Tone::Gold, glyph::battle);
    // The label gives up the lower part of the button: it now spans 16 to 106 of the 172, and the
    // hint takes 102 to 146.
    battle.label->GetRect().SetLayout(Fill(136, 16, 24, 66));
    Label(battle.object, Fill(136, 102, 24, 26), "ui/main_battle_hint", {.size = 28});
    Pulse(battle.icon->object, 0.07f);
    menu.buttonStory = battle.button;

    // 36 + 500 + 28 puts it 564 from the right edge, 28 clear of the battle button.
    const Place beside = BottomRight(margin + battleWidth + 28, 32, 236, 172);
    menu.buttonStoryMap = MenuButton(root, "Story", beside, glyph::story, "ui/main_story", Tone::Green).button;
}

}  // namespace

void BuildMainMenu(Object& root) {
    // The helpers that take the panel write the buttons they make into its fields, so it has to
    // exist before they run.
    auto& menu = root.Add<PanelMainMenu>();
    menu.canEscapeKeyClose = false;
    engine::MakeCanvas(root);
    AddVignette(root);
    AddTurntable(root);
    AddAvatar(root);
    AddRank(menu);
    AddCorner(menu);
    AddSides(menu);
    AddPlayButtons(menu);
}

}  // namespace content::menu
