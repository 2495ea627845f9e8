/*
 * Fills the hero list from the save and passes a click on a cell to HeroManager. The list index
 * doubles as the UnitType value, both for finding the saved hero and for reporting the click. The
 * panel keeps its own mark of the hero on show, which begins as the battle hero and moves with
 * each click.
 */
#include "screens/loadout/HeroList.h"

#include "data/save/BaseRoamingData.h"
#include "engine/runtime/Enum.h"
#include "screens/showcase/HeroManager.h"

namespace {

const UnitUserData& SavedHero(int unitType) {
    return BaseRoamingData::Instance().GetUnitRoamingData().GetUnit(static_cast<UnitType>(unitType));
}

UnitType BattleHero() { return BaseRoamingData::Instance().GetUnitRoamingData().indexUnitSelectBattle; }

}  // namespace

void HeroItemUI::SetData(int cell, const UnitUserData& unitData, bool isCharacterSelect,
                         engine::Callback<int> callback) {
    index = cell;
    callBack = std::move(callback);
    SetLock(!unitData.isUnlocked);
    imageIcon->sprite = HeroIcon(unitData.unitType);
    textLevel->text = std::to_string(unitData.Level() + 1);
    // An unselected cell is put back to zero, since a reused cell may still be at the selected
    // position.
    engine::RectOf(*goCharacterSelect).SetAnchoredPosition(isCharacterSelect ? posCharacterSelect : engine::Vec2{});
    goSelectMark->SetActive(isCharacterSelect);
}

void HeroItemUI::SetData(const BaseItem& reward) {
    SetData(reward.id, SavedHero(reward.id), false, {});
    // Must follow the call above, which locks the cell if the player does not own the hero yet. A
    // reward is shown unlocked either way, with the saved level.
    SetLock(false);
}

void HeroItemUI::SetLock(bool isLocked) {
    GoUnlock->SetActive(isLocked);
    goLevelBadge->SetActive(!isLocked);
    imageIcon->object.Require<ChangeMaterial>().SetLocked(isLocked);
    imageOutline->object.Require<ChangeMaterial>().SetLocked(isLocked);
}

// The handler is added once and reads index and callBack at the time of the click, so it stays
// right when the cell is bound to another hero.
void HeroItemUI::OnStart() {
    // The call runs on a copy, since it has the list bind this cell anew.
    if (button) button->onClick.Add(this, [this] { engine::Callback<int>{callBack}(index); });
}

engine::ListCell& PanelScrollViewHero::GetCellView(engine::ListView& list, int dataIndex, int /*cellIndex*/) {
    auto& cell = list.GetCellView<HeroItemUI>(characterItemUI);
    const UnitUserData& hero = SavedHero(dataIndex);
    cell.object.name = "Hero" + engine::EnumName(hero.unitType);
    cell.SetData(dataIndex, hero, hero.unitType == unitTypeSelectShow, {this, &PanelScrollViewHero::HandleCallback});
    return cell;
}

void PanelScrollViewHero::HandleCallback(int index) {
    HeroManager& heroes = *HeroManager::Instance();
    // Drops the preview made for the hero shown before.
    heroes.unitUserDataFake = {};
    heroes.SetHeroShow(static_cast<UnitType>(index));
    // Set before the events are raised, because GetCellView compares each hero with it when the
    // cells are bound again.
    unitTypeSelectShow = static_cast<UnitType>(index);
    heroes.onReset.Raise();
    heroes.onRefresh.Raise();
}

void PanelScrollViewHero::OnCreate() { unitTypeSelectShow = BattleHero(); }

// So that the next opening marks the hero chosen for battle.
void PanelScrollViewHero::OnDisable() {
    HeroView::OnDisable();
    unitTypeSelectShow = BattleHero();
}

void PanelScrollViewHero::Show(UnitUserData& /*hero*/) { scroller->SetDelegate(this); }
