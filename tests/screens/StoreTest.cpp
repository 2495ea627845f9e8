/*
 * Buys gems, cash and boxes in the store and checks the balance, the save on disk and the number
 * of writes. The Store fixture is itself a MenuApp that opens the store in its constructor, after
 * subscribing to the two box events, so a test begins on that page with an empty record of events.
 * Tests for boxes then call OpenBoxTab to set the balance and AwaitReward to sit out the opening.
 * Counting happens at the tap and payment at the end of the opening, so the two are checked
 * separately.
 */
#include <set>

#include "core/EventDispatcher.h"
#include "core/Search.h"
#include "data/DataUtility.h"
#include "data/tables/RewardTables.h"
#include "screens/showcase/HeroManager.h"
#include "screens/store/PanelStoreRightHero.h"
#include "support/MenuApp.h"

namespace {

class Store : public testing::Test, public MenuApp {
protected:
    Store() {
        for (const EventID opened : {EventID::OpenMachineCharacter, EventID::OpenMachineEquipment}) {
            // The event is captured by value, so that each listener records its own kind after the
            // loop has ended.
            EventDispatcher::Instance()->RegisterListener(opened, {this, [this, opened] { events.push_back(opened); }});
        }
        Press("Store");
    }

    // Sets the balance first, so the tab already opens with the right ticket count.
    void OpenBoxTab(int gems, int tickets) {
        Wallet().SetGem(gems);
        Wallet().SetTicket(tickets);
        Press("TabBoxes");
    }
    void AwaitReward() {
        // Gives up after the length of the spin. A failed ASSERT leaves only this helper, and the
        // calling test runs on.
        ASSERT_TRUE(WaitUntil([] { return Shows("REWARD"); }, PanelStoreRightHero::spinSeconds));
    }

