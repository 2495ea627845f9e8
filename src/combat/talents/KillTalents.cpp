/*
 * Rewards a unit for its kills, either a limited number of times or at each one. HandleOnKill of
 * the stacking base checks the limit, counts the kill and then calls Reward, which can therefore
 * use the count. The damage, speed and critical rewards apply wherever the kill is handled, while
 * the health ones start where the unit IsMine and reach SyncBuffEffect through ApplyEverywhere.
 */
#include "combat/talents/KillTalents.h"

#include "combat/effects/EffectPool.h"
#include "combat/effects/StatBuffs.h"

using namespace ParseDataKeyConstants;

namespace {

constexpr float critSignSeconds = 3;

}  // namespace

void StackingKillTalent::HandleOnKill() {
    // With a limit of 3, the first three kills are rewarded and the fourth only ends the
    // listening.
    if (stackCurrent >= static_cast<int>(Value(limitKey))) return StopListening();
    ++stackCurrent;
    Reward();
}

void IncreaseDamageOnKillTalent::Reward() {
    StatBuffs::RaiseForGood(EffectIdConstants::DamageTalent, *unit, unit->BaseDamage() * Value(DAMAGE_PERCENT));
}

void IncreaseMoveSpeedOnKillTalent::Reward() {
    StatBuffs::RaiseForGood(EffectIdConstants::MoveSpeedTalent, *unit,
                            unit->BaseMoveSpeed() * Value(MOVE_SPEED_PERCENT));
}

void IncreaseCritDamageOnKillTalent::Reward() {
    const float step = unit->BaseCritDamage() * Value(CRIT_DAMAGE_PERCENT);
    // With a step of 10, three kills add 10, 20 and 30, which makes 60 in all.
    unit->SetCritDamage(unit->CritDamage() + step * static_cast<float>(stackCurrent));
    StatBuffs::Show(EffectIdConstants::CritDamage, *unit, critSignSeconds);
}

void IncreaseHPPerKillTalent::Init() {
    stackCurrent = 0;
    StackingKillTalent::Init();
}

void IncreaseHPPerKillTalent::Reward() {
    if (unit->IsMine()) ApplyEverywhere(*unit);
}

void IncreaseHPPerKillTalent::SyncBuffEffect(IUnit&) {
    // One amount raises both the maximum and the health, so the missing health stays the same:
    // with 10 added, 60 of 100 becomes 70 of 110.
    const float amount = unit->BaseHealth() * Value(HEALTH_PERCENT);
    StatBuffs::RaiseMaxHealth(EffectIdConstants::Health, *unit, amount);
    StatBuffs::RaiseForGood(EffectIdConstants::Health, *unit, amount);
}

void RecoverHealthOnKillTalent::HandleOnKill() {
    if (unit->IsMine()) ApplyEverywhere(*unit);
}

void RecoverHealthOnKillTalent::SyncBuffEffect(IUnit&) {
    StatBuffs::RaiseForGood(EffectIdConstants::Health, *unit, unit->BaseHealth() * Value(HEALTH_PERCENT));
}
