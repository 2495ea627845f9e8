/*
 * Starts the cooldown and plays a lasting stat gain, worth a share of the wearer's base health, at
 * the given position; the caller has to check isReady first.
 */
#include "combat/equipment/ToolkitEquipment.h"

#include "combat/effects/EffectPool.h"
#include "core/ParseDataKeyConstants.h"

void ToolkitEquipment::AddShield(engine::Vec3 position) {
    StartCooldown();
    IUnit& wearer = Wearer();
    StatEffectData data(nullptr, wearer, ConfigConstants::DefaultEffectDuration,
                        {.statValue = wearer.BaseHealth() * Value(ParseDataKeyConstants::HEALTH_PERCENT),
                         .canRestoreValueChange = false});
    data.position = position;
    EffectPool::Play(shieldEffect, data);
}
