#pragma once

#include "core/GameTypes.h"
#include "engine/runtime/Object.h"

namespace content {

// Adds the animator with the state machine of that kind of unit, the components that drive it and listen to it, and the
// view through which copies are seen to run and attack.
void AddUnitAnimator(engine::Object& root, UnitType type);

}  // namespace content
