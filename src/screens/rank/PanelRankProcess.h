#pragma once

#include <string>
#include <vector>

#include "engine/gui/ListView.h"
#include "engine/gui/Text.h"
#include "ui/panels/BasePanel.h"

class BaseItemUI;

// The rank page's header: the score, the rank, and the items that the rank holds.
class PanelRankProcessUI final : public engine::Component {
public:
    engine::Ref<engine::Text> textScore;
    engine::Ref<engine::Text> textRank;
    engine::Ref<engine::Text> textContent;  // only ever gets a placeholder
    std::vector<engine::Ref<BaseItemUI>> itemUIs;
    engine::Ref<engine::Button> buttonMoreInfo;  // optional: it leads nowhere

    void Refresh();
    // From 0; the player sees one more.
    static int GetIndexRank();
    void SetUnlockItem();

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
};

// The rank page: every node of the track, in a list that starts at the first each time it is shown.
class PanelRankProcess final : public SimpleBaseMenu, public engine::ListViewDelegate {
public:
    static constexpr float cellSize = 246;

    engine::Ref<engine::ListView> scrollRect;
    std::string m_templateItem;  // the path of a template with a RankProcessBarItem
    engine::Ref<PanelRankProcessUI> panelRankProcessUI;

    void Refesh();

    int GetNumberOfCells(engine::ListView& scroller) override;
    float GetCellViewSize(engine::ListView&, int /*dataIndex*/) override { return cellSize; }
    engine::ListCell& GetCellView(engine::ListView& scroller, int dataIndex, int cellIndex) override;

private:
    void OnEnable() override;
};
