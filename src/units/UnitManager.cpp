#include "units/UnitManager.h"

#include "units/DynamicUnit.h"

DynamicUnit* UnitManager::LocalHero() {
    const UnitManager* manager = Instance();
    return manager ? manager->player.Get() : nullptr;
}

// A copy's team id is taken apart from those of this client's own units, so that no two units are allies on any
// client, whoever is master.
void UnitManager::AddUnit(DynamicUnit& unit) {
    unit.teamId = --copyTeamIdSequence;
    allUnits.emplace_back(unit);
    unit.OnDead.Add(this, &UnitManager::HandleOnCopyDead);
    if (unit.playerType == PlayerType::Player) {
        unit.object.SetParent(&object, true);
    } else if (aiContainer) {
        unit.object.SetParent(aiContainer, true);
    }
}

void UnitManager::MakeOwn(DynamicUnit& unit) {
    unit.teamId = ++teamIdSequence;
    ListenAsOwner(unit);
}

void UnitManager::ListenAsOwner(DynamicUnit& unit) {
    unit.OnDead.Remove(this, &UnitManager::HandleOnCopyDead);
    unit.OnDead.Add(this, &UnitManager::HandleOnDead);
}

// Without them the new master would count only the bots that it spawned itself towards a full room, and a room whose
// master left between the bot fill and the start would never start.
void UnitManager::TakeOverBots() {
    for (engine::Object* child : aiContainer->Children()) {
        auto* bot = child->Get<DynamicUnit>();
        const auto isBot = [&](const DynamicUnit* listed) { return listed == bot; };
        if (!bot || bot->isDead || !bot->IsMine() || std::ranges::any_of(aiUnits, isBot)) continue;
        ListenAsOwner(*bot);
        aiUnits.emplace_back(*bot);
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
