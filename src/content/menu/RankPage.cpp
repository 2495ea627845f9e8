// The rank page: the player's standing above, and the track of rewards running off to the right below it.

#include "content/menu/MetaScreens.h"
#include "content/menu/MetaWidgets.h"
#include "screens/items/BaseItemUI.h"
#include "screens/items/UIItemView.h"
#include "screens/rank/PanelRankProcess.h"
#include "screens/rank/RankProcessBarItem.h"

namespace content::menu {
namespace {

using namespace kit;
using engine::Object;

// Five rewards of 150 with gaps of 18 take 822 of the well's 900.
constexpr int headerItems = 5;
// Positive goes down, so the track runs above the middle of the cell and the reward hangs below
// it.
constexpr float trackY = -80;  // from the middle of a cell
constexpr float rewardY = 125;
// The length of the bar between two nodes is worked out from this too, so the two stay in step.
constexpr float nodeSize = 64;

PanelRankProcessUI& AddStanding(Object& parent) {
    Object& panel = Panel(parent, Top(0, 20, 1700, 250)).object;
    auto& header = panel.Add<PanelRankProcessUI>();
    Rays(panel, Left(-90, 0, 480, 480));
    header.textRank = AddRankShield(panel, Left(10, 8, 280, 280)).value;
    Label(panel, TopLeft(310, 34, 400, 56), "ui/rank_cups",
          {.size = 38, .color = color::sand, .align = anchor::left, .upperCase = true});
    header.textScore = Amount(panel, BottomLeft(304, 40, 400, 116), glyph::cup, "", anchor::left).value;
    header.textContent = Label(panel, Fill());
    // Made and handed over like the other labels, but kept out of sight.
    header.textContent->object.SetActive(false);

    Object& well = Panel(panel, Right(22, 4, 900, 206), Surface::Well).object;
    Label(well, TopStrip(6, 42, 20), "ui/rank_items", {.size = 30, .color = color::sand, .upperCase = true});
    Object& row = Row(well, BottomStrip(4, 150), 18).object;
    for (int i = 0; i < headerItems; ++i) header.itemUIs.emplace_back(SmallReward(row, Size(150)));
    return header;
}

// The bar runs between this node and the next, so that it covers neither, whichever cell is drawn first.
void AddTrack(RankProcessBarItem& node) {
    constexpr float stretch = PanelRankProcess::cellSize;
    Object& root = node.object;
    // Nodes stand one cell apart. Taking off 64 for the node and 4 to spare, the bar starts 34 to
    // the right of this node's middle and ends 34 short of the next one's, 2 clear of either edge.
    const BarParts bar = Bar(root, Center(stretch / 2, trackY, stretch - nodeSize - 4, 38), Tone::Gold);
    node.imageProcessBG = bar.object.Require<engine::Image>();
    node.imageProcess = bar.fill;

    Object& dot = Icon(root, Center(0, trackY, nodeSize, nodeSize), RoundButtonShape(Tone::Slate)).object;
    // The gold disc and its check cover the grey one, so switching this single object changes the
    // look of the whole node.
    node.goNode = Icon(dot, Fill(), RoundButtonShape(Tone::Gold)).object;
    Icon(*node.goNode, Center(0, 3, 34, 34), glyph::check);
    node.textScore = Label(root, Center(0, trackY - 68, 200, 60));
    node.colorUnlock = ShadesOf(Tone::Gold).light;
    node.colorLock = color::muted;

    const ValueParts shield = AddRankShield(root, Center(0, trackY - 166, 130, 130));
    node.imageRank = shield.icon;
    node.textRank = shield.value;
}

void AddReward(RankProcessBarItem& node) {
    constexpr float scale = 0.88f;
    Object& root = node.object;
    // A stem between node and reward: it runs from -45 to 25, and the node's lower edge is at -48.
    Icon(root, Center(0, trackY + 70, 8, 70), DiscShape(), color::muted.WithAlpha(0.35f));
    Object& shine = Rays(root, Center(0, rewardY, 400, 400));
    // All cells come from the same template, so each gets the arena picture; the callback at the
    // end leaves it on for index 0 alone.
    Object& start = Icon(root, Center(0, rewardY - 10, 210, 210), "Story/arena").object;

    Object& holder = Group(root, "Holder", Center(0, rewardY, rewardViewSize, rewardViewSize));
    // The scale sits on the holder, so the item and the veil over it shrink as one.
    holder.transform.SetLocalScale(scale);
    node.itemView = RewardCell(holder, Fill());
    node.itemView->object.Add<engine::CanvasGroup>();
    node.buttonReward = MakeButton(node.itemView->object);
    // The reward's own view shows its quantity.
    node.textQuantity = Label(root, Fill());
    node.textQuantity->object.SetActive(false);

    Object& claim = Tag(root, Center(0, rewardY + 116, 170, 54), "ui/main_button_claim", Tone::Green).object;
    Pulse(claim);
    engine::RoundedBox veil{.radius = 24, .fill = color::ink.WithAlpha(0.55f)};
    // It comes after the item view in the same holder, so it covers the reward.
    node.iconClaim = Icon(holder, Fill(), veil).object;
    Icon(Icon(*node.iconClaim, Size(110), RoundButtonShape(Tone::Green)).object, Center(0, 4, 66, 66), glyph::check);
    // The cell's index is not set while it is being built, so whatever depends on it waits for the
    // layout. The tag copies the state of the rays, and the claim is asked about only once.
    WhenLaidOut(root, [&node, &shine, &claim, &start] {
        shine.SetActive(RankProcessBarItem::CanClaim(node.Index));
        claim.SetActive(shine.IsActive());
        start.SetActive(node.Index == 0);
    });
}

}  // namespace

void BuildRankNode(Object& root) {
    engine::RectOf(root);
    auto& node = root.Add<RankProcessBarItem>();
    AddTrack(node);
    AddReward(node);
}

void BuildRankPage(Object& root) {
    auto& ranks = root.Add<PanelRankProcess>();
    const PageParts page = Page(ranks, "ui/main_rank", {.icon = glyph::rank, .backdrop = Tone::Blue});
    AddCurrencyBar(page);
    // The anchors span the full width on the middle line, and -443 above and below opens the sheet
    // to a height of 886.
    Object& sheet = Group(page.body, "Sheet", Place::Between(anchor::left, anchor::right, {0, -443, 0, -443}));

    // The list reaches beyond the window: a cell's bar is still in sight when the cell itself has left.
    constexpr float overhang = 200;
    // The negative inset makes the lane reach 200 beyond the sheet at either end.
    Object& lane = Icon(sheet, BottomStrip(-36, 626, -overhang), SurfaceShape(Surface::Glass)).object;
    ranks.scrollRect = engine::AddListView(lane, "Track", Fill(0, -10, 0, 30), engine::Axis::Horizontal);
    // The padding gives back what the lane overhangs, so that the first and the last cell can
    // still stop inside the window. Both have to use the same constant.
    ranks.scrollRect->padding = {.left = overhang, .right = overhang};
    // This has to be the path under which RegisterMetaScreens adds BuildRankNode, and both take it
    // from the one constant.
    ranks.m_templateItem = rankNodePath;
    ranks.panelRankProcessUI = AddStanding(sheet);
}

}  // namespace content::menu
