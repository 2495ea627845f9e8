#pragma once

#include "engine/runtime/Object.h"

// Shallow water, which slows the units inside its trigger volume and holds their OnWater status.
class WaterController final : public engine::Component {
public:
    float moveSlowPercent = 20;  // of the unit's base move speed
};
