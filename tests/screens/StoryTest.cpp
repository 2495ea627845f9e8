/*
 * Walks the story map and starts stages from it, with a given list of won stages as the starting
 * point. StoryApp writes that list into the save and opens the map; its helpers read the lit
 * stages, the player's marker and the ad carousel from the live scene. A stage opens its popup
 * once the marker has arrived, and the popup leads to the match either directly or by way of an
 * ad. What an ad gives goes to the coming match or into the saved stock, depending on the item, so
 * both places are checked.
 */
#include "data/tables/RewardTables.h"
#include "engine/animation/Animator.h"
#include "screens/items/UIItemView.h"
#include "screens/story/PanelStory.h"
#include "screens/story/PopUpFirstEncounter.h"
#include "screens/story/StoryMarks.h"
#include "support/MenuApp.h"

namespace {

using Ids = std::vector<int>;

class StoryApp : public MenuApp {
public:
    // The list is captured by reference, so the edit must be run while the base is being
    // constructed.
    explicit StoryApp(const Ids& won)
        : MenuApp([&](BaseRoamingData& save) { save.GetStoryRoamingData().nodeUnlockeds = won; }) {
        Press("Story");
    }

    PanelStory& Map() { return *scene.FindComponent<PanelStory>(); }
    // Takes the image to look at as a pointer to member, so one loop serves both the done and the
    // pulsing look. The ids come out in ascending order.
    Ids StagesShowing(engine::Ref<engine::Image> ButtonStoryStage::*look) {
        Ids ids;
        for (int id = 0; id < PanelStory::stageCount; ++id) {
            if ((Map().buttonStages[id]->object.Require<ButtonStoryStage>().*look)->object.IsActive())
                ids.push_back(id);
        }
        return ids;
    }
    float MarkerDistanceTo(int id) {
        return glm::distance(Map().objectYou->transform.Position(), Map().buttonStages[id]->transform.Position());
    }
    // The second leaves time for the walk to the stage and for the popup that follows it.
    void OpenStage(int id) {
        Press("Stage" + std::to_string(id));
        Wait(1);
    }
    // The index of the ad bonus that stands in the carousel's window.
    int BonusShown() {
        const engine::ListView& carousel = *scene.FindComponent<PopUpFirstEncounter>()->scroller;
        for (const UIItemView* cell : carousel.object.GetAllInChildren<UIItemView>()) {
            // A cell counts only within 5 units of the window's centre, so between two bonuses
            // there may be no match and the result is -1.
            if (glm::distance(cell->transform.Position(), carousel.transform.Position()) < 5) return cell->dataIndex;
        }
        return -1;
    }
    void WatchAd() {
        Press("WatchAd");
        // The ad is over when its Skip button goes. The half second after that lets the menu show
        // the result.
        ASSERT_TRUE(WaitUntil([] { return !Has("Skip"); }));
        Wait(0.5f);
    }
};

TEST(StoryMap, LightsTheStagesThatWonOnesLinkTo) {
    const struct {
        Ids won, done, pulsing;
        int roads;
    } cases[]{
        {{}, {}, {0}, 0},
        {{0}, {0}, {1}, 1},
        {{1, 0, 99, -1}, {0, 1}, {3, 4, 21}, 4},
    };
    // The third save is out of order and has ids that are no stages, 99 and -1, which must be
    // ignored. Stage 0 links to 1, and 1 links to 3, 4 and 21, which makes four roads.
    for (const auto& each : cases) {
        StoryApp app(each.won);
        EXPECT_EQ(app.StagesShowing(&ButtonStoryStage::imageDone), each.done);
        EXPECT_EQ(app.StagesShowing(&ButtonStoryStage::imageEffect), each.pulsing);
        // Roads are hidden by their alpha and not by being switched off, so the colour has to be
        // read.
        const auto isSeen = [](StoryLine* line) { return line->object.Require<engine::Image>().color.a > 0; };
        EXPECT_EQ(std::ranges::count_if(app.scene.FindComponents<StoryLine>(), isSeen), each.roads);
        EXPECT_LT(app.MarkerDistanceTo(0), 1);
    }
}

TEST(StoryMap, WalksOnlyToALitStageThatHasAMap) {
    StoryApp app({0, 1});
    // Stage 4 is lit but has no map yet, so it only says so. Stage 2 is not linked to a won stage
    // and does nothing. The marker stays at 0 for both.
    app.OpenStage(4);
    EXPECT_TRUE(app.Shows("COMING SOON"));
    app.Press("OK, I'M FINE");
    app.OpenStage(2);
    EXPECT_LT(app.MarkerDistanceTo(0), 1);

    // Pressed without the wait in OpenStage, to look at the marker while it is still walking. The
    // popup may not be there before it arrives.
    app.Press("Stage3");
    EXPECT_TRUE(app.Map().animatorYou->GetBool(PanelStory::walkingParameter));
    EXPECT_FALSE(app.Has("Play"));
    app.Wait(1);
    EXPECT_FALSE(app.Map().animatorYou->GetBool(PanelStory::walkingParameter));
    EXPECT_LT(app.MarkerDistanceTo(3), 1);
    EXPECT_EQ(app.OnDisk()->GetStoryRoamingData().indexStand, 3);
    EXPECT_TRUE(app.Shows("SUNKEN BATHS"));
    // The map's Back button is gone while the popup is open, and the back key closes the popup
    // before the map.
    EXPECT_FALSE(app.Has("Back"));
    app.Back();
    EXPECT_TRUE(app.Has("Back"));
}

TEST(StagePopup, PlayingAtOnceDropsAnEarlierBonus) {
    StoryApp app({0});
    // Left over from an earlier ad. Playing without watching one must clear it, or the match would
    // get a boost that was not earned.
    ConstantCurrentLevel::Instance().AdReward = BaseItem{4, 1, ItemType::BoostItem};
    app.OpenStage(1);
    Tap(app, "Play");
    EXPECT_EQ(app.scene.Name(), NameConstants::Battle);
    EXPECT_EQ(ConstantCurrentLevel::Instance().currentLevelId, 1);
    EXPECT_FALSE(ConstantCurrentLevel::Instance().AdReward);
}

TEST(StagePopup, TheAdGivesTheBoostThatTheCarouselShowed) {
    StoryApp app({});
    app.OpenStage(0);
    // Three bonuses take turns every 2.5 seconds and begin again after the last, so the fourth
    // look finds 0.
    for (const int expected : {0, 1, 2, 0, 1}) {
        EXPECT_EQ(app.BonusShown(), expected);
        app.Wait(2.5f);
    }
    app.Back();
    app.OpenStage(0);
    // The carousel starts over with each opening instead of going on from where it was closed.
    EXPECT_EQ(app.BonusShown(), 0);
    app.Wait(2.5f);
    ASSERT_EQ(app.BonusShown(), 1);

    app.WatchAd();
    // The reward must be the bonus at index 1 that was in the window when the ad was started, not
    // the first in the list.
    EXPECT_EQ(ConstantCurrentLevel::Instance().AdReward,
              StoryTable::Get().GetStoryNode(0)->reward.ListRewardAds.items[1]);
    // The match waits until the message about the reward is confirmed.
    EXPECT_EQ(app.scene.Name(), NameConstants::Menu);
    Tap(app, "PopupMessage/OK");
    EXPECT_EQ(app.scene.Name(), NameConstants::Battle);
}

TEST(StagePopup, AnItemIsSavedAfterAWholeAdButNotAfterASkippedOne) {
    StoryApp app({0, 1});
    app.OpenStage(3);
    app.Press("WatchAd");
    // A skipped ad leaves the stock empty and shows no reward, but the popup stays open and the ad
    // can be watched again.
    app.Press("Skip");
    EXPECT_TRUE(app.Save().GetEquipmentRoamingData().itemExps.empty());
    EXPECT_FALSE(app.Has("PopupMessage/OK"));

    app.WatchAd();
    // A copy, so the checks below do not depend on how long the loaded save lives.
    const std::vector<EquipmentExpUserData> stock = app.OnDisk()->GetEquipmentRoamingData().itemExps;
    ASSERT_EQ(stock.size(), 1u);
    EXPECT_EQ(stock[0].quantity, 3);
    // Unlike a boost, an item goes into the stock, so there is nothing to hand over to the match.
    EXPECT_FALSE(ConstantCurrentLevel::Instance().AdReward);
    // The bonus is for this match, so the back key starts it as well.
    app.Back();
    EXPECT_EQ(app.scene.Name(), NameConstants::Battle);
    EXPECT_EQ(ConstantCurrentLevel::Instance().currentLevelId, 3);
}

}  // namespace
