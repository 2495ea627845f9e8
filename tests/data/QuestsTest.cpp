/*
 * Follows daily quests from a game event through counting and claiming to the save and the screen.
 * A scene with the event bus and the game setup has to be started before events are posted. The
 * fixture counts writes to the save, so the tests also fix when progress is stored. Moving the
 * app's date brings on the next day's quests.
 */
#include "SaveFixture.h"
#include "core/GameSetup.h"
#include "data/quests/DailyQuestManger.h"
#include "data/quests/QuestManager.h"
#include "engine/gui/GuiBuilder.h"
#include "screens/quests/DailyQuestUI.h"
#include "support/Touches.h"

namespace {

class Quests : public SaveFixture {
protected:
    Quests() {
        app.resources.AddScene("Any", [](engine::Scene& scene) {
            scene.Create("Bus").Add<EventDispatcher>();
            scene.Create("Setup").Add<GameSetup>();
        });
    }

    void StartScene() {
        app.Open("Any");
        app.StepFrames();
    }
    void StartSceneNextDay() {
        // The date moves first, so that the scene starts on the new day.
        app.clock.SetDate(app.clock.Date() + ConfigConstants::TimeDaySeconds);
        StartScene();
    }
    static DailyQuestRoamingData& Calendar() { return Save().GetDailyQuestRoamingData(); }
    // Searches today's quests only. If the target is not among them it throws, which fails the
    // test and names the cause.
    static IDailyQuest& Quest(TagetType target) {
        for (const auto& quest : QuestManager::Instance().Quests()) {
            if (quest->Taget() == target) return *quest;
        }
        throw std::logic_error("Today has no such quest");
    }
    static void Post(EventID event, int times) {
        for (int i = 0; i < times; ++i) EventDispatcherExtension::PostEvent(event);
    }
};

TEST_F(Quests, CountFromTheSceneStartOnceHoweverOftenTheyAreBuilt) {
    StartScene();
    EXPECT_EQ(Writes(), 0);
    Post(EventID::DefeatCharacter, 1);
    // Building again must neither lose the count nor make one event count several times.
    for (int i = 0; i < 3; ++i) QuestManager::Instance().BuildQuests();
    StartScene();
    Post(EventID::DefeatCharacter, 1);
    Post(EventID::UseHealthKits, 1);

    EXPECT_EQ(Quest(TagetType::DEFEAT_CHARACTOR).Count(), 2);
    EXPECT_EQ(Quest(TagetType::USE_HEALTH_KITS).Count(), 1);
    EXPECT_EQ(Quest(TagetType::WIN_BATTLE).Count(), 0);
    // One write for each of the three counted events. Building the quests and starting a scene add
    // none.
    EXPECT_EQ(Writes(), 3);
}

TEST_F(Quests, StopAtTheTargetAndPayOnceInOneWrite) {
    StartScene();
    IDailyQuest& quest = Quest(TagetType::WIN_BATTLE);
    // The wallet check below reads gems, so another kind of reward would make it meaningless.
    ASSERT_EQ(quest.LocalData().reward.type, ItemType::Gem);
    EXPECT_FALSE(quest.Claim());
    // Two wins more than needed must not push the count past its maximum.
    Post(EventID::Win, quest.MaxCount() + 2);
    EXPECT_EQ(quest.Count(), quest.MaxCount());

    const int writesBefore = Writes();
    EXPECT_TRUE(quest.Claim());
    EXPECT_FALSE(quest.Claim());
    // The reward and the claimed mark go out in the same write, and the refused second claim adds
    // none.
    EXPECT_EQ(Writes(), writesBefore + 1);
    // Loads the save again, so the checks below see what was stored and not what was in memory.
    BaseRoamingData::LoadAndSetData();
    EXPECT_EQ(Wallet().Gem(), quest.LocalData().reward.quantity);
    EXPECT_TRUE(quest.Received());
}

TEST_F(Quests, TheLevelQuestFollowsTheMatchUntilItIsReached) {
    StartScene();
    const IDailyQuest& quest = Quest(TagetType::UPGRATE_TIER);
    // The count follows the level down as well, from 2 to 1, until 7 reaches the target. After
    // that it stays at 7.
    for (const auto& [level, count] : {std::pair{2, 2}, {1, 1}, {7, 7}, {1, 7}}) {
        EventDispatcherExtension::PostEvent(EventID::UpgradeTierBattle, level);
        EXPECT_EQ(quest.Count(), count);
    }
    EXPECT_TRUE(quest.CanReceive());
    EXPECT_EQ(Writes(), 0);
}

TEST_F(Quests, TheDayTurnsAfterMidnightAndComesBackFresh) {
    StartScene();
    EXPECT_EQ(Calendar().DayIndex(), 0);
    Post(EventID::Win, 1);
    ASSERT_TRUE(Quest(TagetType::WIN_BATTLE).Claim());

    // At exactly the reset time it is still the old day, so the claimed quest stays claimed.
    app.clock.SetDate(Calendar().nextTimeReset);
    StartScene();
    EXPECT_EQ(Calendar().DayIndex(), 0);
    EXPECT_TRUE(Quest(TagetType::WIN_BATTLE).Received());

    for (int day = 1; day <= 7; ++day) {
        StartSceneNextDay();
        // Seven days make a cycle, so the seventh step comes back to day 0, whose quests must
        // start afresh.
        EXPECT_EQ(Calendar().DayIndex(), day % 7);
        // Compares addresses: the quest must refer to the table's own row.
        EXPECT_EQ(&QuestManager::Instance().Quests()[0]->LocalData(), &DailyQuestTable::Get().days[day % 7].Quests[0]);
    }
    EXPECT_FALSE(Quest(TagetType::WIN_BATTLE).Received());
    EXPECT_EQ(Quest(TagetType::WIN_BATTLE).Count(), 0);
}

// A quest screen of one row.
void BuildScreen(engine::Object& root) {
    using engine::RectLayout;
    engine::MakeCanvas(root);
    engine::Object& line = engine::AddElement(root, "Row");
    DailyQuestUI& row = line.Add<DailyQuestUI>();
    row.textTitle = engine::AddText(line, "Title", RectLayout::Fill(), "");
    row.imageIconBG = engine::AddImage(line, "Backdrop", RectLayout::Fill());
    row.imageIcon = engine::AddImage(line, "Icon", RectLayout::Fill());
    row.buttonClaim = engine::AddButton(line, "Claim", RectLayout::Fill(), "Icons/ticket");
    // Gives the claim button a known look to compare with once the quest can be claimed.
    row.spriteButtonYellow = engine::RoundedBox{};
    root.Add<DailyQuestManger>().dailyQuestUIs = {row};
}

TEST_F(Quests, ARowShowsItsProgressHidesWhenClaimedAndReturnsTheNextDay) {
    StartScene();
    engine::Object& screen = engine::Instantiate(BuildScreen, "Quests");
    const DailyQuestUI& row = *screen.GetInChildren<DailyQuestUI>();
    // Closes and opens the screen, after which the row must show the current state.
    const auto reopen = [&screen] {
        screen.SetActive(false);
        screen.SetActive(true);
    };
    EXPECT_EQ(row.textTitle->text, "Reach level 3 in a battle (0/3)");
    // At 0 of 3 a tap must not claim the quest, so the row stays visible.
    Tap(app, "Claim");
    EXPECT_TRUE(row.object.IsActive());

    EventDispatcherExtension::PostEvent(EventID::UpgradeTierBattle, 3);
    reopen();
    EXPECT_EQ(row.buttonClaim->object.Require<engine::Image>().sprite, row.spriteButtonYellow);
    Tap(app, "Claim");
    EXPECT_FALSE(row.object.IsActive());
    EXPECT_EQ(OnDisk().GetCurrencyRoamingData().Ticket(), 1);

    // A single frame lasting a whole day brings the next day without a new scene, so reopening the
    // screen has to be enough to change the quest.
    app.StepFrames(1, ConfigConstants::TimeDaySeconds);
    reopen();
    EXPECT_TRUE(row.object.IsActive());
    EXPECT_EQ(row.textTitle->text, "Defeat 5 enemies (0/5)");
}

}  // namespace
