#pragma once

#include "engine/runtime/Resources.h"

class DynamicUnit;

namespace content {

// For a battle scene, beside AddCombatPools: the spawner of exp orbs, and the manager and pool of boost items.
void AddPickUps(engine::Object& parent);
// The templates of orbs, of boost items, and of the wall that one of them raises.
void RegisterPickUps(engine::Resources& resources);

// Gives a unit that is being built its level plan, and a hero its passives and talents.
void AddGrowth(DynamicUnit& unit);

// The templates of equipment, and the effects that only they use.
void RegisterEquipment(engine::Resources& resources);

}  // namespace content
