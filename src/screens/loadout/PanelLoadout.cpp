/*
 * Drives the loadout page from the hero that HeroManager has on show. PanelLoadout listens to
 * onRefresh while it is enabled, and Refresh then sets the buttons and equipment slots from the
 * save. Choosing a hero for battle writes the save and raises the same event, so the page redraws
 * itself by that route. PanelLoadoutLeft fills the skill column whenever its Show is called with a
 * hero.
 */
#include "screens/loadout/PanelLoadout.h"

#include "data/save/BaseRoamingData.h"
#include "data/tables/UnitTables.h"
#include "screens/Navigation.h"
#include "screens/items/ItemViews.h"
#include "screens/showcase/HeroManager.h"
#include "services/GameLocalize.h"
#include "ui/panels/UIMenuManager.h"

void PanelLoadout::Refresh() {
    const UnitUserData* hero = HeroManager::CurrentHeroUserData();
    if (!hero) return;
    BaseRoamingData& save = BaseRoamingData::Instance();
    buttonLevelUp->object.SetActive(hero->isUnlocked);
    // Hidden for the hero already chosen for battle, so there is nothing to select twice.
    buttonSelect->object.SetActive(hero->isUnlocked &&
                                   hero->unitType != save.GetUnitRoamingData().indexUnitSelectBattle);
    buttonSummon->object.SetActive(!hero->isUnlocked);

    const std::vector<EquipmentUserData*> worn = save.GetEquipmentRoamingData().GetItems(hero->unitType);
    // Buttons past the end of the worn list are given nulls, which replace the piece of the hero
    // shown before: with two pieces and six buttons, the last four get nulls.
    for (std::size_t i = 0; i < buttonEquipments.size(); ++i) {
        const EquipmentUserData* piece = i < worn.size() ? worn[i] : nullptr;
        buttonEquipments[i]->object.Require<UIEquipmentItem>().SetData(piece ? piece->Data() : nullptr, piece);
    }
}

void PanelLoadout::OnStart() {
    OpenOnClick(*buttonLevelUp, PanelType::PANEL_TALENT);
    buttonSummon->onClick.Add(this, OpenStoreOnBoxes);
    buttonSelect->onClick.Add(this, &PanelLoadout::SelectForBattle);
    // The slot is captured by value, because the loop variable is gone by the time of a click.
    for (engine::Button* slot : buttonEquipments) slot->onClick.Add(this, [this, slot] { OpenEquipment(*slot); });
}

void PanelLoadout::OnEnable() {
    SimpleSlideMenu::OnEnable();
    engine::Event<>& onRefresh = HeroManager::Instance()->onRefresh;
    // Subscribed before the event is raised, so this page is filled by the same call that tells
    // the other listeners.
    onRefresh.Add(this, &PanelLoadout::Refresh);
    onRefresh.Raise();
}

void PanelLoadout::OnDisable() {
    SimpleSlideMenu::OnDisable();
    // The manager may already be gone here, hence the check.
    if (HeroManager* heroes = HeroManager::Instance()) heroes->onRefresh.Remove(this, &PanelLoadout::Refresh);
}

void PanelLoadout::SelectForBattle() {
    UnitRoamingData& saved = BaseRoamingData::Instance().GetUnitRoamingData();
    saved.indexUnitSelectBattle = HeroManager::CurrentHeroUserData()->unitType;
    saved.SaveData();
    // Raised after the choice is stored, so Refresh sees the new value and hides the select
    // button.
    HeroManager::Instance()->onRefresh.Raise();
}

void PanelLoadout::OpenEquipment(const engine::Button& slot) {
    const EquipmentItemData* row = slot.object.Require<UIEquipmentItem>().itemLocalData;
    // The type is set before the panel is shown, so it is in place when the panel opens; a slot
    // without a piece passes None.
    HeroManager::Instance()->equipmentTypeChoose = row ? row->equipmentType : EquipmentType::None;
    UIMenuManager::Instance()->ShowPanel(PanelType::PANEL_EQUIPMENT);
}

void PanelLoadoutLeft::OnCreate() {
    for (engine::Button* button : buttonSkills) OpenOnClick(*button, PanelType::PANEL_TALENT);
    for (engine::Button* button : buttonTalents) OpenOnClick(*button, PanelType::PANEL_TALENT);
}

void PanelLoadoutLeft::Show(UnitUserData& hero) {
    const std::vector<SkillItemData>& skills = UnitTable::Get(hero.unitType).unitData.skillsData.skills;
    // The hero's table needs a skill for each button, as at() throws otherwise, and textSkills
    // must be at least as long as buttonSkills.
    for (std::size_t i = 0; i < buttonSkills.size(); ++i) {
        engine::Object& button = buttonSkills[i]->object;
        for (ChangeMaterial* look : button.GetAllInChildren<ChangeMaterial>()) look->SetLocked(!hero.isUnlocked);
        button.Children().front()->Require<engine::Image>().sprite = skills.at(i).spriteSkill;
        textSkills[i]->text = GameLocalize::GetTextTab(skills.at(i).nameKey);
    }
}
