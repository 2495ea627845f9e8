// The store's second tab: the two boxes, their prices and their drop rates.

#include "content/menu/BoxRig.h"
#include "content/menu/MetaScreens.h"
#include "data/tables/RewardTables.h"
#include "engine/animation/ClipPlayer.h"
#include "screens/items/ItemViews.h"
#include "screens/store/PanelStoreRightHero.h"

namespace content::menu {
namespace {

using namespace kit;
using engine::Object;

// Caps both the row of frames on a card and the prizes that fly out in the opening, since both
// take their list from Prizes.
constexpr std::size_t prizesShown = 6;

// What sets one box apart from the other. `art` picks the sprites in the box rig, `title` and
// `promise` go to labels, and `isCharacterBox` picks the contents, so it has to agree with the
// texts and the art.
struct BoxLook {
    const char* name;
    const char* art;
    const char* title;
    const char* promise;
    Tone tone;
    bool isCharacterBox;
};
constexpr BoxLook heroLook{"HeroBox", "hero", "ui/box_hero", "ui/box_hero_hint", Tone::Violet, true};
constexpr BoxLook gearLook{"EquipmentBox", "equipment", "ui/box_equipment", "ui/box_equipment_hint", Tone::Blue, false};

// The handles that AddBoxes copies into the store's component once a card is built. Two members
// are references, so the struct has to be filled in one braced list and can't start out empty.
struct BoxParts {
    ButtonParts ticket;
    ButtonParts gems;
    engine::Button& help;
    PanelStoreRightHelp& rates;
};

// Asks the store's own class for the box, so the pictures and the rate rows follow the same item
// list. The vector comes back by value, which lets Prizes erase from it freely.
std::vector<BaseItem> Contents(const BoxLook& look) {
    return PanelStoreRightHero::Box(look.isCharacterBox).listRandomItems.GetListItem();
}

// Keeps heroes and equipment in their listed order and drops all other kinds, then cuts the rest
// to the limit: nine matches give six, four give four.
std::vector<BaseItem> Prizes(const BoxLook& look) {
    std::vector<BaseItem> prizes = Contents(look);
    std::erase_if(prizes,
                  [](const BaseItem& item) { return item.type != ItemType::Hero && item.type != ItemType::Equipment; });
    // The min matters for a short list, as resize alone would pad it to six with default-made
    // items.
    prizes.resize(std::min(prizes.size(), prizesShown));
    return prizes;
}

// Adds the left label and then the right one to `rates.texts`, so in a new panel row i owns texts
// 2i and 2i + 1. Both start empty, and code that fills them depends on this order.
void AddRateRow(PanelStoreRightHelp& rates, Object& list, const BaseItem& example) {
    Object& row = Panel(list, Size(620, 128), Surface::Well).object;
    Icon(row, Left(18, 0, 100, 100), LoadItemIcon(example));
    rates.texts.emplace_back(Label(row, Fill(136, 8, 170, 8), "", {.size = 38, .align = anchor::left}));
    rates.texts.emplace_back(
        Label(row, RightStrip(24, 150, 8), "", {.size = 48, .color = color::gold, .align = anchor::right}));
}

// It lies over its box, with a row for each kind of item inside.
PanelStoreRightHelp& AddRates(Object& card, const BoxLook& look) {
    Object& panel = Panel(card, Fill()).object;
    panel.name = "Rates";
    auto& rates = panel.Add<PanelStoreRightHelp>();
    Label(panel, TopStrip(30, 80, 130), "ui/box_rates", {.size = 52, .color = color::sand, .upperCase = true});
    Object& list = Column(panel, Fill(24, 130, 24, 190), 16).object;
    // The map keeps the first item of each type as that row's example, since emplace ignores a key
    // already there. Two heroes and one piece of equipment give two rows. Rows follow the order of
    // ItemType, not that of the list, and the map holds copies that outlast the temporary vector.
    std::map<ItemType, BaseItem> kinds;
    for (const BaseItem& item : Contents(look)) kinds.emplace(item.type, item);
    for (const auto& kind : kinds) AddRateRow(rates, list, kind.second);
    Label(panel, BottomStrip(44, 130, 60), "ui/box_duplicates", {.size = 34, .color = color::muted, .wrap = true});

    engine::Button& close = RoundButton(panel, "Close", TopRight(20, 20, 96, 96), glyph::close, Tone::Red).button;
    close.onClick.Add(&close, [&panel] { panel.SetActive(false); });
    return rates;
}

void AddDisplay(Object& card, const BoxLook& look) {
    Object& window = Group(card, "Window", Fill(4, 4, 4, 12));
    window.Add<engine::Mask>().radius = 22;
    // The insets keep the box clear of the title and promise above, which end 144 below the card's
    // top, and of the 290 high strip below.
    Object& display = Group(window, "Display", Fill(0, 150, 0, 290));
    Rays(display, Size(1150), color::white.WithAlpha(0.55f));
    AddBoxOnPedestal(display, {0, 8}, 0.94f, look.art);
    Pulse(Icon(display, Center(-245, 120, 70, 70), glyph::sparkle).object, 0.45f, 1.7f);
    Pulse(Icon(display, Center(250, 30, 54, 54), glyph::sparkle).object, 0.5f, 1.3f);
    Pulse(Icon(display, Center(205, 175, 40, 40), glyph::sparkle).object, 0.5f, 2.1f);

    // Dims the ground under the prize frames and the price buttons. Measured from the card's
    // bottom it covers 12 to 302, the frames take 184 to 284 and the buttons 28 to 164.
    Icon(window, BottomStrip(0, 290), {}, color::ink.WithAlpha(0.5f));
    Object& row = Row(window, BottomStrip(172, 100), 12).object;
    for (const BaseItem& prize : Prizes(look)) AddPrizeFrame(row, Size(100), prize);
}

BoxParts AddCard(Object& tab, const Place& place, const BoxLook& look) {
    Object& card = Panel(tab, place, look.tone).object;
    card.name = look.name;
    AddDisplay(card, look);
    Label(card, TopStrip(22, 76, 124), look.title, {.size = 60, .upperCase = true});
    Label(card, TopStrip(98, 46, 124), look.promise, {.size = 32, .color = ShadesOf(Tone::Gold).light});

    Object& prices = Row(card, BottomStrip(28, 136), 22).object;
    // A braced list is evaluated from left to right, so the rates panel is added last, after the
    // display, the labels and the buttons that it has to cover.
    BoxParts parts{PriceButton(prices, "Ticket", Size(320, 136), glyph::ticket, "ui/box_free", Tone::Green),
                   PriceButton(prices, "Gems", Size(320, 136), glyph::gem, "ui/box_open", Tone::Teal),
                   RoundButton(card, "Help", TopRight(20, 20, 96, 96), glyph::info, Tone::Slate).button,
                   AddRates(card, look)};
    // The price comes from the store's own constant, so the label can't drift from it.
    parts.gems.label->text = std::to_string(PanelStoreRightHero::gemPrice);
    return parts;
}

}  // namespace

void AddBoxes(Object& tab) {
    auto& boxes = tab.Add<PanelStoreRightHero>();
    // The cards split the tab at its middle, and the 12 that each gives up there make a gap of 24.
    const BoxParts hero = AddCard(tab, Place::Between({0, 0}, {0.5f, 1}, {.right = 12}), heroLook);
    boxes.buttonCharacterBoxFree = hero.ticket.button;
    boxes.textbuttonCharacterBoxFree = hero.ticket.label;
    boxes.buttonCharacterBoxGem = hero.gems.button;
    boxes.buttonHelpCharacterBox = hero.help;
    boxes.panelStoreRightHelpCharacterBox = hero.rates;

    const BoxParts gear = AddCard(tab, Place::Between({0.5f, 0}, {1, 1}, {.left = 12}), gearLook);
    boxes.buttonEquipmentBoxFree = gear.ticket.button;
    boxes.textbuttonEquipmentBoxFree = gear.ticket.label;
    boxes.buttonEquipmentBoxGem = gear.gems.button;
    boxes.buttonHelpEquipmentBox = gear.help;
    boxes.panelStoreRightHelpEquipmentBox = gear.rates;

    // The openings are children of the tab and come after both cards, so each covers the whole tab
    // and not just its own box. The vector from Prizes lives only until the end of the statement,
    // so AddBoxOpening must not keep the span.
    boxes.skeletonAnimationCharacter = AddBoxOpening(tab, heroLook.art, heroLook.tone, Prizes(heroLook));
    boxes.skeletonAnimationEquipment = AddBoxOpening(tab, gearLook.art, gearLook.tone, Prizes(gearLook));
}

}  // namespace content::menu
