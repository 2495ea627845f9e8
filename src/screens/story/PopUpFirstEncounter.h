#pragma once

#include <string>
#include <vector>

#include "core/BaseItem.h"
#include "engine/gui/ListView.h"
#include "engine/gui/Text.h"
#include "services/ads/IAds.h"
#include "ui/panels/BasePanel.h"

class UIListItemView;

// The way into a story stage: its rewards, and the choice between playing at once and watching an ad first for the
// bonus that a carousel stands on. Its data is the stage's id.
class PopUpFirstEncounter final : public SimpleBasePopup, public engine::ListViewDelegate {
public:
    static constexpr float rewardScale = 0.6f;
    static constexpr float carouselCellSize = 100;

    engine::Ref<engine::Button> buttonPlay;
    engine::Ref<engine::Button> buttonPlayAds;      // the one that is seen; both carry a BaseButton
    engine::Ref<engine::Button> buttonPlayAdsFake;  // the one that is touched
    engine::Ref<engine::Text> textTitle;
    engine::Ref<UIListItemView> rewards;
    engine::Ref<UIListItemView> possibleRewards;
    engine::Ref<engine::ListView> scroller;
    std::string adRewardTemplate;  // the path of a template with a UIItemView
    int id = 0;

    void SetData(const std::any& data) override;
    void Refresh();
    // Turns the carousel by one item.
    void IEShowReward();

    int GetNumberOfCells(engine::ListView&) override { return static_cast<int>(adRewards.size()); }
    float GetCellViewSize(engine::ListView&, int /*dataIndex*/) override { return carouselCellSize; }
    engine::ListCell& GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartCarousel();
    void Play();
    void WatchAd();
    void HandleAdResult(AdsCallbackType result);

    int dataIndexCurrent = 0;
    std::vector<BaseItem> adRewards;
};
