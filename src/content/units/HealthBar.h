#pragma once

#include "engine/runtime/Object.h"

class UIHealthBar;

namespace content {

// Adds the child "HealthBar", which floats over a unit's head.
UIHealthBar& AddHealthBar(engine::Object& unit);

}  // namespace content
