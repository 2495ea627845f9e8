// The menus as a whole: every way in has a way out, whatever the player does.

#include "data/DataUtility.h"
#include "data/tables/RewardTables.h"
#include "engine/runtime/Random.h"
#include "support/MenuApp.h"

namespace {

// The button can still be found while another screen lies over it, so being present is not enough:
// it must also be uncovered.
bool IsOnMainMenu() {
    const std::optional<engine::ShownElement> battle = engine::FindElementByName("PanelMainMenu/Battle");
    return battle && !battle->covered;
}

TEST(Menus, EveryScreenClosesByItsButtonAndByTheBackKey) {
    MenuApp app;
    for (const std::string door : {"Store", "Story", "Rank", "Quests", "Leaderboard", "Mail", "Friends", "Settings"}) {
        SCOPED_TRACE(door);
        app.Press(door);
        EXPECT_FALSE(IsOnMainMenu());
        // Settings is the one screen here whose own button reads "Close"; the others use "Back".
        app.Press(door == "Settings" ? "Close" : "Back");
        // An assertion, because the next press needs the door to be within reach again.
        ASSERT_TRUE(IsOnMainMenu());
        app.Press(door);
        app.Back();
        ASSERT_TRUE(IsOnMainMenu());
    }
}

// A little of everything, so that purchases both succeed and run dry.
void Endow(BaseRoamingData& save) {
    for (const BoxStore& box : StoreTable::Get().boxStores) {
        std::vector<BaseItem> items = box.listRandomItems.GetListItem();
        // Leaves out the first three items of each box. The erase is made on a copy, and it needs
        // a list of at least three, since erasing past the end is undefined.
        items.erase(items.begin(), items.begin() + 3);
        DataUtility::AddData(items, "Test", false);
    }
    save.GetCurrencyRoamingData().SetGem(250);
    save.GetCurrencyRoamingData().SetTicket(2);
    save.GetRankProcessRoamingData().SetScore(260);
    save.GetStoryRoamingData().nodeUnlockeds = {0, 1};
}

// Compares places, not names, so a tap is also refused when some other element's centre lies over
// one of these buttons. A button that is not on screen rules out nothing.
bool StartsAMatch(engine::Vec2 point) {
    return std::ranges::any_of(std::array{"PanelMainMenu/Battle", "Play", "WatchAd"}, [point](const char* name) {
        const std::optional<engine::ShownElement> button = engine::FindElementByName(name);
        return button && button->rect.Contains(point);
    });
}

// Mostly quicker than the animations, so that taps land on screens that are coming and going.
void ActAtRandom(MenuApp& app, engine::Random& dice) {
    std::vector<engine::ShownElement> buttons = engine::ListLabelsAndButtons();
    std::erase_if(buttons, [](const engine::ShownElement& element) { return !element.isButton || element.covered; });
    if (buttons.empty() || dice.Range(0, 10) == 0) {
        // One turn in ten, and each turn that finds no free button, presses the back key instead.
        StrikeKey(app, engine::Key::Escape);
    } else {
        // The upper bound of a whole-number range is exclusive, so the index stays within the
        // list.
        const engine::Vec2 point = buttons[dice.Range(0, static_cast<int>(buttons.size()))].rect.Center();
        if (!StartsAMatch(point)) Tap(app, point);
    }
    // One wait in twenty lasts 4.2 seconds; the rest stay within 0.4, less than the 0.6 that
    // MenuApp allows for an animation.
    app.Wait(dice.Range(0, 20) == 0 ? 4.2f : dice.Range(0.0f, 0.4f));
}

// The smallest of the three balances and all stacks of experience items. Below zero means that
// something was spent which the player did not have.
int LowestStock() {
    const CurrencyRoamingData& wallet = MenuApp::Wallet();
    int lowest = std::min({wallet.Gem(), wallet.Cash(), wallet.Ticket()});
    for (const BaseItem& stack : MenuApp::Save().GetUnitRoamingData().itemsExp) lowest = std::min(lowest, stack.quantity);
    for (const BaseItem& stack : MenuApp::Save().GetEquipmentRoamingData().itemExps) lowest = std::min(lowest, stack.quantity);
    return lowest;
}

class RandomTaps : public testing::TestWithParam<int> {};

// The seed drives both the game and the taps, so a failing run can be repeated. Each seed makes 20
// rounds of 50 actions, 1000 in all.
TEST_P(RandomTaps, BreakNothingAndLeaveAWayBack) {
    constexpr int rounds = 20;
    constexpr int actionsPerRound = 50;
    constexpr int mostScreens = 30;
    MenuApp app(Endow, GetParam());
    engine::Random dice(GetParam());
    for (int round = 0; round < rounds; ++round) {
        for (int action = 0; action < actionsPerRound; ++action) {
            ActAtRandom(app, dice);
            ASSERT_GE(LowestStock(), 0) << "round " << round;
        }
        // Lets a screen that is still moving come to rest before the way back is counted.
        app.Wait(1);
        for (int screen = 0; screen < mostScreens && !IsOnMainMenu(); ++screen) app.Back();
        ASSERT_TRUE(IsOnMainMenu()) << "round " << round;
    }
    // The count is ignored, since it depends on the seed.
    app.TakeErrors("Show message fail");  // a purchase that was cancelled
}

// The end is exclusive: seeds 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomTaps, testing::Range(1, 7));

}  // namespace
