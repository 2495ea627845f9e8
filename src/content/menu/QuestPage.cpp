// The daily quests: a card for each, side by side, under the time that is left for them.

#include "content/menu/MetaScreens.h"
#include "content/menu/MetaWidgets.h"
#include "data/quests/DailyQuestManger.h"
#include "data/tables/RewardTables.h"
#include "screens/items/UIItemView.h"
#include "screens/quests/DailyQuestUI.h"
#include "screens/quests/PanelDailyQuest.h"
#include "screens/widgets/UITimeRemain.h"
#include "services/GameLocalize.h"

namespace content::menu {
namespace {

using namespace kit;
using engine::Object;

// Four cards with gaps of 26 take 1822 of the sheet's 1856; a fifth at this width would run over.
constexpr engine::Vec2 cardSize{436, 720};

// What is left where a card was, once its reward has been claimed.
void AddDoneStamp(Object& slot, const Object& card) {
    Object& stamp = Icon(slot, Fill(), SurfaceShape(Surface::Glass)).object;
    // The card is in the slot already, so the stamp moves to the front of the children to lie
    // behind it.
    stamp.SetSiblingIndex(0);
    Icon(stamp, Center(0, 60, 320, 286), glyph::wreath);
    Icon(Icon(stamp, Center(0, 70, 160, 160), RoundButtonShape(Tone::Green)).object, Center(0, 4, 96, 96),
         glyph::check);
    Label(stamp, Center(0, -130, 380, 64), "ui/quest_done", font::heading);
    // The stamp is the card's opposite: hidden while the card is active, shown when it is not.
    WhenLaidOut(slot, [&stamp, &card] { stamp.SetActive(!card.IsActive()); });
}

// A card that was claimed comes back with the next menu scene, and must not look as if it could be claimed again.
void CaptionClaim(const DailyQuestUI& quest, const ButtonParts& claim) {
    // The quest's state is read back from the pictures on its card. A gold button means it can be
    // claimed, and the text is fully opaque. Without gold, a green ground behind the icon means it
    // was claimed, and the caption says so; any other ground keeps the usual caption. Both of
    // these are dimmed to half.
    const bool canClaim = claim.face.sprite == quest.spriteButtonYellow;
    const bool wasClaimed = !canClaim && quest.imageIconBG->sprite == quest.spriteCanClaim;
    claim.label->text = GameLocalize::GetText(wasClaimed ? "ui/quest_done" : "ui/main_button_claim");
    claim.label->color.a = canClaim ? 1 : 0.5f;
}

DailyQuestUI& AddQuest(Object& row, int number) {
    // The slot holds the place in the row, so the card inside can be switched off without its
    // neighbours moving up.
    Object& slot = Group(row, "Quest" + std::to_string(number), Size(cardSize.x, cardSize.y));
    Object& card = Panel(slot, Fill()).object;
    auto& quest = card.Add<DailyQuestUI>();
    // CaptionClaim tells the states apart by spriteButtonYellow and spriteCanClaim, so each of
    // those two must stay different from its counterpart.
    quest.spriteNotClaim = RoundButtonShape(Tone::Blue);
    quest.spriteCanClaim = RoundButtonShape(Tone::Green);
    quest.spriteButtonYellow = ButtonShape(Tone::Gold);
    quest.spriteButtonGray = ButtonShape(Tone::Slate);

    quest.imageIconBG = Icon(card, Top(0, -34, 200, 200));
    quest.imageIcon = Icon(quest.imageIconBG->object, Center(0, 4, 140, 140));
    quest.textTitle = Label(card, TopStrip(176, 130, 28), "", {.size = 38, .wrap = true});
    quest.imageProgress = Bar(card, TopStrip(314, 38, 40)).fill;

    Object& well = Panel(card, TopStrip(372, 190, 28), Surface::Well).object;
    Icon(well, Size(300, 180), GlowShape(90), color::gold.WithAlpha(0.35f));
    quest.itemReward = RewardCell(well, Size(rewardViewSize));
    // Scaled and not resized, so that the cell keeps the proportions it was laid out with.
    quest.itemReward->transform.SetLocalScale(0.72f);

    const ButtonParts claim = TextButton(card, "Claim", BottomStrip(30, 110, 28), "");
    quest.buttonClaim = claim.button;
    // The claim parts are a local, so they are captured by value; the quest is a component on the
    // card and can be captured by reference.
    WhenLaidOut(claim.object, [&quest, claim] { CaptionClaim(quest, claim); });
    AddDoneStamp(slot, card);
    return quest;
}

UITimeRemain& AddCountdown(Object& parent) {
    Object& row = Row(parent, TopStrip(6, 76), 30).object;
    // The label takes its width from its words, so the clock follows them closely in any language.
    Label(row, Size(76), "ui/quest_renewal", {.size = 42}).sizeToText = true;
    const ValueParts chip = Chip(row, Size(330, 72), glyph::clock);
    chip.value.color = ShadesOf(Tone::Gold).light;
    auto& countdown = chip.object.Add<UITimeRemain>();
    countdown.TimeLb = chip.value;
    return countdown;
}

}  // namespace

void BuildQuestPage(Object& root) {
    auto& screen = root.Add<PanelDailyQuest>();
    const PageParts page = Page(screen, "ui/quest_title", {.icon = glyph::quests, .backdrop = Tone::Teal});
    AddCurrencyBar(page);
    Object& sheet = Group(page.body, "Sheet", Size(1856, 886));
    screen.countdown = AddCountdown(sheet);

    Object& row = Row(sheet, BottomStrip(14, cardSize.y), 26).object;
    // The manager sits on the row itself, and its list keeps the cards in the order in which they
    // stand there.
    screen.questList = row.Add<DailyQuestManger>();
    // Counting from 1 gives the slots their names, Quest1 and so on, while the list's own indices
    // start at 0.
    for (int number = 1; number <= DailyQuestTable::QuestsPerDay; ++number) {
        screen.questList->dailyQuestUIs.emplace_back(AddQuest(row, number));
    }
}

}  // namespace content::menu
