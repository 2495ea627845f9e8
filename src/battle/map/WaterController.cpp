/*
 * Records the speed each unit loses on entering the water, and uses that record both to ignore
 * repeated entries and to restore the speed on leaving.
 */
#include "battle/map/WaterController.h"

#include "battle/hud/SkillManagerUI.h"
#include "engine/physics/Collider.h"
#include "units/DynamicUnit.h"

void WaterController::OnTriggerEnter(engine::Collider& other) {
    DynamicUnit* unit = other.object.Get<DynamicUnit>();
    if (!unit || unitList.contains(unit)) return;
    // With 20 percent and a base speed of 5, 1 is taken: a unit at 7 wades at 6, and if a boost
    // makes that 8, it leaves at 9.
    const float amount = unit->BaseMoveSpeed() * MoveSlowPercent();
    unitList[unit] = amount;
    unit->HoldStatus(StatusType::OnWater);
    unit->SetMoveSpeed(unit->MoveSpeed() - amount);

    if (!unit->IsLocalHero()) return;
    if (enterSound) unit->PlaySound({enterSound});
    if (SkillManagerUI* buttons = SkillManagerUI::Instance()) buttons->LockAllSkill();
}

void WaterController::OnTriggerExit(engine::Collider& other) {
    DynamicUnit* unit = other.object.Get<DynamicUnit>();
    const auto taken = unitList.extract(unit);
    if (!unit || !taken) return;
    unit->ReleaseStatus(StatusType::OnWater);
    unit->SetMoveSpeed(unit->MoveSpeed() + taken.mapped());

    if (!unit->IsLocalHero()) return;
    if (SkillManagerUI* buttons = SkillManagerUI::Instance()) buttons->UnlockSkill();
}
