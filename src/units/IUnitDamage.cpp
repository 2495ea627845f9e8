/*
 * Takes a hit off a unit's health and tells both sides about it. The attacker's hooks and then the
 * victim's may change the damage, and its sign then decides: above zero it hurts, below zero it
 * heals, and zero ends the hit. Harm passes armour and shield before it reaches the health.
 * Listeners and effects come last, and only if something was left to apply.
 */
#include "combat/effects/EffectPool.h"
#include "core/Constants.h"
#include "core/GamePlayUtility.h"
#include "units/IUnit.h"

namespace {

constexpr float leastDamage = 1;

bool ShowsHealing(AttackType type) {
    return type == AttackType::Melee || type == AttackType::Range || type == AttackType::Healing;
}

}  // namespace

void IUnit::TakeDamage(const Hit& hit, bool isCrit) {
    float value = hit.damage;
    if (hit.attacker) hit.attacker->OnCalculateDealDamage.Raise(value, hit);
    // A critical hit multiplies the damage as it came in, and so discards what the attacker's hooks made of it.
    isCrit = isCrit && hit.attacker && value > 0;
    if (isCrit) value = hit.attacker->CritDamage() * hit.damage;
    OnCalculateTakeDamage.Raise(value, hit);
    if (value == 0) return;

    isTakeDamageCrit = isCrit;
    // Armour is taken off a heal too, which makes the heal larger.
    const float amount = value > 0 ? AbsorbWithShield(std::max(value - Armor(), leastDamage)) : value - Armor();
    // A heal stops at the maximum, yet health already above it is not cut down: at 90 of 100, an
    // amount of -30 gives 100.
    if (amount != 0) SetHealth(std::min(Health() - amount, std::max(Health(), MaxHealth())));
    isTakeDamageCrit = false;
    // The shield took it all, so nobody is told: damage 10, armour 4 and shield 20 leave 0.
    if (amount == 0) return;

    OnTakeDamage.Raise(hit);
    if (hit.attacker) {
        Hit dealt = hit;
        dealt.damage = value;
        hit.attacker->OnDealDamage.Raise(dealt);
    }
    ShowHitEffect(hit, amount);
}

// Gives what is left for the health.
float IUnit::AbsorbWithShield(float amount) {
    const float absorbed = std::min(Shield(), amount);
    if (absorbed <= 0) return amount;
    SetShield(Shield() - absorbed);
    return amount - absorbed;
}

void IUnit::ShowHitEffect(const Hit& hit, float amount) {
    if (amount < 0 && ShowsHealing(hit.attackType)) {
        EffectPool::Play(healingEffect,
                         {hit.attacker, this, ConfigConstants::DefaultEffectDuration, MiddlePosition(), Direction()});
    } else if (amount > 0 && hit.attacker && !isHideBloodEffect && GamePlayUtility::IsNormalAttack(hit.attackType)) {
        hit.attacker->ShowBloodEffect(hit.attacker, this);
    }
}

void IUnit::ShowBloodEffect(IUnit* attacker, IUnit* victim) const {
    EffectPool::Play(victimHurtEffect,
                     {attacker, victim, ConfigConstants::DefaultEffectDuration, MiddlePosition(), Direction()});
}
