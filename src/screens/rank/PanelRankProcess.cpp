/*
 * Runs the rank page: a header with score, rank and items, above a list of the track's nodes.
 * PanelRankProcess is the list's delegate, giving it the node count and a filled
 * RankProcessBarItem for each index asked for. Each time the page is enabled, Refesh sets the
 * delegate again and redraws the header.
 */
#include "screens/rank/PanelRankProcess.h"

#include "data/save/BaseRoamingData.h"
#include "data/tables/RewardTables.h"
#include "engine/runtime/Log.h"
#include "screens/items/BaseItemUI.h"
#include "screens/rank/RankProcessBarItem.h"

void PanelRankProcessUI::Refresh() {
    textScore->text = std::to_string(BaseRoamingData::Instance().GetRankProcessRoamingData().Score());
    SetUnlockItem();
}

int PanelRankProcessUI::GetIndexRank() { return RankProcessTable::Get().GetIndexRank(); }

void PanelRankProcessUI::SetUnlockItem() {
    const int rank = GetIndexRank();
    textContent->text = "chua co text";
    textRank->text = std::to_string(rank + 1);
    // The rank indexes itemActive directly, so the table needs an entry for each rank.
    const std::vector<BaseItem> items = RankProcessTable::Get().itemActive.at(rank).items.GetListItem();
    for (std::size_t i = 0; i < itemUIs.size(); ++i) {
        // Three items in five slots fill the first three and hide the rest; items beyond the last
        // slot aren't shown.
        itemUIs[i]->object.SetActive(i < items.size());
        if (i < items.size()) itemUIs[i]->SetData(items[i]);
    }
}

void PanelRankProcessUI::OnCreate() {
    if (buttonMoreInfo) buttonMoreInfo->onClick.Add(this, [] { engine::LogError("button More Info"); });
}

void PanelRankProcess::Refesh() {
    scrollRect->SetDelegate(this);
    panelRankProcessUI->Refresh();
}

int PanelRankProcess::GetNumberOfCells(engine::ListView& /*scroller*/) {
    return static_cast<int>(RankProcessTable::Get().nodeRanks.size());
}

engine::ListCell& PanelRankProcess::GetCellView(engine::ListView& scroller, int dataIndex, int /*cellIndex*/) {
    auto& cell = scroller.GetCellView<RankProcessBarItem>(m_templateItem);
    cell.SetData(dataIndex);
    return cell;
}

void PanelRankProcess::OnEnable() {
    SimpleBaseMenu::OnEnable();
    Refesh();
}
