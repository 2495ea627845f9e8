/*
 * Plays the hero's upgrade and talent screens through the menu and checks previews, prices,
 * refusals and what ends up in the save. Each test describes a player by experience, cash and
 * drinks, presses buttons, and compares the screen with the stored result. The expected numbers
 * follow from the drinks: the weakest gives 50 experience for 15 cash, the next 75 for 20, the
 * third 100 for 25.
 */
#include "engine/audio/AudioSource.h"
#include "screens/loadout/PanelInfoCharacter.h"
#include "screens/talents/TalentManager.h"
#include "screens/upgrade/ExpUI.h"
#include "screens/upgrade/PanelTalentRight.h"
#include "support/MenuApp.h"

namespace {

using Counts = std::vector<int>;

// The drinks are counted by kind, weakest first.
MenuApp::Progress Player(const std::function<int()>& exp, int cash, const Counts& drinks) {
    // The experience comes as a function and is asked for only when the save is filled in, not
    // while the test puts its arguments together.
    return [=](BaseRoamingData& save) {
        save.GetUnitRoamingData().GetUnit(UnitType::Samnite).exp = exp();
        save.GetCurrencyRoamingData().SetCash(cash);
        for (int kind = 0; kind < std::ssize(drinks); ++kind) {
            // A count of zero creates no stack, so {2, 0, 3} appears as two items and the third
            // kind is Item1.
            if (drinks[kind] > 0) save.GetUnitRoamingData().AddHeroExp(static_cast<HeroExpType>(kind), drinks[kind]);
        }
    };
}

auto AtLevel(int level) {
    return [level] { return UnitUserData::CalculateExp(level); };
}

// Lists only the stacks that are stored. A kind that is used up drops out and the later ones move
// up, so {2} may stand for the third kind.
Counts SavedDrinks() {
    const auto saved = MenuApp::OnDisk();
    Counts counts;
    for (const BaseItem& stack : saved->GetUnitRoamingData().itemsExp) counts.push_back(stack.quantity);
    return counts;
}

int SavedExp() { return MenuApp::OnDisk()->GetUnitRoamingData().GetUnit(UnitType::Samnite).exp; }

bool Sounds(std::string_view clip) {
    return std::ranges::any_of(engine::PlayingAudioSources(), [clip](const engine::AudioSource* source) {
        // Matches the start of the clip name, and checks first that the source has a clip at all.
        return source->PlayingClip() && source->PlayingClip()->name.starts_with(clip);
    });
}

TEST(HeroLevelUp, PicksArePreviewedAndPaidForInOneWrite) {
    MenuApp app(Player(AtLevel(0), 100, {2, 0, 3}));
    // Only two weak drinks exist, so the third tap adds nothing. Item1 goes up to two and back to
    // one, which makes 2 * 50 + 100 = 200 experience for 2 * 15 + 25 = 55 cash.
    app.PressEach({"LevelUp", "Item0", "Item0", "Item0", "Item1", "Item1", "Item1/Unpick"});
    const auto& panel = app.Shown<PanelTalentRight>();
    const auto& stats = app.Shown<PanelInfoCharacter>();
    EXPECT_EQ(panel.textCoinUpgrade->text, "55");
    EXPECT_EQ(panel.textExpCurrent->text + panel.textExpNeed->text, "200/50");
    EXPECT_EQ(stats.textLevelFake->text, "+2");
    // A stat that the new level does not change has an empty preview.
    EXPECT_EQ(stats.textSpeedFake->text, "");
    EXPECT_EQ(panel.expUI->imageStatBarLevelFake->fillAmount, 1);

    const int writes = app.Writes();
    app.Press("Upgrade");
    EXPECT_EQ(app.Writes(), writes + 1);
    EXPECT_EQ(SavedExp(), 200);
    EXPECT_EQ(SavedDrinks(), Counts{2});
    EXPECT_EQ(app.OnDisk()->GetCurrencyRoamingData().Cash(), 45);
    // After the upgrade the preview is blank, so the two labels together read just "3".
    EXPECT_EQ(stats.textLevel->text + stats.textLevelFake->text, "3");
    EXPECT_NEAR(panel.expUI->imageStatBarLevel->fillAmount, 1 / 3.0f, 0.001f);
    EXPECT_EQ(panel.expUI->imageStatBarLevelFake->fillAmount, 0);
}

TEST(HeroLevelUp, UpgradeMaxUsesWhatTheTopLevelNeeds) {
    struct Case {
        int need;
        Counts drinks;
        int price, gain;
        Counts left;
    };
    // The first row takes six weak drinks. The second takes two weak and three of the next, 325 in
    // all, of which only the missing 300 are gained. The third uses up everything for 175. The
    // last hero is already 40 past the top and pays nothing.
    const Case cases[] = {
        {300, {6, 5}, 90, 300, {5}}, {300, {2, 10}, 90, 300, {7}}, {1000, {2, 1}, 50, 175, {}}, {-40, {2}, 0, 0, {2}}};
    for (const Case& test : cases) {
        MenuApp app(Player([&] { return UnitUserData::GetMaxExp() - test.need; }, 500, test.drinks));
        app.Press("LevelUp");
        const int before = SavedExp();
        // A pick made by hand beforehand must not change what UpgradeMax uses or charges.
        if (test.need > 0) app.Press("Item0");
        // Tapped without the pause that a press includes, so that the sound is checked while it
        // can still be playing.
        Tap(app, "UpgradeMax");
        EXPECT_EQ(Sounds("upgrade"), test.gain > 0) << "no fanfare for an upgrade that brings nothing";
        app.Wait(1);
        EXPECT_EQ(app.Wallet().Cash(), 500 - test.price);
        EXPECT_EQ(SavedExp(), before + test.gain);
        EXPECT_EQ(SavedDrinks(), test.left);
        EXPECT_EQ(app.Shown<PanelTalentRight>().TotalClick(true), 0);
    }
}

TEST(HeroLevelUp, RefusalsSayWhyAndTakeNothing) {
    struct Case {
        int level, cash;
        Counts drinks;
        const char* button;
        const char* message;
    };
    // Owning no drinks and having picked none get different messages. The cash of 14 is one short
    // of the 15 that a single weak drink costs.
    const Case cases[] = {{0, 99, {}, "Upgrade", "NOT ENOUGH ITEM UPGRADE"},
                          {0, 99, {1}, "Upgrade", "NOT SELECT ITEM UPGRADE"},
                          {0, 14, {1}, "UpgradeMax", "NOT ENOUGH CASH!"},
                          {14, 99, {1}, "Item0", "ITEM CAN'T UPGRADE"}};
    for (const Case& test : cases) {
        MenuApp app(Player(AtLevel(test.level), test.cash, test.drinks));
        app.PressEach({"LevelUp", test.button});
        EXPECT_TRUE(app.Shows(test.message)) << test.message;
        EXPECT_EQ(app.Wallet().Cash(), test.cash);
    }
}

TEST(HeroLevelUp, ALockedHeroLeadsToTheStore) {
    MenuApp app(Player(AtLevel(0), 99, {1}));
    // The setup unlocks only the Samnite, so this hero is locked and the pick is refused although
    // a drink is there.
    app.PressEach({"Heroes", "HeroChaser", "Skill", "Item0"});
    EXPECT_TRUE(app.Shows("HERO IS LOCK"));
    app.Press("GACHA");
    EXPECT_TRUE(app.IsOpen(PanelType::PANEL_STORE));
}

TEST(Talents, OneOfEachOpenPairCanBeLearned) {
    MenuApp app(Player(AtLevel(6), 0, {}));
    app.Press("LevelUp");
    // Level 6 counted from zero is the seventh: the bar to 5 is full, the next stands at 2 of 5,
    // or 0.4, and the last is empty.
    const auto& tree = app.Shown<TalentManager>();
    EXPECT_EQ(tree.imageTalentBar05->fillAmount, 1);
    EXPECT_FLOAT_EQ(tree.imageTalentBar510->fillAmount, 0.4f);
    EXPECT_EQ(tree.imageTalentBar1015->fillAmount, 0);

    // This talent's pair is not open yet at this level, so no Learn button appears.
    app.Press("Talent2");
    EXPECT_FALSE(app.Has("Learn"));
    const int writes = app.Writes();
    // Learning one talent of a pair closes the other, so Talent0 offers no button afterwards.
    // Looking at it writes nothing, which leaves a single write.
    app.PressEach({"Talent1", "Learn", "Talent0"});
    EXPECT_FALSE(app.Has("Learn"));
    EXPECT_EQ(app.Writes(), writes + 1);
    // Copied by value, because the loaded save is a temporary that is gone after this statement.
    UnitUserData saved = app.OnDisk()->GetUnitRoamingData().GetUnit(UnitType::Samnite);
    EXPECT_TRUE(saved.IsTalentUnlocked(1));
    EXPECT_FALSE(saved.IsTalentUnlocked(0));
}

}  // namespace
