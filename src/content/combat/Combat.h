#pragma once

#include "engine/runtime/Resources.h"

namespace content {

// Where the equipment pool looks for the templates of NameConstants::Equipment.
inline constexpr char equipmentFolder[] = "Equipments/";

// For a scene in which units fight: adds the pools of bullets, effects and equipment, and sets the layer matrix.
void AddCombatPools(engine::Object& parent);

// The templates of bullets, effects, pick-ups and equipment.
void RegisterCombat(engine::Resources& resources);

}  // namespace content
