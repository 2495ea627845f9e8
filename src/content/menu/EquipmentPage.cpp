// The equipment page: the list of all pieces, and the upgrade panel of the chosen one.

#include "content/menu/HeroParts.h"
#include "content/menu/HeroScreens.h"
#include "content/menu/MetaWidgets.h"
#include "engine/runtime/Resources.h"
#include "screens/equipment/EquipmentCells.h"
#include "screens/equipment/PanelEquipment.h"
#include "screens/equipment/PanelEquipmentRight.h"

namespace content::menu {
namespace {

using namespace kit;
using engine::Object;

// The list asks for its cells by these names, and RegisterEquipmentPage registers the builders
// under the same constants.
constexpr char headerCell[] = "UI/EquipmentHeaderUI";
constexpr char rowCell[] = "UI/EquipmentRowUI";
constexpr float panelHeight = 886;

void BuildHeaderCell(Object& root) {
    root.Add<EquipmentHeaderUI>().textContent = Heading(root, Fill(12, 4, 12, 0), "");
}

void AddRowTexts(EquipmentRowUI& row, Object& card) {
    // The right inset of 226 is the action button's 200, its margin of 14 and a gap of 12. On the
    // left, 132 clears the item frame, which ends at 114.
    Object& texts = Group(card, "Texts", Fill(132, 6, 226, 10));
    Object& headline = Row(texts, TopStrip(0, 42), 18, anchor::left).object;
    const auto add = [&](float size, engine::Color color) -> engine::Text& {
        engine::Text& label = Label(headline, Size(100, 42), "", {.size = size, .color = color});
        // The name and the two talent figures vary in length. Sized to their texts, they follow
        // one another in the row, and the 100 above is only a starting width.
        label.sizeToText = true;
        label.style.minSize = 0;
        return label;
    };
    row.textName = add(34, color::white);
    row.textIncreteTalen = add(28, color::gold);
    row.textIncreateTalenUpgrade = add(28, ShadesOf(Tone::Green).light);
    row.textDecription = Label(texts, Fill(0, 40, 0, 0), "", {.size = 26, .align = anchor::topLeft, .wrap = true});
    row.textDecription->style.lineHeight = 1.1f;
}

// The card is the button that chooses the piece, while Equip and Remove are children of the root
// beside it, so they aren't nested in another button. The builder leaves texts and icon empty and
// stores each part in EquipmentRowUI.
void BuildRowCell(Object& root) {
    auto& row = root.Add<EquipmentRowUI>();
    Object& card = Panel(root, Fill(), Surface::Card).object;
    card.name = "Choose";
    row.buttonSelect = MakeButton(card, "tick");
    card.Require<BaseButton>().activeEffect = false;
    // A negative inset lets the selection outline stand out 4 beyond the card on each side.
    row.imageChoose = Icon(card, Fill(-4), SelectionShape());
    const FrameParts frame = ItemFrame(card, Left(14, 2, 100, 100), {}, Tone::Orange);
    row.imageIcon = frame.icon;
    row.imageOutline = frame.frame;
    const BadgeParts level = Tag(card, BottomLeft(2, 0, 84, 44), "", Tone::Blue);
    row.goLevel = level.object;
    row.textLevel = level.label;
    AddRowTexts(row, card);

    // Equip and Remove share this one rectangle, so a row has to show one at a time. The lock is
    // centred on the same spot: 14 + (200 - 72) / 2 = 78.
    const Place action = Right(14, 2, 200, 92);
    row.buttonEquip = TextButton(root, "Equip", action, "ui/equipment_equip", Tone::Green).button;
    row.buttonRemove = TextButton(root, "Remove", action, "ui/equipment_remove", Tone::Red).button;
    row.goLock = Icon(card, Right(78, 2, 72, 72), glyph::lock).object;
}

PanelEquipmentLeft& AddList(Object& body) {
    // The right inset of 680 + 24 leaves room for the side panel and a gap.
    Object& well = Panel(body, Fill(0, 0, upgradePanelWidth + 24, 0), Surface::Well).object;
    auto& list = well.Add<PanelEquipmentLeft>();
    list.scroller = engine::AddListView(well, "Pieces", Fill(6), engine::Axis::Vertical);
    list.scroller->spacing = 12;
    list.scroller->padding = engine::Insets::All(14);
    list.headerTemplate = headerCell;
    list.rowTemplate = rowCell;
    return list;
}

// Fills the same area as the upgrade panel and, unlike it, starts active, so it is what the side
// shows until a piece is chosen.
Object& AddNothingChosen(Object& side) {
    Object& panel = Panel(side, Fill()).object;
    Rays(panel, Top(0, 10, 520, 520), color::gem.WithAlpha(0.6f));
    Icon(panel, Top(0, 140, 260, 260), glyph::equipment);
    Label(panel, TopStrip(500, 80, 36), "ui/equipment_choose_hint", {.size = 44, .color = color::gold});
    Label(panel, TopStrip(590, 190, 60), "ui/equipment_rule", font::paragraph);
    return panel;
}

// The controls take the lower 530 of a panel 886 high, which leaves 356 at the top. The icon ends
// at 104 + 224 = 328, so a larger one would soon run into them.
PanelEquipmentRight& AddUpgrade(Object& side) {
    Object& panel = Panel(side, Fill()).object;
    auto& upgrade = panel.Add<PanelEquipmentRight>();
    upgrade.colorWhite = color::white;
    upgrade.colorBlue = color::gem;
    Rays(panel, Top(0, 36, 360, 360));
    upgrade.imageIcon = Icon(panel, Top(0, 104, 224, 224));
    upgrade.textTitle = Label(panel, TopStrip(22, 68, 28), "", {.size = 52, .upperCase = true});
    // The lambda captures nothing, which lets it turn into the plain function pointer AddExpItem.
    // It decides which component each item button gets.
    const AddExpItem addTape = [](Object& button) -> ExpItemUI& { return button.Add<EquipmentExpItemUI>(); };
    AddUpgradeControls(upgrade, addTape, "Icons/item_ducttape50mm", "ui/equipment_tapes_hint");
    panel.SetActive(false);
    return upgrade;
}

// Both states of the side panel sit in one group, and that group is what slides, so the motion is
// the same whether or not a piece is chosen.
void BuildEquipmentPage(Object& root) {
    auto& screen = root.Add<PanelEquipment>();
    const PageParts page = Page(screen, "ui/main_equipment", {.icon = glyph::equipment, .backdrop = Tone::Teal});
    AddCurrencyBar(page);
    auto& parts = root.Add<PanelEquipmentUI>();
    parts.panelEquipmentLeft = AddList(page.body);
    Object& side = Group(page.body, "Side", Right(0, 0, upgradePanelWidth, panelHeight));
    parts.goNothingChosen = AddNothingChosen(side);
    parts.panelEquipmentRight = AddUpgrade(side);
    screen.slideRight = engine::RectOf(side);
}

}  // namespace

// Registers the page together with the two cells that its list names. If a cell's name is changed,
// the list and this call must still use the same constant.
void RegisterEquipmentPage(engine::Resources& resources) {
    resources.AddTemplate(headerCell, BuildHeaderCell);
    resources.AddTemplate(rowCell, BuildRowCell);
    resources.AddTemplate(PanelPath(PanelType::PANEL_EQUIPMENT), BuildEquipmentPage);
}

}  // namespace content::menu
