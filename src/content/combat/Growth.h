#pragma once

#include "engine/runtime/Resources.h"

class DynamicUnit;

namespace content {

// For a battle scene, beside AddCombatPools: the spawner of exp orbs, and the manager and pool of boost items.
void AddPickUps(engine::Object& parent);

// Gives a unit that is being built its level plan, and a hero its passives and talents.
void AddGrowth(DynamicUnit& unit);

// The templates of orbs, boost items and equipment, and the effects that only they and the talents use.
void RegisterGrowth(engine::Resources& resources);

}  // namespace content
