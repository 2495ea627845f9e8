/*
 * Plays the menus at random for 1500 actions per seed, looking for logged errors, negative
 * balances and screens that cannot be left. A Monkey owns the dice and the running app: Act does
 * one thing and collects the errors, and FindsTheWayHome checks that the back key alone leads out.
 * When the scene stops being the menu, the app is replaced by a new one on the same files, so
 * progress carries over. Choices and app seeds come from the one seeded generator, so the order of
 * the draws is part of what makes a run repeatable.
 */
#include <random>

#include "screens/showcase/HeroManager.h"
#include "support/MenuApp.h"
#include "ui/panels/BasePanel.h"
#include "units/IUnit.h"

namespace {

constexpr int actionsPerRun = 1500;
// Gives 1500 / 75 = 20 trips home in a run, with enough actions between them to get deep into the
// screens.
constexpr int actionsBetweenTripsHome = 75;
constexpr char cancelledPurchase[] = "Show message fail";  // the one error line that a player may cause

// Gives the player something to spend on most pages. The loops cast plain numbers to the enums, so
// they rely on values that run from 0 without gaps; a kind added later is not stocked until the
// limits are raised.
void MakeRich(BaseRoamingData& save) {
    save.GetCurrencyRoamingData().SetGem(900);
    save.GetCurrencyRoamingData().SetCash(2500);
    save.GetCurrencyRoamingData().SetTicket(3);
    save.GetRankProcessRoamingData().SetScore(400);
    save.GetStoryRoamingData().nodeUnlockeds = {0, 1};
    save.GetUnitRoamingData().UnlockUnit(UnitType::Chaser);
    for (int kind = 0; kind < 3; ++kind) {
        save.GetUnitRoamingData().AddHeroExp(static_cast<HeroExpType>(kind), 12);
        save.GetEquipmentRoamingData().AddEquipmentExp(static_cast<EquipmentExpType>(kind), 8);
    }
    for (int piece = 0; piece < 7; ++piece) save.GetEquipmentRoamingData().Unlock(static_cast<EquipmentType>(piece));
}

// A player who taps, drags, types and goes back at random, mostly too fast for any animation to end.
class Monkey {
public:
    // Empty files lead to the first-run screen, while MakeRich starts from a furnished save.
    Monkey(unsigned seed, bool isNewPlayer) : dice(seed) {
        app = isNewPlayer ? std::make_unique<MenuApp>(std::make_shared<engine::MemoryFiles>(), seed)
                          : std::make_unique<MenuApp>(MakeRich, seed);
    }

    void Act() {
        // Out of 100: 72 taps on a button, 8 on any point, 4 drags, 4 double taps, 3 times typing,
        // and 9 times the back key for 91 to 99.
        const int choice = Below(100);
        if (choice < 72) {
            Tap(*app, AnyButton());
        } else if (choice < 80) {
            Tap(*app, AnyPoint());
        } else if (choice < 84) {
            // Drawn in a statement of its own, since the order in which arguments are evaluated is
            // not fixed and would change the run from compiler to compiler.
            const engine::Vec2 from = AnyPoint();
            Drag(*app, from, AnyPoint(), 0.1f);
        } else if (choice < 88) {
            TapTwoAtOnce();
        } else if (choice < 91) {
            TypeText(*app, "Spart");
        } else {
            StrikeKey(*app, engine::Key::Escape);
        }
        // One time in three the menus get 30 frames; otherwise the next action follows after 0 to
        // 7, often in the middle of an animation.
        app->StepFrames(Below(3) == 0 ? 30 : Below(8));
        // Has to come before Restart, which destroys the app.
        app->TakeErrors(cancelledPurchase);
        if (app->scene.Name() != NameConstants::Menu) Restart();
    }

