#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/EquipmentRows.h"
#include "engine/gui/ListView.h"
#include "screens/showcase/Showcase.h"
#include "ui/panels/SimpleSlideMenu.h"

class EquipmentRowUI;
class PanelEquipmentRight;

// The equipment page.
class PanelEquipment final : public SimpleSlideMenu {};

// The list of every piece, in three sections: worn by the hero on show, collected, and locked. Equipping does not move
// a row; only the next refresh does.
class PanelEquipmentLeft final : public HeroView, public engine::ListViewDelegate {
public:
    engine::Ref<engine::ListView> scroller;
    std::string headerTemplate;
    std::string rowTemplate;

    int GetNumberOfCells(engine::ListView&) override { return static_cast<int>(datas.size()); }
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCell& GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;
    // Both draw the rows in sight again; the first takes their choice marks off beforehand.
    void CleanChooseItem();
    void UpgradeItemChoose();

private:
    void Show(UnitUserData& hero) override;
    void AddSection(const char* titleTerm, const std::vector<EquipmentUserData*>& pieces);
    std::vector<EquipmentRowUI*> EquipmentRowUIs() const;

    std::vector<BaseEquipmentData> datas;
};

// Joins the list and the upgrade panel, and remembers for each piece the upgrade that was last previewed.
class PanelEquipmentUI final : public SceneSingleton<PanelEquipmentUI> {
public:
    engine::Event<> onRefresh;
    engine::Ref<PanelEquipmentRight> panelEquipmentRight;
    engine::Ref<PanelEquipmentLeft> panelEquipmentLeft;
    engine::Ref<engine::Object> goNothingChosen;  // stands in for the upgrade panel
    std::vector<EquipmentFake> equipmentFakes;

    void Refresh();
    // Makes it the piece that the upgrade panel works on.
    void Choose(EquipmentType equipmentType);

    // A record keeps the exp that it was first given.
    void SetFakeEquipment(EquipmentType equipmentType, int levelFake, int exp);
    // Null, or 0, for a piece without a record.
    const EquipmentFake* GeFakeEquipment(EquipmentType equipmentType) const;
    int GetLevelFakeEquipment(EquipmentType equipmentType) const;
    int GetExpFakeEquipment(EquipmentType equipmentType) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowUpgradePanelIfChosen();
};