    std::vector<EventID> events;
};

TEST_F(Store, HidesTheShowcaseAndKeepsItsTabUntilTheCurrencyBarAsksForThePacks) {
    const engine::Object& backdrop = *HeroManager::Instance()->goMenuBackground;
    EXPECT_FALSE(backdrop.IsActive());
    Press("TabBoxes");
    Press("Back");
    EXPECT_TRUE(backdrop.IsActive());

    Press("Store");
    // Closing the store does not reset it: the box tab is still the one in front.
    EXPECT_TRUE(Has("HeroBox"));
    Back();
    // This way in overrides the remembered tab, since the player is asking for currency.
    Press("Currencies/Cash");
    EXPECT_TRUE(Has("CashPacks/Buy"));
    EXPECT_FALSE(Has("HeroBox"));
}

TEST_F(Store, SellsGemsThroughThePurchaseService) {
    Press("$4.99");
    // Choosing a pack only asks; nothing may be credited before the purchase is confirmed.
    EXPECT_EQ(Wallet().Gem(), 0);
    Press("Confirm");
    EXPECT_EQ(OnDisk()->GetCurrencyRoamingData().Gem(), 550);
    EXPECT_EQ(engine::FindElementByName("Currencies/Gems")->text, "550");
}

TEST_F(Store, SellsCashInOneWriteAndOnlyForTheFullPrice) {
    // One gem less than the price of 100. The second attempt has exactly the price and must go
    // through, leaving 0.
    Wallet().SetGem(99);
    Press("CashPacks/Pack2/Buy");
    EXPECT_TRUE(Shows("NOT ENOUGH GEMS!"));
    Press("No");
    EXPECT_EQ(Wallet().Cash(), 0);

    Wallet().SetGem(100);
    const int writes = Writes();
    Press("CashPacks/Pack2/Buy");
    // Price and goods share a write, so the disk never holds the one without the other.
    EXPECT_EQ(Writes(), writes + 1);
    EXPECT_EQ(OnDisk()->GetCurrencyRoamingData().Gem(), 0);
    EXPECT_EQ(OnDisk()->GetCurrencyRoamingData().Cash(), 1200);
    EXPECT_TRUE(Shows("+ 1200"));
}

TEST_F(Store, RefusesABoxThatCannotBePaidAndPointsToTheGems) {
    // One gem short for the one box and one ticket short for the other, so both kinds of refusal
    // come up.
    OpenBoxTab(99, 0);
    EXPECT_TRUE(Shows("0/1"));
    Press("HeroBox/Ticket");
    EXPECT_TRUE(Shows("NOT ENOUGH TICKET"));
    Press("OK, I'M FINE");
    Press("EquipmentBox/Gems");
    EXPECT_TRUE(Shows("NOT ENOUGH GEM!"));
    // From the refusal the player is led to the gem packs, without being charged for the box.
    Press("BUY");
    EXPECT_TRUE(Has("GemPacks/Buy"));
    EXPECT_EQ(Wallet().Gem(), 99);
}

TEST_F(Store, OpensOneBoxAtATimeCountsItAtTheTapAndChargesAtTheEndInOneWrite) {
    // Enough for both boxes, so it is not a lack of money that stops the second one.
    OpenBoxTab(200, 1);
    const int writes = Writes();
    // Two fingers land before the opening covers the buttons.
    const engine::Vec2 first = CenterOf(*this, "EquipmentBox/Gems");
    const engine::Vec2 second = CenterOf(*this, "HeroBox/Ticket");
    FingerDown(*this, first, 0);
    FingerDown(*this, second, 1);
    FingerUp(*this, first, 0);
    FingerUp(*this, second, 1);
    EXPECT_EQ(events, std::vector{EventID::OpenMachineEquipment});
    // Still within the opening, so the price has not been taken. One more second brings the
    // reward, the charge of 100 gems and the single write.
    Wait(3.8f);
    EXPECT_EQ(Wallet().Gem(), 200);

    Wait(1);
    EXPECT_TRUE(Shows("REWARD"));
    EXPECT_EQ(Writes(), writes + 1);
    EXPECT_EQ(OnDisk()->GetCurrencyRoamingData().Gem(), 100);
    // The second finger neither spent the ticket nor added an event.
    EXPECT_EQ(Wallet().Ticket(), 1);
    EXPECT_EQ(events, std::vector{EventID::OpenMachineEquipment});
}

TEST_F(Store, AnAbandonedOpeningCostsNothingThoughItWasCounted) {
    OpenBoxTab(0, 1);
    Press("HeroBox/Ticket");
    // Leaving the tab abandons the opening before it has charged anything.
    Press("TabPacks");
    Press("TabBoxes");
    // Longer than a whole opening takes, so a charge that was still pending would have shown by
    // now.
    Wait(5);
    EXPECT_FALSE(Has("Opening"));
    EXPECT_EQ(Wallet().Ticket(), 1);
    EXPECT_EQ(events, std::vector{EventID::OpenMachineCharacter});

    // The ticket is still there to pay for a new opening, which is counted a second time and this
    // time charged.
    Press("HeroBox/Ticket");
    AwaitReward();
    EXPECT_TRUE(Shows("0/1"));
    EXPECT_EQ(events, (std::vector{EventID::OpenMachineCharacter, EventID::OpenMachineCharacter}));
}

TEST_F(Store, GivesTenOfTheBestItemsForAPrizeThatIsOwned) {
    constexpr int openings = 12;
    // Opens one box several times and collects the different amounts by which one stack grew. The
    // stacks are passed by reference so that each look sees the live save.
    const auto openMany = [&](const char* button, const auto& stacks, auto kind, auto best) {
        const auto stock = [&] {
            const BaseItem* stack = FindBy(stacks, kind, best);
            // A stack that does not exist yet counts as 0, so the first gain comes out right as
            // well.
            return stack ? stack->quantity : 0;
        };
        std::set<int> gains;
        for (int i = 0; i < openings; ++i) {
            const int before = stock();
            Press(button);
            AwaitReward();
            Back();
            gains.insert(stock() - before);
        }
        return gains;
    };
    // Prizes are drawn at random, so each box is opened 12 times and one gain of ten is enough. At
    // a ticket per opening that takes 24.
    OpenBoxTab(0, 2 * openings);
    for (const BoxStore& box : PanelStoreRightHero::BoxStores()) {
        // Hands out all prizes of both boxes beforehand, so those that can be owned only once are
        // duplicates when drawn.
        for (const BaseItem& item : box.listRandomItems.GetListItem()) DataUtility::AddData(item, "Test", false);
    }
    // No entry of either box holds ten of these.
    EXPECT_TRUE(openMany("HeroBox/Ticket", Save().GetUnitRoamingData().itemsExp, &HeroExpUserData::heroExpType,
                         HeroExpType::EnergyDrink100)
                    .contains(10));
    EXPECT_TRUE(openMany("EquipmentBox/Ticket", Save().GetEquipmentRoamingData().itemExps,
                         &EquipmentExpUserData::quipmentExpType, EquipmentExpType::DuctTape75)
                    .contains(10));
}

TEST_F(Store, ListsTheDropRatesByKindOfItem) {
    Press("TabBoxes");
    Press("EquipmentBox/Help");
    std::vector<std::string> lines;
    for (const engine::Text* text : scene.FindComponent<PanelStoreRightHelp>()->texts) lines.push_back(text->text);
    // Names and rates take turns, and the rates add up: 12 + 60 + 28 = 100.
    EXPECT_EQ(lines, (std::vector<std::string>{"Cash", "12%", "Equipment", "60%", "Upgrade equipment", "28%"}));
    Press("Rates/Close");
    EXPECT_FALSE(Shows("60%"));
}

TEST_F(Store, TheBackKeyClosesTheDropRatesBeforeTheStore) {
    Press("TabBoxes");
    Press("HeroBox/Help");
    ASSERT_TRUE(Has("HeroBox/Rates"));
    // The rates lie over the store, so the first press may close only them and the second closes
    // the store.
    Back();
    EXPECT_FALSE(Has("HeroBox/Rates"));
    EXPECT_TRUE(IsOpen(PanelType::PANEL_STORE));
    Back();
    EXPECT_FALSE(IsOpen(PanelType::PANEL_STORE));
}

}  // namespace
