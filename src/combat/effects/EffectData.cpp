/*
 * Builds the common effect data, either from a given point or from a body point of the victim.
 */
#include "combat/effects/EffectData.h"

#include "core/GamePlayUtility.h"
#include "units/IUnit.h"

EffectData::EffectData(IUnit* attacker, IUnit* victim, float duration, engine::Vec3 position,
                       engine::Vec3 lookDirection)
    : attacker(attacker), victim(victim), duration(duration), position(position), lookDirection(lookDirection) {}

// The point is worked out once, here; an effect with a victim looks up its own point again when it
// starts.
EffectData::EffectData(IUnit* attacker, IUnit& victim, float duration, EffectPositionType positionType,
                       engine::Vec3 lookDirection)
    : EffectData(attacker, &victim, duration, GamePlayUtility::GetEffectPosition(victim, positionType), lookDirection) {
}
