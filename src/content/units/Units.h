#pragma once

#include "core/GameTypes.h"
#include "engine/runtime/Resources.h"

class DynamicUnit;

namespace content {

// The names of the children that hold a unit's skills with its passives, and its talents. Whatever skill components
// are on or below them when SetReference runs are the unit's.
inline constexpr char skillsObject[] = "Skills";
inline constexpr char talentsObject[] = "Talents";

// A hero's template is "Units/" and its name, a bot kind's "Units/" and the name of its UnitType.
std::string UnitTemplatePath(UnitType type);

// Builds a whole unit on an inactive root.
DynamicUnit& BuildUnit(engine::Object& root, UnitType type);

// The networked templates of the six heroes and the three bot kinds.
void RegisterUnits(engine::Resources& resources);

}  // namespace content
