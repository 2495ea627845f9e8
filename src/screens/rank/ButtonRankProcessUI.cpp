/*
 * Draws the part of the rank track between the last rank reached and the next one. Refresh reads
 * the score, FindStretch stores the two node indices that enclose it, and ShowStretch draws the
 * bar and ticks from them, so it must run second. A score at or past the last node goes through
 * SetMaxScore.
 */
#include "screens/rank/ButtonRankProcessUI.h"

#include "data/save/BaseRoamingData.h"
#include "data/tables/RewardTables.h"

namespace {

const std::vector<NodeRankData>& NodeRanks() { return RankProcessTable::Get().nodeRanks; }

void ShowTick(const engine::Object& mark, bool isShown) { mark.Children().at(0)->SetActive(isShown); }

}  // namespace

int ButtonRankProcessUI::GetIndexRank() { return RankProcessTable::Get().GetIndexRank(); }

void ButtonRankProcessUI::Refresh() {
    const int score = BaseRoamingData::Instance().GetRankProcessRoamingData().Score();
    textScore->text = std::to_string(score);
    textRank->text = std::to_string(GetIndexRank() + 1);
    if (score >= NodeRanks().back().Score) {
        SetMaxScore();
        return;
    }
    imageProcessBarBG->object.SetActive(true);
    goNodeLast->SetActive(true);
    FindStretch(score);
    ShowStretch(score);
}

void ButtonRankProcessUI::SetMaxScore() {
    const int maxScore = NodeRanks().back().Score;
    // One point less keeps the last node above the score, so it is found as the end. With ranks at
    // 0, 100 and 200, 199 gives the stretch from 100 to 200, and drawing it at 200 fills the bar.
    FindStretch(maxScore - 1);
    ShowStretch(maxScore);
}

void ButtonRankProcessUI::OnEnable() {
    textName->text = BaseRoamingData::Instance().GetSettingRoammingData().userName;
    Refresh();
}

// Nodes that aren't ranks are skipped. The start is only set if some rank lies at or below the
// score.
void ButtonRankProcessUI::FindStretch(int score) {
    for (int index = 0; index < std::ssize(NodeRanks()); ++index) {
        const NodeRankData& node = NodeRanks()[index];
        if (!node.isRank) continue;
        if (node.Score > score) {
            indexNodeEnd = index;
            return;
        }
        indexNodeStart = index;
    }
}

void ButtonRankProcessUI::ShowStretch(int score) {
    const int from = NodeRanks().at(indexNodeStart).Score;
    const int to = NodeRanks().at(indexNodeEnd).Score;
    imageProcessbar->fillAmount = static_cast<float>(score - from) / static_cast<float>(to - from);
    for (int mark = 0; mark < std::ssize(goNodes); ++mark) {
        const int index = indexNodeStart + mark;
        // With a start of 4 and an end of 7, the first three marks stand for nodes 4 to 6 and the
        // others are hidden; node 7 has goNodeLast.
        goNodes[mark]->SetActive(index < indexNodeEnd);
        if (index < indexNodeEnd) ShowTick(*goNodes[mark], score >= NodeRanks()[index].Score);
    }
    ShowTick(*goNodeLast, score >= to);
}
