/*
 * Applies the level-up passives that change stats directly, without waiting for a hit.
 */
#include "combat/passives/StatPassives.h"

#include "combat/effects/StatBuffs.h"

void StatPassive::Init() {
    // The share is taken of the base stat, so picks don't compound: on a base of 100, a pick of
    // 0.1 gives 10 and the next of 0.2 gives 20.
    StatBuffs::RaiseFor(effect, *unit, unit->GetBaseStat(stat) * PickValue(key), ConfigConstants::MaxTimeDuration);
}

void IncreaseHP::SetData(const SkillItemData& skillData, int newLevel) {
    LevelUpPassive::SetData(skillData, newLevel);
    // Level 0 means not picked yet, and PickValue would then ask for entry -1.
    const float desireHealthPercent = level > 0 ? PickValue(ParseDataKeyConstants::HEALTH_PERCENT) : 0;
    // Shares of 0.1 and then 0.25 give offsets of 0.1 and 0.15. Init adds the offset each time it
    // runs, so it must run once per SetData.
    offsetHealthPercent = desireHealthPercent - std::exchange(currentHealthPercent, desireHealthPercent);
}

void IncreaseHP::Init() {
    const float amount = unit->BaseHealth() * offsetHealthPercent;
    // The maximum first, so that those who follow the health see its true share.
    unit->SetMaxHealth(unit->MaxHealth() + amount);
    unit->SetHealth(unit->Health() + amount);
}
