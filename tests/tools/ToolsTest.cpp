/*
 * Tests the test panel in battle, the cheat menu and the skill picker. The panel tests run a real
 * match, press buttons by their labels and look at the units. The cheat tests mostly press buttons
 * in a menu App and then read the save back from disk, which shows that a change was written and
 * not just held in memory. Tools appear only when LaunchSettings asks for them, so the tests that
 * need the buttons set testTools while their App is being prepared.
 */
#include "combat/growth/UnitLevel.h"
#include "combat/skills/ISkill.h"
#include "core/LaunchSettings.h"
#include "engine/localization/Localization.h"
#include "support/Arena.h"
#include "support/MenuApp.h"
#include "support/TestMatch.h"
#include "tools/CheatUI.h"
#include "tools/DataEditor.h"
#include "tools/PickSkillManagerTest.h"
#include "ui/message/PopupMessage.h"
#include "units/UnitManager.h"

namespace {

// Changes the settings of the current App, so it belongs in a prepare hook, which runs with the
// new App current.
void AskForTools() { engine::Slot<LaunchSettings>().testTools = true; }

class TestPanel : public testing::Test {
protected:
    // The match member is built before this body runs and returns once the countdown has ended, so
    // the panel opens in a running battle.
    TestPanel() { Press("Test"); }
    void Press(const char* button) { Tap(match[0], button); }
    DynamicUnit& Hero() { return match.Hero(); }
    // The living bot with the highest id, looked up anew on each call. If that bot dies, the next
    // call gives another one.
    DynamicUnit& Bot() { return match.Unit(match.Bots().back()); }