    // By the back key alone. A player without a hero ends on the first-run screen instead.
    bool FindsTheWayHome() {
        constexpr int mostPresses = 40;
        app->Wait(2);
        // A match that was about to load may have replaced the menu during the wait.
        if (app->scene.Name() != NameConstants::Menu) Restart();
        const bool hasHero = app->Heroes().indexUnitSelectBattle != UnitType::None;
        for (int i = 0; i < mostPresses; ++i) {
            // An uncovered Battle button means that nothing lies over the main menu, so going back
            // can stop here.
            const auto battle = engine::FindElementByName("PanelMainMenu/Battle");
            if (battle && !battle->covered) return IsMainMenuWhole();
            app->Back();
            app->TakeErrors(cancelledPurchase);
        }
        // Reached only after all 40 presses. Without a hero that is the expected end, provided
        // that the chooser is open with no message left over it.
        return !hasHero && app->IsOpen(PanelType::PANEL_CHOOSE_CHARACTER) && !app->IsOpen(PanelType::POPUP_MESSAGE);
    }

private:
    // With nothing else left open, and the hero chosen for battle on show.
    bool IsMainMenuWhole() const {
        const IUnit& hero = *HeroManager::Instance()->currentHero;
        // The one panel is the main menu itself; a second would be a screen that was left open
        // beneath or beside it.
        return app->scene.FindComponents<BasePanel>().size() == 1 && hero.object.IsActive() &&
               hero.unitType == app->Heroes().indexUnitSelectBattle;
    }

    // Gives 0 to limit - 1. The limit must not be 0, which is why AnyButton tests for an empty
    // list first.
    int Below(std::size_t limit) { return static_cast<int>(dice() % limit); }
    engine::Vec2 AnyPoint() { return {Below(1280), Below(720)}; }

    engine::Vec2 AnyButton() {
        std::vector<engine::ShownElement> buttons = engine::ListLabelsAndButtons();
        std::erase_if(buttons, [](const engine::ShownElement& each) { return !each.isButton || each.covered; });
        return buttons.empty() ? AnyPoint() : buttons[Below(buttons.size())].rect.Center();
    }

    void TapTwoAtOnce() {
        // Both targets are chosen before a finger goes down, so the first touch cannot influence
        // the second choice. Braces also fix the order of the two draws.
        const std::array points{AnyButton(), AnyButton()};
        for (const int finger : {0, 1}) FingerDown(*app, points[finger], finger);
        // No frame is stepped between the two lifts, so the menus meet both in the same step.
        for (const int finger : {0, 1}) app->input.LiftFinger(finger, points[finger]);
        app->StepFrames();
    }

    // A match is not the menus' business: the game is quit and started again.
    void Restart() {
        // Keeps the files alive while the app that held them is destroyed. The old app goes before
        // the new one is built, as assigning alone would have both alive for a moment.
        const std::shared_ptr<engine::MemoryFiles> files = app->memory;
        app.reset();
        app = std::make_unique<MenuApp>(files, dice());
    }

    std::mt19937 dice;
    std::unique_ptr<MenuApp> app;
};

// The lowest of the three currencies and all experience stacks, so one comparison with 0 finds a
// debt in any of them. Empty stack lists simply leave the currencies to decide.
int SmallestBalanceOrStock() {
    const CurrencyRoamingData& wallet = MenuApp::Wallet();
    int smallest = std::min({wallet.Gem(), wallet.Cash(), wallet.Ticket()});
    for (const BaseItem& stack : MenuApp::Heroes().itemsExp) smallest = std::min(smallest, stack.quantity);
    for (const BaseItem& stack : MenuApp::Equipment().itemExps) smallest = std::min(smallest, stack.quantity);
    return smallest;
}

class RandomTaps : public testing::TestWithParam<unsigned> {};

TEST_P(RandomTaps, LogNoErrorMakeNoDebtAndLeaveAWayHome) {
    // Of the seeds 1 to 6, 3 and 6 play as new players and the other four with the rich save.
    Monkey monkey(GetParam(), GetParam() % 3 == 0);
    for (int action = 1; action <= actionsPerRun; ++action) {
        monkey.Act();
        ASSERT_GE(SmallestBalanceOrStock(), 0) << "after action " << action;
        if (action % actionsBetweenTripsHome != 0) continue;
        ASSERT_TRUE(monkey.FindsTheWayHome()) << "after action " << action;
    }
}

// The end of the range is not included, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomTaps, testing::Range(1u, 7u));

}  // namespace
