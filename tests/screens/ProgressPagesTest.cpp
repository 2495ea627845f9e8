// The rank track, the daily quests and the settings.

#include "core/EventDispatcher.h"
#include "core/GameSetup.h"
#include "screens/rank/ButtonRankProcessUI.h"
#include "screens/rank/RankProcessBarItem.h"
#include "services/GameLocalize.h"
#include "support/MenuApp.h"

namespace {

// Gives MenuApp an edit for its save. The score is captured by value because the returned function
// outlives this call.
auto WithScore(int score) {
    return [score](BaseRoamingData& save) { save.GetRankProcessRoamingData().SetScore(score); };
}

// The object must exist, as the result of Find is used unchecked. Cells of the track are reused
// while it scrolls, so ask again after a swipe instead of keeping the reference.
const RankProcessBarItem& Node(const std::string& name) {
    return engine::GetScene().Find(name)->Require<RankProcessBarItem>();
}

TEST(RankWidget, ShowsTheStretchAroundTheScore) {
    // A rank spans 250 points with a tick each 50. A score of 120 fills 120 / 250 = 0.48 and ticks
    // the marks at 0, 50 and 100. At 1999 the rank began at 1750, so the fill is 249 / 250 =
    // 0.996. At 2000 no further stretch follows, so the last one stays full with all six marks
    // ticked.
    const struct {
        int score;
        const char* rank;
        float fill;
        int ticks;
    } cases[]{{0, "1", 0, 1}, {120, "1", 0.48f, 3}, {250, "2", 0, 1}, {1999, "8", 0.996f, 5}, {2000, "9", 1, 6}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.score);
        MenuApp app(WithScore(each.score));
        const ButtonRankProcessUI& widget = *app.scene.FindComponent<ButtonRankProcessUI>();
        const auto isTicked = [](const engine::Object* mark) { return mark->Children()[0]->IsActiveInHierarchy(); };
        EXPECT_EQ(widget.textRank->text, each.rank);
        EXPECT_FLOAT_EQ(widget.imageProcessbar->fillAmount, each.fill);
        // The sixth mark is a separate field, and its bool adds 0 or 1 to the count.
        EXPECT_EQ(std::ranges::count_if(widget.goNodes, isTicked) + isTicked(widget.goNodeLast), each.ticks);
    }
}

TEST(RankTrack, PaysAReachedNodeOnceInOneWrite) {
    // Node n is reached at 50 * n points. With 170, Node2 is passed completely, Node3 has (170 -
    // 150) / 50 = 0.4 of the way to the next one behind it, and Node5 at 250 is out of reach.
    MenuApp app(WithScore(170));
    EXPECT_TRUE(app.Has("Rank/Dot"));
    app.Press("Rank");
    EXPECT_FALSE(app.Shows("chua co text"));
    EXPECT_FLOAT_EQ(Node("Node2").imageProcess->fillAmount, 1);
    EXPECT_FLOAT_EQ(Node("Node3").imageProcess->fillAmount, 0.4f);

    // Taken before the three presses on rewards. Only the first one on Node3 may write; the
    // unreached node and the repeated claim must not.
    const int writes = app.Writes();
    app.Press("Node5/Reward");
    EXPECT_TRUE(app.Shows(GameLocalize::GetText("ui/enough_score")));
    app.Press("Node3/Reward");
    app.Press("PopupMessage/OK");
    app.Press("Node3/Reward");
    EXPECT_TRUE(app.Shows(GameLocalize::GetText("ui/claimed")));
    EXPECT_EQ(app.Writes(), writes + 1);
    EXPECT_EQ(app.OnDisk()->GetCurrencyRoamingData().Ticket(), 1);
    EXPECT_TRUE(app.OnDisk()->GetRankProcessRoamingData().IsNodeClaimeds()[3]);
    EXPECT_EQ(app.Wallet().Gem(), 0);
}

TEST(RankTrack, ScrollsToItsLastNodeOnReusedCells) {
    MenuApp app(WithScore(2000));
    app.Press("Rank");
    // One fixed point on the screen serves all the swipes, though other cells come to lie under
    // it. Each swipe begins on or near a reward, so the track has to tell a drag from a tap.
    const engine::Vec2 grip = CenterOf(app, "Node5/Reward");
    for (int swipe = 0; swipe < 12; ++swipe) Drag(app, grip, {0, grip.y});
    app.Wait(2);
    EXPECT_EQ(app.Wallet().Gem(), 0) << "a swipe claims nothing";
    // Search::All counts hidden cells as well, so a track reaching to Node40 must get by with
    // fewer than 16 in total.
    EXPECT_LT(app.scene.FindComponents<RankProcessBarItem>(engine::Search::All).size(), 16u);
    EXPECT_EQ(Node("Node40").textRank->text, "9");
    // Nothing follows the last node, so it has no bar leading onwards.
    EXPECT_FALSE(Node("Node40").imageProcessBG->object.IsActive());
    app.Press("Node40/Reward");
    EXPECT_EQ(app.Wallet().Gem(), 500);
}

TEST(QuestPage, PaysWhatWasDoneBeforeItOpenedAndTurnsTheDay) {
    MenuApp app;
    EXPECT_FALSE(app.Has("Quests/Dot"));
    // Posted before the page was ever opened, so the progress has to be counted without it.
    EventDispatcherExtension::PostEvent(EventID::Win);
    EXPECT_TRUE(app.Has("Quests/Dot"));
    // Brings the next reset within five seconds, so the day can turn while the page is open.
    app.Save().GetDailyQuestRoamingData().nextTimeReset = GameSetup::Instance()->TimeLocal().NowInSeconds() + 5;

    app.Press("Quests");
    // The last digit is left out because the countdown may already have moved on from 5.
    EXPECT_TRUE(app.Shows("00:00:0"));
    const int writes = app.Writes();
    // This press pays nothing: after both there is one write and no cash, and the button that went
    // away is the one of Quest4.
    app.Press("Quest3/Claim");
    app.Press("Quest4/Claim");
    EXPECT_EQ(app.Writes(), writes + 1);
    EXPECT_EQ(app.OnDisk()->GetCurrencyRoamingData().Gem(), 50);
    EXPECT_EQ(app.Wallet().Cash(), 0);
    EXPECT_FALSE(app.Has("Quest4/Claim"));

    // Runs past the reset at five seconds. The page must offer its claims again and start a new
    // countdown without being reopened.
    app.Wait(6);
    EXPECT_EQ(app.Save().GetDailyQuestRoamingData().DayIndex(), 1);
    EXPECT_TRUE(app.Has("Quest4/Claim"));
    EXPECT_FALSE(app.Shows("00:00:00"));
}

TEST(Settings, ShowAndSaveTheVolumes) {
    MenuApp app([](BaseRoamingData& save) { save.GetSettingRoammingData().musicValue = 0.25f; });
    app.Press("Settings");
    EXPECT_TRUE(app.Shows("25%"));
    // A press lands in the middle of the slider, hence 0.5. The music must keep its own 0.25.
    app.Press("PopupSetting/Sound");
    EXPECT_FLOAT_EQ(app.OnDisk()->GetSettingRoammingData().soundValue, 0.5f);
    EXPECT_FLOAT_EQ(app.OnDisk()->GetSettingRoammingData().musicValue, 0.25f);
    const engine::Vec2 knob = CenterOf(app, "PopupSetting/Music");
    // Ends at the left edge of the screen, beyond the slider, so the value has to stop at 0.
    Drag(app, knob, {0, knob.y});
    EXPECT_FLOAT_EQ(app.OnDisk()->GetSettingRoammingData().musicValue, 0);
}

}  // namespace
