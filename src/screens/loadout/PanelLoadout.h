#pragma once

#include <vector>

#include "engine/gui/Text.h"
#include "screens/showcase/Showcase.h"
#include "ui/panels/SimpleSlideMenu.h"

// The page of the hero on show: what he wears, and whether he can be levelled, taken into battle or has yet to be won.
class PanelLoadout final : public SimpleSlideMenu {
public:
    engine::Ref<engine::Button> buttonLevelUp;
    engine::Ref<engine::Button> buttonSelect;
    engine::Ref<engine::Button> buttonSummon;
    std::vector<engine::Ref<engine::Button>> buttonEquipments;  // each carries a UIEquipmentItem

    void Refresh();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void SelectForBattle();
    void OpenEquipment(const engine::Button& slot);
};

// The loadout's column of skills. Every button in it opens the hero's upgrade page.
class PanelLoadoutLeft final : public HeroView {
public:
    // The first child of each is the skill's icon; both carry a ChangeMaterial.
    std::vector<engine::Ref<engine::Button>> buttonSkills;
    std::vector<engine::Ref<engine::Text>> textSkills;  // their names
    std::vector<engine::Ref<engine::Button>> buttonTalents;

private:
    void OnCreate() override;
    void Show(UnitUserData& hero) override;
};
