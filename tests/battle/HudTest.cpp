/*
 * Plays whole matches through the screen and checks the buttons, the labels, the result popups and
 * what reaches the save file. The fixture sets up a quiet match, and its helpers bring a bot near,
 * grant levels, drop items and press buttons, each waiting long enough for the game to respond.
 * Tests then read the units and the scene directly, or the saved data through MenuApp::OnDisk. Two
 * derived fixtures run the same helpers in a story stage and with the archer.
 */
#include "battle/BattleManager.h"
#include "battle/hud/LevelUI.h"
#include "battle/hud/PasssiveSkillUIManager.h"
#include "battle/map/MapController.h"
#include "battle/map/WaterController.h"
#include "battle/popups/ResultPopups.h"
#include "combat/aiming/SkillDirection.h"
#include "combat/aiming/SkillManager.h"
#include "combat/boosts/EnvironmentSkillManager.h"
#include "combat/growth/ExpBullet.h"
#include "combat/growth/UnitLevel.h"
#include "combat/skills/ISkillActive.h"
#include "data/tables/RewardTables.h"
#include "engine/graphics/GroundIndicator.h"
#include "support/MenuApp.h"
#include "support/TestMatch.h"

using engine::Key;
using engine::Vec2;
using engine::Vec3;

namespace {

// A match whose bots stand still, with the hero on the open floor in the middle and no orbs lying about.
class Hud : public testing::Test {
protected:
    explicit Hud(MatchSetup setup = {}) : match(std::move(setup)) {
        for (ExpBullet* orb : App().scene.FindComponents<ExpBullet>()) orb->Dispose();
        Hero().Teleport({});
        match.Wait(0.6f);
    }

    TestApp& App() { return match[0]; }
    DynamicUnit& Hero() { return match.Hero(); }
    DynamicUnit& BringBot(Vec3 position) {
        DynamicUnit& bot = match.Unit(match.Bots().front());
        bot.Teleport(position);
        match.Wait(0.1f);
        return bot;
    }
    void GainLevels(int count) {
        for (int i = 0; i < count; ++i) {
            // Each pass gives what the present level asks for, so the index is read anew every
            // time.
            Hero().AddExp(Hero().unitLevel->levelExp[Hero().unitLevel->currentLevel]);
            match.Wait(1.2f);
        }
    }
    void PickUp(BoostItemType type) {
        // Both points are the hero's own, so he picks the item up without walking. The ids count
        // up from 5001, which keeps them distinct within a test.
        EnvironmentSkillManager::Instance()->SpawnItem(type, Hero().Position(), Hero().Position(), ++itemId);
        match.Wait(3);
    }
    void Press(const char* name, float seconds = 0.6f) {
        Tap(App(), name);
        match.Wait(seconds);
    }
    // A cast is known by its running cooldown, so this must be asked before the cooldown is over.
    bool HasCast(int slot) { return Hero().GetSkillActive(slot)->TimeCooldownRemain() > 0; }
    void KillBots(std::size_t count) {
        // The list holds the bots still alive, so its front is a new one each time. Naming the
        // hero as the killer is what earns him the rewards per kill.
        for (std::size_t i = 0; i < count; ++i) match.Kill(match.Bots().front(), match.HeroId());
    }
    int Writes() { return App().memory->replaceCount[BaseRoamingData::FileName]; }
    // Within the second before the result shows.
    void LeaveAtOnce() {
        // Long enough for the death to be handled, but too short for the popup.
        match.Wait(0.2f);
        App().scene.Load(NameConstants::Menu);
        match.Wait(0.5f);
        ASSERT_EQ(App().scene.Name(), NameConstants::Menu);
    }

