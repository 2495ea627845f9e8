/*
 * Wraps each kind of stat gain in a StatEffectData and hands it to EffectPool::Play. The flags of
 * the StatChange decide what happens at the end of the effect and whether the current value or the
 * maximum moves.
 */
#include "combat/effects/StatBuffs.h"

#include "combat/effects/EffectPool.h"

namespace StatBuffs {

void RaiseFor(const std::string& effect, IUnit& unit, float amount, float duration, SourceEffectType source) {
    EffectPool::Play(effect, StatEffectData(nullptr, unit, duration, {.statValue = amount}), source);
}

void RaiseForGood(const std::string& effect, IUnit& unit, float amount, float shownFor) {
    EffectPool::Play(effect,
                     StatEffectData(nullptr, unit, shownFor, {.statValue = amount, .canRestoreValueChange = false}));
}

// canChangeBaseStat sends the amount to the maximum health, which StatEffect does for the Health
// stat alone.
void RaiseMaxHealth(const std::string& effect, IUnit& unit, float amount) {
    const StatChange change{.statValue = amount, .canRestoreValueChange = false, .canChangeBaseStat = true};
    EffectPool::Play(effect, StatEffectData(nullptr, unit, ConfigConstants::DefaultEffectDuration, change));
}

void Show(const std::string& effect, IUnit& unit, float duration) { RaiseForGood(effect, unit, 0, duration); }

}  // namespace StatBuffs
