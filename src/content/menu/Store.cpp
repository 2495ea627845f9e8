// The store: its tabs on the left, and the shelves of gem and cash packs.

#include "content/menu/MetaScreens.h"
#include "content/menu/MetaWidgets.h"
#include "screens/store/EconomyItemUI.h"
#include "screens/store/PanelStore.h"

namespace content::menu {
namespace {

using namespace kit;
using engine::Object;
using engine::Vec2;

constexpr float tabsWidth = 250;
// Also the number of columns by which PackSize divides the width.
constexpr int packsPerShelf = 3;
// Rows of packs under both headings together, used to share out the height.
constexpr int shelves = 3;
constexpr float gap = 14;
constexpr float headingHeight = 40;
constexpr float pictureShare = 0.47f;  // of a pack's width

// What follows from the pack that the row has been given.
void Dress(const EconomyItemUI& pack, engine::Image& currency, Object& bestValue) {
    const bool sellsCash = pack.economyData->type == EconomyType::CASH;
    // The last pack on its shelf counts as the largest, so packs have to be added in rising order,
    // and this one must already hang under its shelf.
    const bool isLargest = &pack.object == pack.object.Parent()->Children().back();
    const Tone gemTone = isLargest ? Tone::Orange : Tone::Violet;
    // Cash packs are teal, the largest among them too; a tone of its own for the largest exists
    // for gems only.
    pack.object.Require<engine::Image>().sprite = CardShape(sellsCash ? Tone::Teal : gemTone);
    currency.sprite = sellsCash ? glyph::cash : glyph::gem;
    bestValue.SetActive(isLargest);
}

void AddPrice(EconomyItemUI& pack, Object& column) {
    const ButtonParts buy = PriceButton(column, "Buy", BottomStrip(0, 92), glyph::gem);
    pack.buttonBuy = buy.button;
    pack.textPriceCash = buy.label;
    pack.goBG = buy.icon->object;
    // Two prices share the button: the one above is the button's own label beside the gem, and
    // this one lies across the whole face without an icon.
    pack.textPriceIAP = Label(buy.object, Fill(14, 4, 14, 16), "", {.size = 44});
}

void BuildPack(Object& root) {
    auto& pack = root.Add<EconomyItemUI>();
    // It has no picture yet. Dress requires this image and gives it its shape once the pack is
    // known.
    root.Add<engine::Image>();
    Object& window = Group(root, "Window", Fill(4, 4, 4, 12));
    // The mask cuts the rays, 460 across, to the rounded inside of the card. The picture hangs on
    // the root instead and is not cut.
    window.Add<engine::Mask>().radius = 22;
    Rays(Group(window, "Light", Share(0, pictureShare)), Size(460), color::white.WithAlpha(0.5f));
    Object& picture = Group(root, "Picture", Share(0, pictureShare));
    pack.imageIcon = Icon(picture, Center(4, 4, 200, 200));
    Pulse(pack.imageIcon->object, 0.02f, 2.4f);
    Pulse(Icon(picture, Center(-78, 66, 38, 38), glyph::sparkle).object, 0.5f, 1.5f);

    Object& column = Group(root, "Offer", Place::Between({pictureShare, 0}, {1, 1}, {4, 10, 18, 22}));
    Object& words = Group(column, "Words", Fill(0, 0, 0, 94));
    pack.textTitle =
        Label(words, Place::Between({0, 0.6f}, {1, 0.95f}), "", {.size = 30, .color = color::white, .upperCase = true});
    const ValueParts amount = Amount(Group(words, "Quantity", Place::Between({0, 0}, {1, 0.66f})), Size(240, 68), {});
    amount.icon.GetRect().SetSize({48, 48});
    amount.value.style.size = 58;
    amount.value.color = ShadesOf(Tone::Gold).light;
    pack.textQuantity = amount.value;
    pack.textContent = Label(words, Fill());
    AddPrice(pack, column);

    Object& bestValue = Tag(root, TopLeft(-6, -10, 220, 48), "ui/store_best_value", Tone::Red).object;
    // The pack's data come after the build, so Dress waits for the layout. The amount is a local,
    // but the capture binds to the icon it refers to, which lives on.
    WhenLaidOut(root, [&pack, &currency = amount.icon, &bestValue] { Dress(pack, currency, bestValue); });
}

// The packs grow with the window, up to a point.
Vec2 PackSize(Vec2 view) {
    constexpr Vec2 largest{640, 330};
    // Across there are 4 gaps of 14; down there are 6, and two headings of 40. A view of 1500 x
    // 900 leaves 1444 x 736, so a pack gets about 481 x 245.
    const Vec2 spare = view - Vec2{gap * (packsPerShelf + 1), gap * (shelves + 3) + 2 * headingHeight};
    // Width and height are capped separately, so a pack can reach the limit in one and not in the
    // other.
    return glm::min(spare / Vec2{packsPerShelf, shelves}, largest);
}

Object& AddShelf(Object& list, const char* name, const char* heading) {
    Heading(list, Size(1000, headingHeight), heading);
    // The cells have no size yet; the callback in AddPacksTab sets it when the window's own size
    // is known.
    engine::LayoutGroup& shelf = Grid(list, Size(0, 0), packsPerShelf, gap);
    shelf.object.name = name;
    return shelf.object;
}

Object& AddPacksTab(PanelStore& store, Object& parent) {
    Object& tab = Group(parent, "PacksTab");
    Panel(tab, Fill(), Surface::Glass);
    engine::LayoutGroup& list = Scroller(tab, "Packs", Fill(), engine::Axis::Vertical, gap);
    store.itemEconomyTemplate = BuildPack;
    store.transformContentGems = AddShelf(list.object, "GemPacks", "ui/store_gems");
    store.transformContentCards = AddShelf(list.object, "CashPacks", "ui/store_cash");
    // Both the size of the tab and the packs on the shelves are needed here, and neither is
    // settled while the store is being built.
    WhenLaidOut(tab, [&store, &tab, &list] {
        const Vec2 view = engine::RectOf(tab).Size();
        const Vec2 size = PackSize(view);
        for (Object* shelf : {store.transformContentGems.Get(), store.transformContentCards.Get()}) {
            for (Object* pack : shelf->Children()) engine::RectOf(*pack).SetSize(size);
            // The shelf has to lay itself out again after its packs were resized, or it would keep
            // the old arrangement.
            shelf->Require<engine::LayoutGroup>().UpdateLayout();
        }
        // Half of the height left over goes above the first heading. At 900 with packs of about
        // 245 that is 14, the same as a gap; at 1300 the packs stop at 330 and it grows to 87.
        list.padding.top = (view.y - shelves * size.y - (shelves + 1) * gap) / 2 - headingHeight;
    });
    return tab;
}

engine::Button& AddTab(Object& column, const char* name, const char* icon, const char* term) {
    // The tab's own caption stays empty, as the label below the icon takes its place and is handed
    // to BoxStoreButton.
    const TabParts tab = Tab(column, name, Size(tabsWidth, 270), "");
    auto& look = tab.object.Add<BoxStoreButton>();
    look.imageBG = tab.selected.Require<engine::Image>();
    look.imageIcon = Icon(tab.object, Top(0, 16, 170, 170), icon);
    look.text = Label(tab.object, BottomStrip(22, 56, 12), term, {.size = 38, .upperCase = true});
    return tab.button;
}

}  // namespace

// Two components share the root: PanelStore gets the shelves and the pack's template, PanelStoreUI
// the two tabs and what they open.
void BuildStore(Object& root) {
    auto& store = root.Add<PanelStore>();
    const PageParts page = Page(store, "ui/main_store", {.icon = glyph::store, .backdrop = Tone::Violet});
    AddCurrencyBar(page);

    auto& tabs = root.Add<PanelStoreUI>();
    Object& column = Column(page.body, LeftStrip(0, tabsWidth), 22, anchor::top).object;
    tabs.buttonGemCoin = AddTab(column, "TabPacks", "Icons/Store/gems_4", "ui/store_tab_packs");
    tabs.buttonHero = AddTab(column, "TabBoxes", "Icons/Store/box_hero", "ui/store_tab_boxes");
    Object& goods = Group(page.body, "Goods", Fill(tabsWidth + 24, 0, 0, 0));
    tabs.goGemCoin = AddPacksTab(store, goods);
    tabs.goHero = Group(goods, "BoxesTab");
    AddBoxes(*tabs.goHero);
    // Opens the store on the packs. It comes after the buttons and contents of both tabs have been
    // set, so that the click finds them in place.
    tabs.ClickButtonGemCoin();

    store.slideLeft = engine::RectOf(column);
    store.slideRight = engine::RectOf(goods);
}

}  // namespace content::menu
