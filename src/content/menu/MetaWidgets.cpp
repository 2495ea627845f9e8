/*
 * Builds the small widgets that show money, rank and waiting rewards on other screens. The
 * currency bar and the rank widget lay out their pictures and labels, add the component that goes
 * with them and hand it the parts; the values are left empty for it to fill. The two badges share
 * one helper and differ in the check they are given, which runs when the badge is laid out and not
 * while it is built.
 */
#include "content/menu/MetaWidgets.h"

#include "data/quests/QuestManager.h"
#include "screens/rank/ButtonRankProcessUI.h"
#include "screens/rank/RankProcessBarItem.h"
#include "screens/widgets/BadgeUI.h"
#include "screens/widgets/UICurrency.h"

namespace content::menu {
namespace {

using namespace kit;
using engine::Object;

// The bar carries one mark more than this: five small ones at 0, 0.2, 0.4, 0.6 and 0.8 of its
// length, and the large one at its end.
constexpr int marksPerRank = 5;

struct PurseParts {
    engine::Button& button;
    engine::Text& value;
};

// The whole purse is the button; the green plus is only a picture on it.
PurseParts AddPurse(Object& bar, const char* name, const Place& place, const char* icon) {
    constexpr float height = 66;
    Object& purse = Group(bar, name, place);
    // Both anchors lie on the middle line, so insets of -33 above and below open the chip to a
    // height of 66.
    const ValueParts chip =
        Chip(purse, Place::Between(anchor::left, anchor::right, {10, -height / 2, 0, -height / 2}), icon);
    chip.value.GetRect().SetLayout(Fill(78, 2, 72, 2));
    Object& more = Icon(purse, Right(-4, 0, 68, 70), RoundButtonShape(Tone::Green)).object;
    Icon(more, Center(0, 3, 38, 38), glyph::plus);
    return {MakeButton(purse), chip.value};
}

// The check is a plain function pointer, so the callback keeps its own copy; a lambda with
// captures would not fit. The dot is a separate child, apart from the holder that the callback
// hangs on.
void AddBadge(Object& element, bool (*isDue)()) {
    Object& holder = Group(element, "Badge", TopRight(-16, -16, 52, 52));
    auto& badge = holder.Add<BadgeUI>();
    badge.badgeGo = Group(holder, "Dot");
    badge.imageBG = Icon(*badge.badgeGo, Fill(), PillShape(color::danger)).object;
    Label(*badge.badgeGo, Fill(), "!", {.size = 36});
    WhenLaidOut(holder, [&badge, isDue] { badge.SetActive(isDue()); });
}

// With no quests at all the answer is false.
bool IsQuestRewardWaiting() { return std::ranges::any_of(QuestManager::Instance().Quests(), &IDailyQuest::CanReceive); }

// The first node that can be claimed settles it, and an empty table gives false.
bool IsRankRewardWaiting() {
    for (int node = 0; node < std::ssize(RankProcessTable::Get().nodeRanks); ++node) {
        if (RankProcessBarItem::CanClaim(node)) return true;
    }
    return false;
}

Object& AddMark(Object& bar, int index, float size) {
    // Without the cast this would be integer division, and the marks before the last would all
    // land at 0. Mark 2 of 5 belongs at 0.4.
    const float share = static_cast<float>(index) / marksPerRank;
    Object& mark = Icon(bar, Place::CenteredAt({share, 0.5f}, {}, {size, size}), PillShape(color::panel)).object;
    Icon(Icon(mark, Fill(), PillShape(color::go)).object, Fill(size * 0.2f), glyph::check);
    return mark;
}

}  // namespace

void AddCurrencyBar(Object& parent, const Place& place) {
    auto& bar = Group(parent, "Currencies", place).Add<UICurrency>();
    // The shares leave 0.04 of the width between the purses, about 26 of 640.
    const PurseParts gems = AddPurse(bar.object, "Gems", Share(0, 0.48f), glyph::gem);
    const PurseParts cash = AddPurse(bar.object, "Cash", Share(0.52f, 1), glyph::cash);
    bar.buttonGems = gems.button;
    bar.textGem = gems.value;
    bar.buttonCashs = cash.button;
    bar.textCash = cash.value;
}

void AddCurrencyBar(const PageParts& page) { AddCurrencyBar(page.header, Right(36, 5, 640, 96)); }

ValueParts AddRankShield(Object& parent, const Place& place) {
    // Face and type size follow from the height alone, so the place needs a fixed one. At 132 the
    // number gets a face of about 79 x 74 and a size of 58.
    const float size = place.sizeDelta.y;
    engine::Image& shield = Icon(parent, place, "Ornaments/rank_shield");
    const Place face = Center(0, -size * 0.04f, size * 0.6f, size * 0.56f);
    return {shield.object, shield, Label(shield.object, face, "", {.size = size * 0.44f})};
}

RankWidgetParts AddRankWidget(Object& parent, const Place& place) {
    Object& root = Group(parent, "Rank", place);
    auto& widget = root.Add<ButtonRankProcessUI>();
    Object& plate = Icon(root, Fill(60, 6, 0, 6), SurfaceShape(Surface::Glass)).object;
    widget.textRank = AddRankShield(root, Left(-4, 0, 132, 132)).value;
    engine::Text& caption = Label(plate, TopLeft(76, 8, 190, 48), "",
                                  {.size = 34, .color = color::sand, .align = anchor::left, .upperCase = true});
    // Clear of the badge that stands on the top right corner.
    widget.textScore = Amount(plate, TopRight(52, 8, 190, 48), glyph::cup, "", anchor::right).value;
    // The avatar beside it shows the name already.
    widget.textName = Label(plate, Fill());
    // The label is still made and handed over, so that the component has its textName.
    widget.textName->object.SetActive(false);

    const BarParts bar =
        Bar(plate, Place::Between(anchor::bottomLeft, anchor::bottomRight, {90, -44, 44, 16}), Tone::Gold);
    widget.imageProcessbar = bar.fill;
    widget.imageProcessBarBG = bar.object.Require<engine::Image>();
    // The closing mark is kept in goNodeLast and not in this list, so whoever goes through goNodes
    // meets five, from left to right.
    for (int i = 0; i < marksPerRank; ++i) widget.goNodes.emplace_back(AddMark(bar.object, i, 32));
    widget.goNodeLast = AddMark(bar.object, marksPerRank, 44);
    // The star is added after the check and lies over it, so the last mark reads as the goal.
    Icon(*widget.goNodeLast, Fill(2), glyph::star);
    AddBadge(root, IsRankRewardWaiting);
    return {MakeButton(root), caption};
}

void AddQuestBadge(Object& element) { AddBadge(element, IsQuestRewardWaiting); }

}  // namespace content::menu
