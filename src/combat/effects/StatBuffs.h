#pragma once

#include <string>

#include "combat/effects/IEffect.h"
#include "core/Constants.h"

// The ways in which passives, talents, equipment and boost items better a unit. Each plays a StatEffect template,
// by name, and that template says which stat changes.
namespace StatBuffs {

// Taken back when the time is over.
void RaiseFor(const std::string& effect, IUnit& unit, float amount, float duration,
              SourceEffectType source = SourceEffectType::None);
// Never taken back. On health, it is a heal.
void RaiseForGood(const std::string& effect, IUnit& unit, float amount,
                  float shownFor = ConfigConstants::DefaultEffectDuration);
void RaiseMaxHealth(const std::string& effect, IUnit& unit, float amount);
// Changes nothing: the sign of a change made some other way.
void Show(const std::string& effect, IUnit& unit, float duration);

}  // namespace StatBuffs
