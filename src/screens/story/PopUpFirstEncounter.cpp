/*
 * Offers a stage's rewards and two ways into its battle: at once, or after a rewarded ad that adds
 * a bonus. SetData stores the stage and its ad items, and Refresh fills the views and starts a
 * timer that turns the carousel. dataIndexCurrent ties the carousel to the ad: the timer moves it,
 * and the ad's result reads it to pick the bonus. Both ways write ConstantCurrentLevel before the
 * battle scene is loaded.
 */
#include "screens/story/PopUpFirstEncounter.h"

#include "core/Constants.h"
#include "data/DataUtility.h"
#include "data/tables/RewardTables.h"
#include "engine/localization/Unicode.h"
#include "screens/items/UIItemView.h"
#include "screens/loading/PanelLoading.h"
#include "screens/story/PanelStory.h"
#include "services/GameAnalytics.h"
#include "services/GameLocalize.h"
#include "services/ads/AdsManager.h"
#include "ui/message/PopupMessageData.h"
#include "ui/panels/UIMenuManager.h"
#include "ui/widgets/BaseButton.h"

namespace {

constexpr float coverSeconds = 0.5f;
constexpr float firstTurnDelay = 2;
constexpr float turnPeriod = 2.5f;
constexpr float turnSpeed = 500;
constexpr float carouselScale = 0.3f;

// A stage that the table lacks offers nothing.
LevelReward RewardsOf(int stage) {
    const StoryNode* node = StoryTable::Get().GetStoryNode(stage);
    return node ? node->reward : LevelReward{};
}

// Also serves as the callback of the bonus message, so it takes no arguments and reads nothing
// from the popup.
void LoadBattle() {
    PanelLoading::Instance()->Show(coverSeconds);
    engine::GetScene().Load(NameConstants::Battle);
}

}  // namespace

void PopUpFirstEncounter::SetData(const std::any& data) {
    // The pointer form of any_cast gives null for data of another type, so the former id stays and
    // no exception is thrown.
    if (const int* stage = std::any_cast<int>(&data)) id = *stage;
    adRewards = RewardsOf(id).ListRewardAds.items;
    Refresh();
}

void PopUpFirstEncounter::Refresh() {
    const bool offersAd = AdsManager::Instance().CanShowAds(AdsPlacementType::DEFAULT, ShowAdsType::RewardVideo);
    buttonPlayAds->object.SetActive(offersAd);
    textTitle->text = engine::ToUpper(GameLocalize::GetText("ui/story_name_stage_" + std::to_string(id)));
    const LevelReward offer = RewardsOf(id);
    rewards->SetData(offer.levelRewardItems.items, rewardScale, true);
    possibleRewards->SetData(offer.ItemRewardBonus.RawRewards(), rewardScale, true);
    if (!offersAd) return;

    dataIndexCurrent = 0;
    scroller->SetDelegate(this);
    StartCarousel();
}

void PopUpFirstEncounter::IEShowReward() {
    if (adRewards.empty()) return;
    // Each slide starts from the item that counts, so that the picture cannot drift away from it.
    scroller->JumpToDataIndex(dataIndexCurrent);
    scroller->SetLinearVelocity(turnSpeed);
    // The index now names the item being slid to, not the one jumped to. With three items it goes
    // 0, 1, 2 and, by (2 + 1) % 3, back to 0. The empty test above keeps the divisor from being
    // zero.
    dataIndexCurrent = (dataIndexCurrent + 1) % GetNumberOfCells(*scroller);
}

engine::ListCell& PopUpFirstEncounter::GetCellView(engine::ListView& list, int dataIndex, int /*cellIndex*/) {
    auto& cell = list.GetCellView<UIItemView>(adRewardTemplate);
    // A reused cell changes its view with the item's kind: the view of another kind would show something else.
    cell.SetData(adRewards.at(dataIndex), carouselScale, true);
    return cell;
}

void PopUpFirstEncounter::OnCreate() {
    SimpleBasePopup::OnCreate();
    buttonPlay->onClick.Add(this, &PopUpFirstEncounter::Play);
    buttonPlayAdsFake->onClick.Add(this, &PopUpFirstEncounter::WatchAd);

    auto& touched = buttonPlayAdsFake->object.Require<BaseButton>();
    auto& seen = buttonPlayAds->object.Require<BaseButton>();
    // The touched button passes its presses on, so the seen one reacts although it is not the one
    // touched.
    touched.actonPointerDown.Add(&seen, &BaseButton::PointerDown);
    touched.actonPointerUp.Add(&seen, &BaseButton::PointerUp);
}

void PopUpFirstEncounter::OnEnable() {
    SimpleBasePopup::OnEnable();
    if (PanelStoryUI* map = PanelStoryUI::Instance()) map->SetActivePanelTop(false);
}

void PopUpFirstEncounter::OnDisable() {
    SimpleBasePopup::OnDisable();
    scroller->ClearAll();
    CancelInvoke(&PopUpFirstEncounter::IEShowReward);
    if (PanelStoryUI* map = PanelStoryUI::Instance()) map->SetActivePanelTop(true);
}

void PopUpFirstEncounter::StartCarousel() {
    CancelInvoke(&PopUpFirstEncounter::IEShowReward);
    // Turns come after 2, 4.5, 7 seconds and so on. The cancel before it keeps a second call from
    // leaving two timers that both move the index.
    InvokeRepeating(&PopUpFirstEncounter::IEShowReward, firstTurnDelay, turnPeriod);
}

void PopUpFirstEncounter::Play() {
    // Writing the whole record also drops a bonus left by an earlier stage.
    ConstantCurrentLevel::Instance() = {id, std::nullopt};
    LoadBattle();
}

void PopUpFirstEncounter::WatchAd() {
    if (!AdsManager::Instance().IsRewardedAdReady()) return;
    // The player gets the item that they saw when they pressed.
    CancelInvoke(&PopUpFirstEncounter::IEShowReward);
    GameAnalytics::Instance().AdsImpression(AnalyticsConstants::ads_reward, AnalyticsConstants::campaign);
    // The popup may be gone when the ad ends, so the callback tests its reference before use.
    AdsManager::Instance().ShowRewardedAd([self = engine::Ref<PopUpFirstEncounter>(this)](AdsCallbackType result) {
        if (self) self->HandleAdResult(result);
    });
}

void PopUpFirstEncounter::HandleAdResult(AdsCallbackType result) {
    AdsManager::Instance().LoadRewardAds();
    if (result != AdsCallbackType::Finished) {
        // A popup closed during the ad had its timer cancelled in OnDisable and must not start it
        // again.
        if (IsActiveAndEnabled()) StartCarousel();
        return;
    }
    GameAnalytics::Instance().AdsComplete(AnalyticsConstants::ads_reward, AnalyticsConstants::campaign);
    ConstantCurrentLevel& handOver = ConstantCurrentLevel::Instance();
    handOver = {id, std::nullopt};
    if (adRewards.empty()) return;

    const BaseItem bonus = adRewards.at(dataIndexCurrent);
    // A bonus that passes this test is added now; any other travels to the battle in AdReward.
    if (DataUtility::IsAddDataIsValid(bonus)) {
        DataUtility::AddData(bonus, AnalyticsConstants::select_map, true);
    } else {
        handOver.AdReward = bonus;
    }
    UIMenuManager::Instance()->ShowPanel(PanelType::POPUP_MESSAGE, PopupMessageData::ForItems({bonus}, LoadBattle));
}
