/*
 * Changes numbers on a victim: health through repeated hits, one stat, or the speed of picking up
 * items. SetData has to run before Apply, which works from the amounts stored there. The stat and
 * pick-up effects remember the change they made, and Revoke subtracts that instead of working it
 * out again.
 */
#include "combat/effects/ValueEffects.h"

#include <limits>

#include "core/Constants.h"
#include "core/GamePlayUtility.h"
#include "core/Log.h"
#include "units/DynamicUnit.h"

namespace {

constexpr float timePerDamage = ConfigConstants::TimeBurnDefault;
// Of a whole tick. Less is only rounding, and would still take the one point that every hit takes.
constexpr float leastTickShare = 0.01f;

}  // namespace

void BurnEffect::SetData(const EffectData& data) {
    DynamicEffect::SetData(data);
    const float amount = dynamic_cast<const BurnEffectData&>(data).damage;
    // A duration this long counts as endless, and the amount is then damage per second rather than
    // a total.
    if (data.duration >= ConfigConstants::MaxTimeDuration / 2) return SetDamagePerSecond(amount);
    // With ticks of 0.25 s, 40 damage over 2 s makes 5 a tick. The max keeps a duration of 0 from
    // dividing by zero: the first tick then takes the whole amount.
    damage = amount * timePerDamage / std::max(data.duration, timePerDamage);
    damageRemain = amount;
}

void BurnEffect::SetDamagePerSecond(float damagePerSecond) {
    damage = damagePerSecond * timePerDamage;
    // Infinity less a finite tick is still infinity, so the burn never runs out.
    damageRemain = std::numeric_limits<float>::infinity();
}

// Neither water nor a ward keeps the zone off.
bool BurnEffect::CheckCanApply() const {
    return sourceEffectType == SourceEffectType::BurnZone ? !Victim()->isDead : DynamicEffect::CheckCanApply();
}

void BurnEffect::Apply() {
    DynamicEffect::Apply();
    InvokeRepeating(&BurnEffect::Tick, timePerDamage, timePerDamage);
    // The repeats start one tick later, so this call gives the immediate hit.
    Tick();
}

// A burn that is only shown sends nothing.
void BurnEffect::Tick() {
    const float amount = std::min(damage, damageRemain);
    // After eight ticks of 5, a rounding rest of 0.001 is below 0.05 and is dropped. A damage of 0
    // stops here too.
    if (amount <= damage * leastTickShare || !Victim()) return;
    damageRemain -= amount;
    Victim()->SyncTakeDamage(amount, attackType, Attacker());
}

void StatEffect::SetData(const EffectData& data) {
    DynamicEffect::SetData(data);
    change = dynamic_cast<const StatEffectData&>(data).change;
}

bool StatEffect::CheckCanApply() const { return statType != StatType::None && DynamicEffect::CheckCanApply(); }

void StatEffect::Apply() {
    DynamicEffect::Apply();
    IUnit& victim = *Victim();
    const float amount = change.isIncrease ? change.statValue : -change.statValue;
    if (!change.canChangeBaseStat) {
        const float oldValue = victim.GetStat(statType);
        const float newValue = GamePlayUtility::ClampStat(statType, oldValue + amount, victim.MaxHealth());
        // Stores what the clamp let through: +30 on 90 of 100 health stores 10, and the end takes
        // back 10.
        valueChange = change.canRestoreValueChange ? newValue - oldValue : 0;
        victim.SetStat(statType, newValue);
    } else if (statType == StatType::Health) {
        victim.SetMaxHealth(std::max(victim.MaxHealth() + amount, 0.0f));
    } else {
        Log::Error("[Effect] Not implement: ", statType);
    }
}

void StatEffect::Revoke() {
    DynamicEffect::Revoke();
    // Zeroed as it is read, so neither a second Revoke nor a later use that leaves valueChange
    // alone takes it back again.
    const float toUndo = std::exchange(valueChange, 0);
    IUnit* victim = Victim();
    // Subtracts from the present value, which keeps changes made by others in the meantime.
    if (victim && toUndo != 0) victim->SetStat(statType, victim->GetStat(statType) - toUndo);
}

void PickUpBoostItemEffect::SetData(const EffectData& data) {
    DynamicEffect::SetData(data);
    speedPercent = dynamic_cast<const PickUpBoostItemData&>(data).speedPercent;
}

void PickUpBoostItemEffect::Apply() {
    DynamicEffect::Apply();
    auto* unit = Victim()->GetUnitType<DynamicUnit>();
    if (!unit) return;
    valueChange = unit->coolDownItemSpeed * speedPercent;
    unit->coolDownItemSpeed += valueChange;
}

void PickUpBoostItemEffect::Revoke() {
    DynamicEffect::Revoke();
    if (auto* unit = dynamic_cast<DynamicUnit*>(Victim())) unit->coolDownItemSpeed -= valueChange;
}
