/*
 * Builds the equipment list for the hero on show and joins it to the upgrade panel. The left panel
 * turns the save into a flat run of titles and pieces, which the list view then reads back by
 * index. The chosen piece is held by HeroManager, so both sides read the same choice. Previewed
 * gains travel from the upgrade panel into equipmentFakes, and the rows in sight are redrawn after
 * a change.
 */
#include "screens/equipment/PanelEquipment.h"

#include "core/Search.h"
#include "data/save/BaseRoamingData.h"
#include "data/tables/UnitTables.h"
#include "screens/equipment/EquipmentCells.h"
#include "screens/equipment/PanelEquipmentRight.h"
#include "screens/showcase/HeroManager.h"
#include "services/GameLocalize.h"

namespace {

constexpr float headerHeight = 60;
constexpr float rowHeight = 120;

}  // namespace

// The height must fit the kind of cell that GetCellView makes for the same index: 60 for a title,
// 120 for a piece.
float PanelEquipmentLeft::GetCellViewSize(engine::ListView& /*list*/, int dataIndex) {
    return std::holds_alternative<EquipmentHeader>(datas[dataIndex]) ? headerHeight : rowHeight;
}

engine::ListCell& PanelEquipmentLeft::GetCellView(engine::ListView& list, int dataIndex, int /*cellIndex*/) {
    if (const auto* header = std::get_if<EquipmentHeader>(&datas[dataIndex])) {
        auto& cell = list.GetCellView<EquipmentHeaderUI>(headerTemplate);
        cell.SetData(*header);
        return cell;
    }
    // Whatever is not a title must be a piece here; std::get would throw on a further kind of
    // entry.
    auto& cell = list.GetCellView<EquipmentRowUI>(rowTemplate);
    cell.SetData(std::get<EquipmentRow>(datas[dataIndex]));
    return cell;
}

void PanelEquipmentLeft::CleanChooseItem() {
    for (EquipmentRowUI* row : EquipmentRowUIs()) row->ItemSelect(false);
    UpgradeItemChoose();
}

void PanelEquipmentLeft::UpgradeItemChoose() {
    for (EquipmentRowUI* row : EquipmentRowUIs()) row->UpgradeItem();
}

void PanelEquipmentLeft::Show(UnitUserData& hero) {
    EquipmentRoamingData& saved = BaseRoamingData::Instance().GetEquipmentRoamingData();
    std::vector<EquipmentUserData*> collected;
    std::vector<EquipmentUserData*> locked;
    // Pieces worn by this hero are left out of both groups, since the first section lists them
    // already.
    for (const EquipmentItemData& row : EquipmentTable::Get().Equipments()) {
        EquipmentUserData& piece = saved.GetItem(row);
        if (!hero.IsEquiped(piece)) (piece.isUnlocked ? collected : locked).push_back(&piece);
    }
    datas.clear();
    // Each title stands directly before its pieces. With 4 worn, 6 collected and none locked,
    // datas has 1 + 4 + 1 + 6 = 12 entries, and the second title is at index 5. The first two
    // titles appear even over an empty section.
    AddSection("ui/equipment_table_left_title_equipped", saved.GetItems(hero.unitType));
    AddSection("ui/equipment_table_left_title_collected", collected);
    if (!locked.empty()) AddSection("ui/equipment_table_left_title_lock", locked);
    // Comes last, because the list reads its cell count, heights and contents from datas.
    scroller->SetDelegate(this);
}

void PanelEquipmentLeft::AddSection(const char* titleTerm, const std::vector<EquipmentUserData*>& pieces) {
    datas.emplace_back(EquipmentHeader{GameLocalize::GetText(titleTerm)});
    // The entry points at the piece's record in the save instead of copying it, so a row drawn
    // again shows its present state.
    for (EquipmentUserData* piece : pieces) datas.emplace_back(EquipmentRow{piece->Data(), piece});
}

// Rows out of sight need no redraw: GetCellView fills them from the save when they scroll in.
std::vector<EquipmentRowUI*> PanelEquipmentLeft::EquipmentRowUIs() const {
    return scroller->object.GetAllInChildren<EquipmentRowUI>();
}

void PanelEquipmentUI::Refresh() {
    panelEquipmentLeft->Refresh();
    if (panelEquipmentRight->IsActiveAndEnabled()) panelEquipmentRight->Refresh();
}

void PanelEquipmentUI::Choose(EquipmentType equipmentType) {
    // The choice is set first, because the steps below read it through HeroManager.
    HeroManager::Instance()->equipmentTypeChoose = equipmentType;
    ShowUpgradePanelIfChosen();
    panelEquipmentRight->Refresh();
    panelEquipmentLeft->CleanChooseItem();
}

// levelFake is the number of levels gained, not the level reached. There is one record for each
// type, so a repeated preview updates it instead of adding another.
void PanelEquipmentUI::SetFakeEquipment(EquipmentType equipmentType, int levelFake, int exp) {
    if (EquipmentFake* known = FindBy(equipmentFakes, &EquipmentFake::equipmentType, equipmentType)) {
        known->levelFake = levelFake;
    } else {
        equipmentFakes.push_back({equipmentType, levelFake, exp});
    }
    panelEquipmentLeft->UpgradeItemChoose();
}

// The pointer leads into equipmentFakes and must not be kept: adding a record or clearing them can
// leave it dangling.
const EquipmentFake* PanelEquipmentUI::GeFakeEquipment(EquipmentType equipmentType) const {
    return FindBy(equipmentFakes, &EquipmentFake::equipmentType, equipmentType);
}

int PanelEquipmentUI::GetLevelFakeEquipment(EquipmentType equipmentType) const {
    const EquipmentFake* record = GeFakeEquipment(equipmentType);
    return record ? record->levelFake : 0;
}

int PanelEquipmentUI::GetExpFakeEquipment(EquipmentType equipmentType) const {
    const EquipmentFake* record = GeFakeEquipment(equipmentType);
    return record ? record->exp : 0;
}

void PanelEquipmentUI::OnEnable() {
    BaseRoamingData::Instance().GetEquipmentRoamingData().RefreshData();
    onRefresh.Add(this, &PanelEquipmentUI::Refresh);
    // The choice lives outside this page, so a piece may already be chosen when the page opens.
    ShowUpgradePanelIfChosen();
}

void PanelEquipmentUI::OnDisable() { onRefresh.Remove(this, &PanelEquipmentUI::Refresh); }

void PanelEquipmentUI::ShowUpgradePanelIfChosen() {
    const bool isChosen = HeroManager::Instance()->equipmentTypeChoose != EquipmentType::None;
    panelEquipmentRight->object.SetActive(isChosen);
    goNothingChosen->SetActive(!isChosen);
}
