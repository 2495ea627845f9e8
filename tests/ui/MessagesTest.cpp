/*
 * Checks what messages, toasts, loading covers and reward cells put on the screen and when their
 * callbacks run. The message tests open a popup through the panel manager or a helper, let the app
 * settle and compare the visible texts in order. The timed tests instead wait for chosen fractions
 * of a delay, so the order and length of their waits matter. The reward tests build a cell or a
 * row straight on the manager's canvas.
 */
#include "content/kit/Kit.h"
#include "data/save/BaseRoamingData.h"
#include "engine/runtime/Enum.h"
#include "screens/items/ItemViews.h"
#include "screens/items/UIItemView.h"
#include "screens/loading/PanelLoading.h"
#include "support/InterfaceApp.h"
#include "ui/message/PopupMessageData.h"
#include "ui/message/PopupNotification.h"

namespace {

namespace kit = content::kit;
using Texts = std::vector<std::string>;

class MessagesTest : public testing::Test {
protected:
    void Show(const PopupMessageData& message) {
        // Several messages are shown within one test, and a popup that is already open would not
        // take the new data, so the last one is closed at once first.
        app.Manager().CloseTopPanel(true);
        app.Manager().ShowPanel(PanelType::POPUP_MESSAGE, message);
        app.Settle();
    }
    // Button captions are labels of their own, so they are in the list. Each call also checks that
    // no shown text overflows, buttons included.
    static Texts Labels() {
        Texts texts;
        for (const engine::ShownElement& element : engine::ListLabelsAndButtons()) {
            EXPECT_FALSE(element.overflows) << element.text;
            if (!element.isButton && !element.text.empty()) texts.push_back(element.text);
        }
        return texts;
    }

