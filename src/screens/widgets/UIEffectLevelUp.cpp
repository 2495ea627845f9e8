/*
 * Asks the effect pool for the level-up burst at the unit's position at the time of the call.
 */
#include "screens/widgets/UIEffectLevelUp.h"

#include "combat/effects/EffectPool.h"
#include "units/IUnit.h"

namespace {

constexpr float duration = 1;

}  // namespace

void UIEffectLevelUp::ShowLevelUpPartical(IUnit& victim) const {
    EffectPool::Play(EffectIdConstants::LevelUpPartical, {nullptr, &victim, duration, victim.Position()});
}