    TestMatch match{{.prepare = [](TestApp&) { AskForTools(); }}};
};

TEST_F(TestPanel, EachEffectLandsOnTheBotsAndTheHeroAndEnds) {
    using Check = std::function<bool(DynamicUnit&)>;
    const auto has = [](StatusType status) { return [status](DynamicUnit& unit) { return unit.IsStatus(status); }; };
    const std::pair<const char*, Check> effects[] = {
        {"Stun", has(StatusType::Stun)},
        {"Knockout", has(StatusType::Knockout)},
        {"Silence", has(StatusType::Silent)},
        {"Bind", has(StatusType::Binding)},
        {"Slow", [](DynamicUnit& unit) { return unit.MoveSpeed() < 0.9f * unit.BaseMoveSpeed(); }},
        {"Flinch", [](DynamicUnit& unit) { return !unit.CanMove(); }},
    };
    for (const auto& [button, isAffected] : effects) {
        Press(button);
        // Press has already stepped two frames, one for the finger down and one for the lift, so
        // the effect must show without a further wait.
        EXPECT_TRUE(isAffected(Hero()) && isAffected(Bot())) << button;
        // Four seconds must outlast each effect in the table. An effect that lingered could also
        // make the check of the next one pass for the wrong reason, as a stunned unit may well be
        // unable to move.
        match.Wait(4);
        EXPECT_FALSE(isAffected(Hero())) << button;
    }
    Press("Burn");
    match.Wait(2);
    EXPECT_TRUE(Hero().CanHealing());
}

TEST_F(TestPanel, ChangesHealthShieldExpAndSpeed) {
    Press("Hurt");
    // Accepts 0.69 to 0.81, around a loss of one quarter.
    EXPECT_NEAR(Hero().HealthPercent(), 0.75f, 0.06f);
    Press("AddShield");
    EXPECT_FLOAT_EQ(Hero().Shield(), Hero().MaxHealth() / 4);
    Press("AddExp");
    match.Wait(0.2f);
    EXPECT_EQ(Hero().unitLevel->currentExp, 20);
    Press("NoSparks");
    EXPECT_TRUE(Hero().isHideBloodEffect);
    Hero().Teleport({});
    Press("AddHealth");
    EXPECT_GT(Hero().Health(), 10000);
    Press("Stats");
    EXPECT_TRUE(MenuApp::Shows("MaxHealth"));
    // Each press goes on to the next speed: 3, 5, then back to 1. The cycle has to end at 1 so
    // that the wait below runs at normal speed.
    for (const float scale : {3.0f, 5.0f, 1.0f}) {
        Press("Faster");
        EXPECT_EQ(match[0].clock.timeScale, scale);
    }
    Press("Random");
    // May take up to 60 seconds, which are 3000 frames; it stops at the first frame in which the
    // hero has an effect.
    EXPECT_TRUE(match.WaitUntil([&] { return !Hero().effects.empty(); }, 60));
}

TEST_F(TestPanel, AutoPlaySwitchesTheBrainOn) {
    const engine::Vec3 start = Hero().Position();
    Press("AutoPlay");
    match.Wait(3);
    // The test gives no movement input and the bots stand still by default, so a move of more than
    // 2 units has to come from the brain.
    EXPECT_GT(glm::distance(Hero().Position(), start), 2);
}

TEST_F(TestPanel, AHeroButtonStartsANewMatchWhichTheOthersCanEnd) {
    for (const auto& [button, popup] :
         {std::pair{"Victory", PanelType::POPUP_VICTORY}, {"Defeat", PanelType::POPUP_DEFEAT}}) {
        Press("Chaser");
        // The finished countdown of the old match would satisfy Begin at once. This second lets
        // the new battle load, so that Begin waits for the new countdown.
        match.Wait(1);
        match.Begin();
        EXPECT_EQ(Hero().unitType, UnitType::Chaser);
        EXPECT_EQ(match.Units().size(), 8u);
        // The new match starts with its panel closed, unlike the first one, where the fixture has
        // opened it.
        Press("Test");
        Press(button);
        match.Wait(1.5f);
        EXPECT_TRUE(match.Shows(0, popup));
    }
}

TEST(Cheats, ChangeTheSaveOnDisk) {
    MenuApp app([](BaseRoamingData&) { AskForTools(); });
    // All these cheats act on one save in this order, so the checks below see their combined
    // result: the score of 20, for example, is what remains after Win, Lose and Rank+20.
    app.PressEach({"Cheats", "Win", "Lose", "ThisHero", "Rank+20", "HeroExp", "EquipExp", "OneEquip", "NewDay",
                   "AllHeroes", "AllTalents", "AllEquip", "Currency"});
    const auto save = MenuApp::OnDisk();
    EXPECT_EQ(save->GetCurrencyRoamingData().Ticket(), 999);
    EXPECT_EQ(save->GetRankProcessRoamingData().Score(), 20);
    EXPECT_EQ(save->GetDailyQuestRoamingData().DayIndex(), 1);
    EXPECT_FALSE(save->GetUnitRoamingData().itemsExp.empty());
    EXPECT_FALSE(save->GetEquipmentRoamingData().itemExps.empty());
    EXPECT_TRUE(save->GetEquipmentRoamingData().IsUnlocked(EquipmentType::BoxingGloves));
    UnitUserData& chaser = save->GetUnitRoamingData().GetUnit(UnitType::Chaser);
    EXPECT_TRUE(chaser.isUnlocked && chaser.isMaxLevel() && chaser.IsTalentUnlocked(5));
    ASSERT_TRUE(MenuApp::IsOpen(PanelType::POPUP_MESSAGE));
    const auto& message = UIMenuManager::Instance()->GetPanel(PanelType::POPUP_MESSAGE)->Require<PopupMessage>();
    EXPECT_EQ(message.textTitle->text, "REWARD");
    EXPECT_EQ(message.MessageData.baseItems.size(), 3u);
}

TEST(Cheats, ThoseThatReloadLeaveAWorkingMenu) {
    MenuApp app([](BaseRoamingData&) { AskForTools(); });
    const auto cheat = [&](const char* button) {
        // The menu is opened again for every cheat because a reload closes it; the second
        // afterwards gives the reload time to finish.
        app.PressEach({"Cheats", button});
        app.Wait(1);
    };
    cheat("Vietnamese");
    EXPECT_EQ(engine::Localization::Get().CurrentLanguage().code, "vi");
    // The label BATTLE is looked for below, so the language has to be English again by then.
    cheat("English");
    cheat("Reload");
    cheat("UnlockAll");
    EXPECT_EQ(MenuApp::OnDisk()->GetCurrencyRoamingData().Gem(), 999999);
    EXPECT_TRUE(MenuApp::Shows("BATTLE"));
    cheat("ClearData");
    // UnlockAll left 999999 gems on disk, so 0 proves that the save was really cleared.
    EXPECT_EQ(MenuApp::OnDisk()->GetCurrencyRoamingData().Gem(), 0);
    EXPECT_TRUE(MenuApp::IsOpen(PanelType::PANEL_CHOOSE_CHARACTER));
}

TEST(Cheats, WorkInASceneWithoutAStartUpComponent) {
    TestApp app;
    engine::Object& root = engine::CreateObject("Cheats");
    auto& cheats = root.Add<CheatUI>();
    // Set by hand, because this bare scene has nothing that would turn the cheats on. The toggle
    // starts hidden, and the first frame has to show it.
    cheats.canCheat = true;
    cheats.buttonGo = root.AddChild("Toggle");
    cheats.contentGo = root.AddChild("Content");
    cheats.buttonGo->SetActive(false);
    app.StepFrames();
    EXPECT_TRUE(cheats.buttonGo->IsActive());

    cheats.UnlockAllHero();
    cheats.UnlockAllEquip();
    DataEditor::EquipAll();
    const auto save = MenuApp::OnDisk();
    const UnitUserData& hero = save->GetUnitRoamingData().GetUnit(UnitType::Hoplomachus);
    EXPECT_TRUE(hero.isUnlocked && hero.isMaxLevel());
    EXPECT_TRUE(save->GetEquipmentRoamingData().GetItem(EquipmentType::BoxingGloves).isMaxLevel());
}

TEST(Tools, LeaveNoTraceWithoutTheirOption) {
    TestMatch match;
    EXPECT_FALSE(MenuApp::Has("Cheats") || MenuApp::Has("Test"));
    // Has and Shows look at the current App: the match's above, and this menu's from here on.
    MenuApp menu;
    EXPECT_FALSE(MenuApp::Has("Cheats") || MenuApp::Shows("Harena 1"));
}

TEST(PickSkill, APickedSkillLeavesThePoolAndTheOtherOffersReturn) {
    Arena arena;
    arena.Unit(arena.Spawn());
    auto& picker = engine::CreateObject("Picker").Add<PickSkillManagerTest>();
    picker.Init();
    picker.isActiveSkill = true;
    ISkill* picked = picker.GetRandomSkill();
    picker.GetRandomSkill();
    picker.PickSkillCallBack(*picked);
    const std::set<ISkill*> rest{picker.GetRandomSkill(), picker.GetRandomSkill(), picker.GetRandomSkill()};
    // A size of 3 means that all three draws differed. One of them is null, so two skills were
    // still on offer and then the pool was empty; the picked skill is neither of them.
    EXPECT_EQ(rest.size(), 3u);
    EXPECT_TRUE(rest.contains(nullptr));
    EXPECT_FALSE(rest.contains(picked));
}

}  // namespace
