/*
 * Answers hits on the talent's unit and changes of its health. Handlers of OnCalculateTakeDamage
 * can scale the damage through their reference, while those of OnTakeDamage leave it as it is. The
 * two talents with a SyncBuffEffect act only where the unit IsMine, and go through ApplyEverywhere
 * to show their effect. The low-health talents share the isActive flag and call Switch when it
 * flips, so a bonus is given and taken back in turn.
 */
#include "combat/talents/DefenceTalents.h"

#include "combat/effects/EffectPool.h"
#include "combat/effects/StatBuffs.h"
#include "core/GamePlayUtility.h"
#include "core/ParseDataKeyConstants.h"

using GamePlayUtility::IsNormalAttack;
using namespace ParseDataKeyConstants;

namespace {

constexpr float wardDelay = 0.3f;

}  // namespace

void ChaserInvisibleOnTakeDamageTalent::OnCalculateTakeDamageHandle(float&, const Hit& hit) {
    if (unit->IsMine() && !unit->isDead && IsNormalAttack(hit.attackType) && Draw(INVISIBLE_PERCENT)) {
        // SyncBuffEffect ignores the unit passed here, so the talent's own unit can stand in when
        // the hit has no attacker.
        ApplyEverywhere(hit.attacker ? *hit.attacker : *unit);
    }
}

void ChaserInvisibleOnTakeDamageTalent::SyncBuffEffect(IUnit&) {
    if (unit->unitType != UnitType::Chaser) return;
    EffectPool::Play(EffectIdConstants::InvisibleEffect, {nullptr, unit, Value(INVISIBLE_TIME)});
}

void ReduceDamageTakenFromTwoHandTalent::OnCalculateTakeDamageHandle(float& value, const Hit& hit) {
    if (hit.attacker && hit.attacker->unitClass == UnitClass::TwoHanded && hit.IsSkillOr(AttackType::Melee)) {
        // Reductions multiply: with a share of 0.2, a hit of 50 drops to 40, and a second such
        // talent would make it 32.
        value *= 1 - Value(DAMAGE_PERCENT);
    }
}

void ReduceTakeDamageLowHPTalent::OnCalculateTakeDamageHandle(float& value, const Hit& hit) {
    if (unit->HealthPercent() <= Value(HEALTH_PERCENT) && IsNormalAttack(hit.attackType))
        value *= 1 - Value(DAMAGE_PERCENT);
}

void IncreaseCriticalOnAttackTalent::HandleOnTakeDamage() {
    if (!Draw(RATE_PERCENT)) return;
    StatBuffs::RaiseFor(EffectIdConstants::CritRateTalent, *unit, unit->BaseCritRate() * Value(CRIT_RATE_PERCENT),
                        Value(TIME));
}

void ReturningDamageTalent::HandleOnTakeDamage(const Hit& hit) {
    if (hit.damage > 0 && Draw(RATE_PERCENT) && IsNormalAttack(hit.attackType) && hit.attacker && unit->IsMine()) {
        hit.attacker->SyncTakeDamage(Value(PERCENT_OF_DAMAGE) * hit.damage, AttackType::Return, unit);
    }
}

void AntiEffectDebuffTalent::OnTakeDamage(const Hit& hit) {
    if (Draw(RATE_PERCENT) && hit.attackType != AttackType::BurnZone && unit->IsMine()) ApplyEverywhere(*unit);
}

void AntiEffectDebuffTalent::SyncBuffEffect(IUnit&) { StartRoutine(Wait()); }

engine::Routine AntiEffectDebuffTalent::Wait() {
    co_await engine::Seconds(wardDelay);
    EffectPool::Play(EffectIdConstants::AntiEffectTalent, {nullptr, unit, Value(TIME)});
}

void LowHealthTalent::OnHPChangeHandle(IUnit&, StatType stat, float, float) {
    if (stat != StatType::Health && stat != StatType::Shield) return;
    const bool isLow = unit->HealthPercent() < Value(HEALTH_PERCENT);
    // Acts on a crossing only. With a share of 0.3, falling from 0.5 to 0.25 gives the bonus,
    // going on to 0.2 changes nothing, and rising to exactly 0.3 takes it back.
    if (std::exchange(isActive, isLow) != isLow) Switch(isLow);
}

void DecreaseCDLowHPTalent::Switch(bool isIncrease) {
    unit->coolDownSkill += isIncrease ? Value(COOLDOWN) : -Value(COOLDOWN);
}

void IncreaseASLowHPTalent::Init() {
    // The unit has just rebuilt its stats, without the bonus.
    isActive = false;
    LowHealthTalent::Init();
}

void IncreaseASLowHPTalent::Switch(bool isIncrease) {
    // The amount is kept so that what is taken back equals what was given, even if the base attack
    // speed has changed in between.
    if (isIncrease) cacheValue = unit->BaseAttackSpeed() * Value(ATTACK_SPEED_PERCENT);
    unit->SetAttackSpeed(unit->AttackSpeed() + (isIncrease ? cacheValue : -cacheValue));
}
