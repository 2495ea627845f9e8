#pragma once

#include "engine/runtime/Object.h"

class IUnit;

// Plays the burst that marks a level gained in a match. It sits on a unit's health bar.
class UIEffectLevelUp final : public engine::Component {
public:
    void ShowLevelUpPartical(IUnit& victim) const;
};
