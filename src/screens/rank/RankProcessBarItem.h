#pragma once

#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/ListView.h"
#include "engine/gui/Text.h"

class UIItemView;
struct NodeRankData;

// One node of the rank track, with the stretch of the bar that follows it. The first node shows no reward.
class RankProcessBarItem final : public engine::ListCell {
public:
    engine::Ref<engine::Text> textQuantity;
    engine::Ref<engine::Text> textScore;
    engine::Ref<engine::Text> textRank;
    engine::Ref<engine::Image> imageRank;
    engine::Ref<engine::Image> imageProcess;
    engine::Ref<engine::Image> imageProcessBG;
    engine::Ref<UIItemView> itemView;  // its object carries a CanvasGroup, which dims a reward that is out of reach
    engine::Ref<engine::Object> goNode;
    engine::Ref<engine::Object> iconClaim;
    engine::Ref<engine::Button> buttonReward;
    engine::Color colorUnlock;
    engine::Color colorLock;
    int sizeTextScoreDefault = 38;
    int sizeTextScoreIsRank = 50;
    int Index = 0;

    // Whether the reward that a node shows can be taken now.
    static bool CanClaim(int index);

    void SetData(int index);
    void Refresh();
    void SetTextRank();
    void ActiveNode() { ShowReached(true); }
    void NotActiveNode() { ShowReached(false); }
    void HandleOnClickButtonReward();

private:
    void OnCreate() override;

    const NodeRankData& LocalData() const;
    void ShowReward();
    void ShowReached(bool reached);
};
