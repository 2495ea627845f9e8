/*
 * Plays rewarded videos and interstitials through the two ad managers and checks how each show
 * ends. The fixture keeps two records: what a show answers to its own callback, and what is posted
 * to the whole game as AdsShowComplete. Tests move time on with Wait or tap Skip, then compare the
 * records in order.
 */
#include "engine/providers/LocalAds.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsManagerBackup.h"
#include "support/InterfaceApp.h"
#include "ui/message/PopupMessageData.h"

namespace {

using enum AdsCallbackType;
using Results = std::vector<AdsCallbackType>;

class AdsTest : public testing::Test {
protected:
    // Just longer than a placeholder video: it is still on screen after 4.1 seconds and gone after
    // 5.1.
    static constexpr float wholeVideo = 5.1f;

    // The listener needs the dispatcher in the scene that `app` opens. Members are built before
    // this body runs, so it is there by now.
    AdsTest() {
        EventDispatcher::Instance()->RegisterListener(
            EventID::AdsShowComplete,
            {this, [this](engine::Component*, const std::any& param) {
                 posted.push_back(std::any_cast<AdsManager::AdsCallbackData>(param).callbackType);
             }});
    }
    AdsCallback Record() {
        return [this](AdsCallbackType result) { answers.push_back(result); };
    }

    // Both records are declared before `app` and so are destroyed after it; an answer given while
    // the App closes still has somewhere to go.
    Results answers;
    Results posted;
    InterfaceApp app;
    AdsManager& ads = AdsManager::Instance();
};

TEST_F(AdsTest, AWatchedVideoFinishesAndASkippedOneDoesNot) {
    // The video must run out even while the game's time stands still.
    app.clock.timeScale = 0;
    ads.ShowRewardedAd(Record());
    app.Wait(wholeVideo - 1);
    EXPECT_TRUE(app.Shows("placeholder"));
    EXPECT_TRUE(answers.empty());
    app.Wait(1);
    EXPECT_FALSE(app.Shows("placeholder"));

    ads.ShowRewardedAd(Record());
    Tap(app, "Skip");
    // Waits out a whole video after the skip, to show that no second answer follows.
    app.Wait(wholeVideo);
    EXPECT_EQ(answers, (Results{Finished, Skipped}));
    EXPECT_EQ(posted, answers);
}

TEST_F(AdsTest, WithNoAdReadyAShowFailsAndPostsNothing) {
    // Uses up the ad that was ready. Its video is still running at the end, so it posts nothing
    // either.
    ads.ShowRewardedAd({});
    EXPECT_FALSE(ads.IsRewardedAdReady());
    ads.ShowRewardedAd(Record());
    ads.ShowAds(AdsPlacementType::DEFAULT, ShowAdsType::Video, Record());
    EXPECT_EQ(answers, (Results{Failed, Failed}));
    EXPECT_TRUE(posted.empty());
}

TEST_F(AdsTest, TheNextInterstitialLoadsAfterAShow) {
    // The request itself is answered with NotAvailable. A skipped interstitial then counts as
    // Finished, unlike a skipped rewarded video.
    ads.RequestAds(AdsPlacementType::DEFAULT, ShowAdsType::Interstitial, AdsType::QuorraAds, Record());
    ads.ShowInterstitial(Record());
    Tap(app, "Skip");
    EXPECT_EQ(answers, (Results{NotAvailable, Finished}));
    EXPECT_TRUE(ads.IsInterstitialAdReady());
}

TEST_F(AdsTest, TheBackKeySkipsTheVideoAndSparesThePopupBeneath) {
    ShowInfoMessage("Beneath");
    ads.ShowRewardedAd(Record());
    StrikeKey(app, engine::Key::Escape);
    // Time enough for the popup to close, had the key reached it as well.
    app.Settle();
    EXPECT_EQ(answers, Results{Skipped});
    EXPECT_TRUE(app.Shows("Beneath"));
}

TEST_F(AdsTest, AVideoThatLosesItsSceneDoesNotBlockTheNext) {
    ads.ShowRewardedAd(Record());
    app.Open(NameConstants::Menu);
    EXPECT_EQ(answers, Results{Skipped});
    EXPECT_TRUE(ads.IsRewardedAdReady());
}

TEST_F(AdsTest, AReplacedAdapterStopsListeningAndTheKeyIsNeverLogged) {
    GameSetup::Instance()->quorraAds = {"secret-key", "secret-key"};
    // Holding the old adapter keeps it alive past Init. If it still listened, the reward below
    // would be logged twice.
    const std::shared_ptr<IAds> replaced = AdsManager::GetAds(AdsType::QuorraAds);
    replaced->Initialize("secret-key", {});
    replaced->RemoveEvents();
    ads.Init();
    EXPECT_EQ(ads.CountAds(), 1);
    EXPECT_EQ(ads.GetAdsFromType(AdsType::BrannokAds), nullptr);

    ads.ShowRewardedAd({});
    app.Wait(wholeVideo);
    EXPECT_EQ(app.CountLogged("RewardedVideoAdRewardedEvent"), 1);
    EXPECT_EQ(app.CountLogged("secret-key"), 0);
}

TEST_F(AdsTest, TheBackupManagerTellsWatchedFromSkipped) {
    auto& backup = engine::CreateObject("Backup").Add<AdsManagerBackup>();
    app.StepFrames();
    std::vector<bool> completed;
    ASSERT_TRUE(backup.IsRewardedAdReady());
    backup.ShowRewardedAd([&](bool watched) { completed.push_back(watched); });
    app.Wait(wholeVideo);
    backup.ShowRewardedAd([&](bool watched) { completed.push_back(watched); });
    Tap(app, "Skip");
    EXPECT_EQ(completed, (std::vector{true, false}));
}

}  // namespace