    InterfaceApp app;
};

TEST_F(MessagesTest, EachKindShowsItsOwnButtonsAndItems) {
    const std::vector<BaseItem> items{{0, 7, ItemType::Gem},          {1, 3, ItemType::HeroExp},
                                      {2, 3, ItemType::EquipmentExp}, {0, 9, ItemType::Cash},
                                      {4, 1, ItemType::Equipment},    {0, 99, ItemType::Gem}};
    // Six items go in, but the 99 gems at the end leave no label: the popup shows the first five.
    Show(PopupMessageData::ForItems(items));
    // Three of an exp item say so; a single piece of equipment needs no number.
    EXPECT_EQ(Labels(), (Texts{"REWARD", "+ 7", "75 Exp", "3", "75 EXP", "3", "+ 9", "OK"}));
    Show({.Type = PopupMessageType::YESNO,
          .Title = "Sure?",
          .ButtonYesCap = "YES",
          .ButtonNoCap = "NO",
          .baseItems = items});
    EXPECT_EQ(Labels(), (Texts{"Sure?", "YES", "NO"}));
    Show({.Type = PopupMessageType::INFO, .Title = "Note", .ButtonCap = "FINE"});
    EXPECT_EQ(Labels(), (Texts{"Note", "FINE"}));
    // No click handler was given, so the tap leaves the message open.
    app.TapAndSettle("FINE");
    EXPECT_TRUE(app.Shows("Note"));
    Show({.Type = PopupMessageType::NONE, .Title = "Bare"});
    EXPECT_EQ(Labels(), Texts{"Bare"});
}

TEST_F(MessagesTest, ADoubleTapAnswersOnceAndTheBackKeyOnlyReportsTheClose) {
    int answers = 0;
    int closes = 0;
    const PopupMessageData question{.Type = PopupMessageType::YESNO,
                                    .onClickYes =
                                        [&] {
                                            ++answers;
                                            app.Manager().CloseTopPanel();
                                        },
                                    .onClosemgs = [&] { ++closes; }};
    Show(question);
    Tap(app, "Yes");
    // This second tap comes before the popup has settled, while it is still closing, and must not
    // count as another answer.
    app.TapAndSettle("Yes");
    Show(question);
    StrikeKey(app, engine::Key::Escape);
    app.Settle();
    EXPECT_EQ(answers, 1);
    // One close follows the answer and the other the back key, which leaves the answers at 1.
    EXPECT_EQ(closes, 2);
}

TEST_F(MessagesTest, OneMessageCanFollowAnother) {
    ShowInfoMessage("First", [] { ShowInfoMessage("Second"); });
    app.Settle();
    app.TapAndSettle("OK");
    EXPECT_EQ(Labels(), (Texts{"Second", "OK"}));
}

TEST_F(MessagesTest, ANewToastStartsItsTimeAfresh) {
    PopupNotification& toast = *PopupNotification::Instance();
    toast.SetData(NotificationType::CLAIMED, "Old");
    app.Wait(toast.timeDelayHide * 0.75f);
    toast.SetData(NotificationType::ARCHIVEMENT, "New");
    // Now 1.5 delays have passed since the old text but only 0.75 since the new one, so the toast
    // is still up. The next half delay makes 1.25 and ends it.
    app.Wait(toast.timeDelayHide * 0.75f);
    EXPECT_EQ(Labels(), Texts{"New"});
    app.Wait(toast.timeDelayHide * 0.5f);
    EXPECT_EQ(Labels(), Texts{});
}

TEST_F(MessagesTest, HidingTheCoverEndsItsOtherWaitsButNotTheSpinners) {
    std::string calls;
    for (const char* name : {"A", "B"}) {
        // The name is captured by value, since the loop variable has moved on when the callback
        // runs.
        PanelLoading::Instance()->Show(0.5f, [&calls, name] { calls += name; });
        PanelLoadingSmall::Instance()->Show(1, [&calls] { calls += "s"; });
        app.Wait(0.1f);
    }
    EXPECT_TRUE(app.Shows("Loading"));
    app.Wait(1.1f);
    // A's wait ends at 0.5 s and hides the cover, which drops B's wait, due at 0.6 s. The two
    // spinner waits, due at 1.0 s and 1.1 s, both still run before the check at 1.3 s.
    EXPECT_EQ(calls, "Ass");
    EXPECT_EQ(Labels(), Texts{});
}

TEST_F(MessagesTest, ARewardCellMakesTheViewOfEachTypeOnlyIfItMay) {
    UIItemView& cell = kit::RewardCell(*app.Manager().canvas, kit::Size(kit::rewardViewSize));
    const int boost = static_cast<int>(BoostItemType::Damage);
    for (ItemType type : engine::EnumValues<ItemType>()) {
        cell.SetData({type == ItemType::BoostItem ? boost : 0, 14000, type}, 0.6f, true);
        app.StepFrames();
        // After a step just one view is left, so the view of the previous type has gone.
        ASSERT_EQ(cell.object.Children().size(), 1u);
        // Called for its overflow check alone: a count of 14000 has to fit the view.
        Labels();
    }
    // With false as the last argument the cell gets no new view, so the BoostUI left by the loop
    // is still there.
    cell.SetData({0, 5, ItemType::Cash}, 1, false);
    EXPECT_TRUE(cell.object.GetInChildren<BoostUI>());
}

TEST_F(MessagesTest, ARewardRowUsesOnlyItsCellsAndGrantsNothing) {
    UIListItemView& row = kit::RewardRow(*app.Manager().canvas, kit::Fill(), 2, 1);
    EquipmentUserData& gauze = BaseRoamingData::Instance().GetEquipmentRoamingData().GetItem(EquipmentType::Gauze);
    const std::vector<BaseItem> items{{static_cast<int>(EquipmentType::Gauze), 1, ItemType::Equipment},
                                      {0, 20, ItemType::Cash},
                                      {0, 30, ItemType::Gem}};
    row.SetData(items, 1, true);
    // The row has two cells: the single equipment piece shows no number, the cash shows 20, and
    // the 30 gems find no cell.
    EXPECT_EQ(Labels(), Texts{"20"});

    gauze.exp = EquipmentUserData::CalculateExp(2);
    // A shorter list must also clear the second cell, or the 20 would still be listed.
    row.SetData(std::span(items).first(1), 1, true);
    EXPECT_EQ(Labels(), Texts{"3"}) << "the stored level 2, shown as one more";
    EXPECT_FALSE(gauze.isUnlocked);
}

}  // namespace
