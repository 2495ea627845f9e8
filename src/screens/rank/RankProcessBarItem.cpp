/*
 * Draws one node of the rank track and hands out its reward on a click. SetData stores the index
 * that LocalData and the claimed flags are looked up by, and Refresh redraws the whole cell from
 * the table and the player's score. A successful claim sets the flag, adds the reward and
 * refreshes, while other clicks only bring up a notification.
 */
#include "screens/rank/RankProcessBarItem.h"

#include "core/AnalyticsConstants.h"
#include "data/DataUtility.h"
#include "data/save/BaseRoamingData.h"
#include "data/tables/RewardTables.h"
#include "screens/items/UIItemView.h"
#include "services/GameLocalize.h"
#include "ui/message/PopupMessageData.h"
#include "ui/message/PopupNotification.h"

namespace {

constexpr float scoreBetweenNodes = 50;
constexpr float dimmedAlpha = 0.5f;

const std::vector<NodeRankData>& NodeRanks() { return RankProcessTable::Get().nodeRanks; }

RankProcessRoamingData& UserData() { return BaseRoamingData::Instance().GetRankProcessRoamingData(); }

}  // namespace

// The first node is ruled out before any lookup. Past it, the score must reach the node and its
// flag must still be unset.
bool RankProcessBarItem::CanClaim(int index) {
    return index > 0 && UserData().Score() >= NodeRanks().at(index).Score && !UserData().IsNodeClaimeds().at(index);
}

void RankProcessBarItem::SetData(int index) {
    // Set before Refresh, which finds its node through it.
    Index = index;
    object.name = "Node" + std::to_string(index);
    Refresh();
}

void RankProcessBarItem::Refresh() {
    const NodeRankData& node = LocalData();
    ShowReward();
    // Off for the last node, which has no stretch after it: of 10 nodes, index 9 fails the test.
    imageProcessBG->object.SetActive(Index == 0 || Index + 1 < std::ssize(NodeRanks()));

    textScore->text = std::to_string(node.Score);
    textScore->style.size = static_cast<float>(node.isRank ? sizeTextScoreIsRank : sizeTextScoreDefault);
    imageRank->object.SetActive(node.isRank);
    SetTextRank();

    const int surplus = UserData().Score() - node.Score;
    ShowReached(surplus >= 0);
    // The bar fills over the 50 points after the node. For a node at 100, a score of 130 gives
    // 0.6, 180 is held at 1, and anything below 100 at 0.
    imageProcess->fillAmount = engine::Clamp01(static_cast<float>(surplus) / scoreBetweenNodes);
    iconClaim->SetActive(UserData().IsNodeClaimeds().at(Index));
}

// The number is the count of rank nodes up to and including this one: with ranks at 0, 100 and
// 200, a node at 150 gets 2.
void RankProcessBarItem::SetTextRank() {
    const auto counts = [score = LocalData().Score](const NodeRankData& node) {
        return node.isRank && node.Score <= score;
    };
    textRank->text = std::to_string(std::ranges::count_if(NodeRanks(), counts));
}

void RankProcessBarItem::HandleOnClickButtonReward() {
    const NodeRankData& node = LocalData();
    if (UserData().IsNodeClaimeds().at(Index)) {
        PopupNotification::Instance()->SetData(NotificationType::CLAIMED, GameLocalize::GetText("ui/claimed"));
    } else if (UserData().Score() < node.Score) {
        PopupNotification::Instance()->SetData(NotificationType::ARCHIVEMENT, GameLocalize::GetText("ui/enough_score"));
    } else {
        // Marked before Refresh, which reads the flag to show iconClaim; a second click then ends
        // in the first branch.
        UserData().IsNodeClaimeds().at(Index) = true;
        DataUtility::AddData(node.reward, AnalyticsConstants::rank_process, true);
        Refresh();
        ShowRewardMessage("REWARD", {node.reward});
    }
}

void RankProcessBarItem::OnCreate() { buttonReward->onClick.Add(this, &RankProcessBarItem::HandleOnClickButtonReward); }

const NodeRankData& RankProcessBarItem::LocalData() const { return NodeRanks().at(Index); }

void RankProcessBarItem::ShowReward() {
    const BaseItem& reward = LocalData().reward;
    itemView->SetActive(Index > 0);
    textQuantity->text = Index > 0 ? std::to_string(reward.quantity) : "";
    // The first node's view is hidden, so it is given no reward to draw.
    if (Index > 0) itemView->SetData(reward, 1, true);
}

void RankProcessBarItem::ShowReached(bool reached) {
    goNode->SetActive(reached);
    itemView->object.Require<engine::CanvasGroup>().alpha = reached ? 1 : dimmedAlpha;
    textScore->color = reached ? colorUnlock : colorLock;
}
