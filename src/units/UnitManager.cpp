#include "units/UnitManager.h"

#include "units/DynamicUnit.h"

DynamicUnit* UnitManager::LocalHero() {
    const UnitManager* manager = Instance();
    return manager ? manager->player.Get() : nullptr;
}

void UnitManager::AddUnit(DynamicUnit& unit) {
    unit.teamId = ++teamIdSequence;
    allUnits.emplace_back(unit);
    if (unit.playerType == PlayerType::Player) {
        playerUnits.emplace_back(unit);
        unit.object.SetParent(&object, true);
    } else {
        aiUnits.emplace_back(unit);
        if (aiContainer) unit.object.SetParent(aiContainer, true);
    }
}

void UnitManager::HideAllUnit() {
    for (engine::Object* bot : std::vector(aiContainer->Children())) bot->SetActive(false);
    for (const auto& hero : playerUnits) {
        if (hero && hero != player) hero->object.SetActive(false);
    }
}

void UnitManager::HideAllHealthBar() {
    for (DynamicUnit* bot : aiUnits) {
        if (bot) bot->SetActiveHealthBar(false);
    }
}

void UnitManager::SetActiveAllHealthUI(bool isActive) {
    for (DynamicUnit* bot : aiUnits) {
        if (bot) bot->SetActiveHealthBar(isActive && !bot->isHidden);
    }
    if (player) player->SetActiveHealthBar(isActive);
}
