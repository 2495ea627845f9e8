#pragma once

#include "core/Constants.h"

// Which physics layer is for what in a battle. Anything on another layer touches nothing.
namespace UnitLayers {

inline constexpr int unit = LayerConstants::Ally;           // every living unit
inline constexpr int hit = LayerConstants::AttackAlly;      // hit volumes, arrows, traps and pick-ups
inline constexpr int wall = LayerConstants::Environment;    // solid scenery, which stops arrows
inline constexpr int barrier = LayerConstants::Walkable;    // likewise
inline constexpr int area = LayerConstants::IgnoreRaycast;  // grass, roofs and water
inline constexpr int sense = LayerConstants::AttackAll;     // a bot's detection sphere

// Sets the current App's layer matrix.
void SetUpContacts();

}  // namespace UnitLayers