    TestMatch match;
    int itemId = 5000;
};

// The stick has finger 1 to itself, since Press taps with the default one. Passing x = 3, beyond
// the bot at 2.5, shows that the attack did not stop the walk.
TEST_F(Hud, OneThumbWalksWhileTheOtherAttacks) {
    const DynamicUnit& bot = BringBot({2.5f, 0, 1.3f});
    FingerDown(App(), {200, 200}, 1);
    FingerMove(App(), {300, 200}, 1);
    match.Wait(0.3f);
    Press("Attack", 1.5f);
    // In these tests CanHealing is the sign that a bot has been hurt.
    EXPECT_TRUE(bot.CanHealing());
    EXPECT_GT(Hero().Position().x, 3);
    FingerUp(App(), {300, 200}, 1);
    match.Wait(0.3f);
    EXPECT_FALSE(Hero().IsMoving());
}

TEST_F(Hud, TheKeysWalkAttackAndCast) {
    GainLevels(1);
    StrikeKey(App(), Key::W, 0.5f);
    EXPECT_GT(Hero().Position().z, 1.5f);
    const DynamicUnit& bot = BringBot(Hero().Position() + Vec3{-1.5f, 0, 0});
    StrikeKey(App(), Key::Space);
    match.Wait(1.2f);
    EXPECT_TRUE(bot.CanHealing());
    // One level earns only the first skill. The second key is struck first, so that a cast already
    // under way cannot be the reason why it does nothing.
    StrikeKey(App(), Key::Digit2);
    StrikeKey(App(), Key::Digit1);
    EXPECT_TRUE(HasCast(0));
    EXPECT_FALSE(HasCast(1));
}

TEST_F(Hud, ATapCastsAtTheNearestEnemyOnceTheSkillIsEarned) {
    const DynamicUnit& bot = BringBot({-4, 0, 0});
    Press("Skill1");
    // At the first level the skill is not yet earned, so the same tap that works below must leave
    // no cooldown.
    EXPECT_FALSE(HasCast(0));
    GainLevels(1);
    Press("Skill1", 2);
    EXPECT_TRUE(bot.CanHealing());
}

TEST_F(Hud, ADragAimsAndTheCrossCancels) {
    GainLevels(1);
    BringBot({4, 0, 0});
    const Vec2 button = CenterOf(App(), "Skill1");
    FingerDown(App(), button);
    FingerMove(App(), button + Vec2{-150, 0});
    EXPECT_TRUE(App().scene.FindComponent<engine::GroundIndicator>());
    const Vec2 cross = CenterOf(App(), "Cancel");
    // Letting go over the cross drops the aim, so neither a cooldown nor an indicator may remain.
    FingerMove(App(), cross);
    FingerUp(App(), cross);
    match.Wait(0.2f);
    EXPECT_FALSE(HasCast(0));
    EXPECT_FALSE(App().scene.FindComponent<engine::GroundIndicator>());

    // The bot stands at x = 4 and the drag points the other way. The skill carries the hero along,
    // so ending beyond -4 proves that the drag and not the nearest enemy chose the direction.
    Drag(App(), button, button + Vec2{-200, 0});
    match.Wait(1.5f);
    EXPECT_LT(Hero().Position().x, -4);
}

TEST_F(Hud, EveryButtonShowsItsAimWhileHeldAndAnyReleaseHidesIt) {
    GainLevels(3);
    const auto isShown = [&] { return App().scene.FindComponent<engine::GroundIndicator>() != nullptr; };
    const auto aimType = static_cast<std::size_t>(Hero().GetSkillActive(0)->skillAimData.skillAimType);
    const engine::GroundIndicator& indicator = *SkillDirection::Instance()->spellIndicators.at(aimType);
    const auto offFacing = [&] { return engine::Angle(indicator.transform.Forward(), Hero().Direction()); };
    // Turns the hero a quarter away from the indicator, which gives it an angle to make up. Just
    // after the press more than 20 degrees must be left, and half a second later less than 2.
    Hero().SetLookDirection(engine::Euler(0, 90, 0) * indicator.transform.Forward());
    const Vec2 first = CenterOf(App(), "Skill1");
    const Vec2 second = CenterOf(App(), "Skill2");

    FingerDown(App(), first);
    EXPECT_TRUE(isShown());
    EXPECT_GT(offFacing(), 20) << "it should turn to the hero's facing, not jump there";
    match.Wait(0.5f);
    EXPECT_LT(offFacing(), 2);

    // A second finger holds the other button while the first lets go. One release hides the
    // indicator for both.
    FingerDown(App(), second, 1);
    FingerUp(App(), first);
    EXPECT_FALSE(isShown()) << "the other button is still held";
    FingerUp(App(), second, 1);
    match.Wait(2);

    PickUp(BoostItemType::RestoreHealth);
    FingerDown(App(), CenterOf(App(), "Potion"));
    ASSERT_TRUE(isShown());
    EXPECT_EQ(App().scene.FindComponent<engine::GroundIndicator>()->Range(), 0) << "it is drunk where he stands";
    FingerUp(App(), CenterOf(App(), "Potion"));
    EXPECT_FALSE(isShown());
}

TEST_F(Hud, ShowsLevelsPassivesAndBoosts) {
    GainLevels(9);
    // The hero begins at level 1, so nine more make ten.
    EXPECT_EQ(LevelUI::Instance()->textLevel->text, "LEVEL 10");
    EXPECT_TRUE(PasssiveSkillUIManager::Instance()->passiveSkills.front()->object.IsActive());
    EXPECT_TRUE(MenuApp::Shows(" %"));
    PickUp(BoostItemType::Speed);
    const engine::Object& timer = *App().scene.Find("Boosts")->FindChild("Speed");
    EXPECT_TRUE(timer.IsActive());
    // Outlasts the boost: the timer was still on about 3 s after the item appeared, and must be
    // off 30 s later.
    match.Wait(30);
    EXPECT_FALSE(timer.IsActive());
}

TEST_F(Hud, ItemsFillTheirSlotsAndLeaveThemWhenUsed) {
    for (const BoostItemType type :
         {BoostItemType::RestoreHealth, BoostItemType::RestoreHealth, BoostItemType::Shield}) {
        PickUp(type);
    }
    EXPECT_TRUE(MenuApp::Shows("2/2"));
    // Low enough to leave room for both potions, which together must restore more than 200.
    Hero().SetHealth(100);
    Press("Potion", 2);
    EXPECT_TRUE(MenuApp::Shows("1/2"));
    Press("Potion", 2);
    EXPECT_TRUE(MenuApp::Shows("0/2"));
    EXPECT_GT(Hero().Health(), 300);
    Press("Item1", 2);
    EXPECT_GT(Hero().Shield(), 0);
    // A used item leaves its slot empty, whereas the potion's button stays and counts down to 0/2.
    EXPECT_FALSE(SkillManager::Instance()->skill[5]->skillActive);
}

TEST_F(Hud, WaterLocksTheButtonsAndGivesBackWhatWasEarned) {
    GainLevels(1);
    Hero().Teleport(App().scene.FindComponent<WaterController>()->transform.Position());
    match.Wait(0.2f);
    EXPECT_LT(Hero().MoveSpeed(), Hero().BaseMoveSpeed());
    // These levels are gained in the water, where the buttons are locked, so the skill they earn
    // can only appear once he is out.
    GainLevels(2);
    Press("Skill1");
    EXPECT_FALSE(HasCast(0));

    Hero().Teleport({});
    match.Wait(0.2f);
    // Three levels earn two skills, so the third button must still do nothing. The presses take 6
    // s in all, and the first cooldown has to outlast them for HasCast(0) to hold.
    for (const char* skill : {"Skill1", "Skill2", "Skill3"}) Press(skill, 2);
    EXPECT_TRUE(HasCast(0) && HasCast(1));
    EXPECT_FALSE(HasCast(2));
}

TEST_F(Hud, ADefeatPaysItsPlaceInOneWriteAndTryingAgainStartsAnotherMatch) {
    KillBots(2);
    match.Wait(0.1f);
    // Two of the eight are dead, so six are left and the hero would now finish sixth.
    EXPECT_TRUE(MenuApp::Shows("6/8") && MenuApp::Shows("top 6"));
    match.Kill(match.HeroId());
    // Counted after the death but before the popup pays, so the difference covers the whole
    // payment: cups, cash and the items for two kills.
    const int writes = Writes();
    match.Wait(2);
    EXPECT_EQ(Writes(), writes + 1);
    const BattleRewardData& sixth = BattleRewardTable::Get().items.at(4);
    EXPECT_EQ(MenuApp::OnDisk()->GetRankProcessRoamingData().Score(), sixth.NumberCup);
    EXPECT_EQ(MenuApp::OnDisk()->GetCurrencyRoamingData().Cash(), sixth.NumberCash);
    EXPECT_EQ(MenuApp::OnDisk()->GetUnitRoamingData().itemsExp.at(0).quantity, 2);

    // Escape must not take the result away, or the button pressed next would be gone.
    StrikeKey(App(), Key::Escape);
    Press("TryAgain", 4);
    match.Begin();
    EXPECT_FALSE(Hero().isDead);
}

// The popup pays, but the player may be gone before it shows, as after a lost connection's message.
TEST_F(Hud, LeavingBeforeTheResultShowsStillPaysIt) {
    // With all the bots alive he comes last, which is the table's last entry.
    match.Kill(match.HeroId());
    LeaveAtOnce();
    const BattleRewardData& last = BattleRewardTable::Get().items.back();
    EXPECT_EQ(MenuApp::OnDisk()->GetRankProcessRoamingData().Score(), last.NumberCup);
    EXPECT_EQ(MenuApp::OnDisk()->GetCurrencyRoamingData().Cash(), last.NumberCash);
}

TEST_F(Hud, LeavingBeforeTheVictoryShowsStillPaysItAndTheKills) {
    // All seven bots fall to the hero, so he wins the first entry and seven of the item given per
    // kill.
    KillBots(7);
    LeaveAtOnce();
    const BattleRewardData& first = BattleRewardTable::Get().items.front();
    EXPECT_EQ(MenuApp::OnDisk()->GetRankProcessRoamingData().Score(), first.NumberCup);
    EXPECT_EQ(MenuApp::OnDisk()->GetCurrencyRoamingData().Cash(), first.NumberCash);
    EXPECT_EQ(MenuApp::OnDisk()->GetUnitRoamingData().itemsExp.at(0).quantity, 7);
}

TEST_F(Hud, AVictoryWithoutKillsStillGrantsTheirItemAtNone) {
    // No killer is named, so the hero outlives the bots without a kill to his name.
    for (int i = 0; i < 7; ++i) match.Kill(match.Bots().front());
    match.Wait(2);
    const auto& popup = App().scene.FindComponent<PopupVictory>();
    ASSERT_TRUE(popup && popup->object.IsActive());
    EXPECT_TRUE(popup->textNumberEnergy->object.IsActiveInHierarchy());
    EXPECT_EQ(popup->textNumberEnergy->text, "+ 0");
    const BaseItem perKill = BattleRewardTable::Get().itemPerKill;
    EXPECT_EQ(App().CountLogged("itemType: " + engine::EnumName(perKill.type) + ", quantity: 0"), 1);
    const std::vector<HeroExpUserData> stock = MenuApp::OnDisk()->GetUnitRoamingData().itemsExp;
    // The grant of none still leaves an entry in the stock, with quantity 0.
    ASSERT_EQ(stock.size(), 1u);
    EXPECT_EQ(stock[0].heroExpType, static_cast<HeroExpType>(perKill.id));
    EXPECT_EQ(stock[0].quantity, 0);
}

TEST_F(Hud, ADefeatWithoutCashOrKillsGrantsNeither) {
    // A hero who dies first is paid from the last entry, so that is where the cash is taken out,
    // before the kill.
    const_cast<BattleRewardTable&>(BattleRewardTable::Get()).items.back().NumberCash = 0;
    match.Kill(match.HeroId());
    match.Wait(2);
    const auto& popup = App().scene.FindComponent<PopupDefeat>();
    ASSERT_TRUE(popup && popup->object.IsActive());
    // Unlike the victory above, which shows "+ 0", a defeat hides the labels of what it does not
    // pay. The cups are still granted.
    EXPECT_FALSE(popup->textCash->object.IsActive() || popup->textNumberEnergy->object.IsActive());
    EXPECT_EQ(App().CountLogged("itemType: "), 0);
    EXPECT_EQ(MenuApp::OnDisk()->GetRankProcessRoamingData().Score(), BattleRewardTable::Get().items.back().NumberCup);
}

TEST_F(Hud, ThePauseStopsNoOnlineMatch) {
    Press("Pause", 1);
    // The other players' match goes on, so the popup must leave the clock alone.
    EXPECT_EQ(App().clock.timeScale, 1);
}

class StoryHud : public Hud {
protected:
    StoryHud() : Hud({.storyStage = 1}) {}
};

TEST_F(StoryHud, ThePauseStopsTimeAndLeavingStartsItAgain) {
    // Leave has to come last, because it loads the menu and there is no match left to pause.
    for (const char* wayOut : {"PopupPause/Continue", "PopupPause/Close", "PopupPause/Leave"}) {
        Press("Pause", 1);
        EXPECT_EQ(App().clock.timeScale, 0);
        Press(wayOut);
        EXPECT_EQ(App().clock.timeScale, 1) << wayOut;
    }
    EXPECT_EQ(App().scene.Name(), NameConstants::Menu);
}

TEST_F(StoryHud, TheEndOfTheMatchClosesThePause) {
    Press("Pause", 1);
    // Ends the match without a death while the popup holds time at 0. Nobody has fallen, so the
    // place shown is the eighth.
    BattleManager::Instance()->TestOnDefeat();
    match.Wait(1.5f);
    EXPECT_FALSE(MenuApp::Shows("PAUSE"));
    EXPECT_TRUE(App().scene.Find("PopupDefeat")->IsActive());
    EXPECT_EQ(App().clock.timeScale, 1);
    EXPECT_EQ(App().scene.FindComponent<PopupDefeat>()->textTitleCount->text, "8");
}

TEST_F(StoryHud, AVictoryAlsoPaysTheStage) {
    KillBots(7);
    match.Wait(2);
    EXPECT_TRUE(MenuApp::Shows("STAGE REWARDS"));
    const int stageCash = StoryTable::Get().GetStoryNode(1)->reward.levelRewardItems.items.at(0).quantity;
    // Only the first item of the stage's reward is added, so the sum is a lower bound.
    EXPECT_GE(MenuApp::OnDisk()->GetCurrencyRoamingData().Cash(),
              BattleRewardTable::Get().items[0].NumberCash + stageCash);
    EXPECT_FALSE(MenuApp::OnDisk()->GetEquipmentRoamingData().itemExps.empty());
    Press("PopupVictory/Continue");
    EXPECT_EQ(App().scene.Name(), NameConstants::Menu);
}

TEST_F(StoryHud, LeavingBeforeTheVictoryShowsStillPaysTheStage) {
    // The stage's reward, like the place's, must be paid even though the popup never appears.
    KillBots(7);
    LeaveAtOnce();
    const int stageCash = StoryTable::Get().GetStoryNode(1)->reward.levelRewardItems.items.at(0).quantity;
    EXPECT_GE(MenuApp::OnDisk()->GetCurrencyRoamingData().Cash(),
              BattleRewardTable::Get().items[0].NumberCash + stageCash);
}

class ArcherHud : public Hud {
protected:
    ArcherHud() : Hud({.hero = UnitType::Sagittarius}) {}
};

TEST_F(ArcherHud, ShootsWithHisOwnButton) {
    // Five units away is beyond the reach of a blade, so only an arrow can have hurt the bot. The
    // wait covers its flight.
    const DynamicUnit& bot = BringBot({0, 0, -5});
    StrikeKey(App(), Key::Space);
    match.Wait(1.2f);
    EXPECT_TRUE(bot.CanHealing());
}

}  // namespace
