/*
 * Derives template names from the enumerators' own names, so renaming an enumerator changes the
 * result, and gives access to the shared level record.
 */
#include "core/Constants.h"

#include "engine/runtime/Enum.h"
#include "engine/runtime/Slot.h"

std::string NameConstants::GetUnit(UnitType unitType) { return IsHero(unitType) ? engine::EnumName(unitType) : ""; }

std::string NameConstants::Equipment(EquipmentType equipmentType) {
    return engine::EnumName(equipmentType) + "Equipment";
}

ConstantCurrentLevel& ConstantCurrentLevel::Instance() { return engine::Slot<ConstantCurrentLevel>(); }
