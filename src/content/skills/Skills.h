#pragma once

#include "engine/runtime/Object.h"

namespace engine {
class Resources;
}

class DynamicUnit;
class ISkillActive;

namespace content {

// Gives a unit's template the active skills that its kind carries, in the order of their buttons. Bots have none.
void AddHeroSkills(DynamicUnit& unit);
// Adds the skill that plays one row of the hero's table, carried or not. Throws for an id that the hero lacks.
ISkillActive& AddHeroSkill(DynamicUnit& hero, int id);

// Adds the scene's SkillDirection with its ground indicators.
void AddAimIndicators(engine::Object& parent);

// The effect templates that only skills use.
void RegisterSkillEffects(engine::Resources& resources);

}  // namespace content
