#include "combat/equipment/ToolkitEquipment.h"

#include "combat/effects/EffectPool.h"
#include "core/ParseDataKeyConstants.h"
#include "units/IUnit.h"

void ToolkitEquipment::SetData(const SkillItemData& skillData, int level) {
    IEquipmentBullet::SetData(skillData, level);
    health_percent = skillData.GetValue(ParseDataKeyConstants::HEALTH_PERCENT, level);
}

void ToolkitEquipment::AddShield(engine::Vec3 position) {
    StartCooldown();
    IUnit& wearer = *Victim();
    StatEffectData data(nullptr, wearer, ConfigConstants::DefaultEffectDuration,
                        {.statValue = wearer.BaseHealth() * health_percent, .canRestoreValueChange = false});
    data.position = position;
    EffectPool::Play(shieldEffect, data);
}
