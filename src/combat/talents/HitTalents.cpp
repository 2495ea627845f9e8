/*
 * Answers the hits that the talent's unit deals. Handlers of OnDealDamage put a bleed or a
 * knockdown on the victim, while those of OnCalculateDealDamage run as the damage is worked out
 * and may change it through the reference, or merely use the moment. The bleed, the knockdown, the
 * loss of boosts and the healing are settled where the unit IsMine, and reach the other copies
 * through SyncBuffEffect or SyncBuffEffectValue.
 */
#include "combat/talents/HitTalents.h"

#include "combat/effects/EffectPool.h"
#include "combat/effects/StatBuffs.h"
#include "core/GamePlayUtility.h"
#include "core/ParseDataKeyConstants.h"
#include "units/UnitNetwork.h"

using GamePlayUtility::IsNormalAttack;
using namespace ParseDataKeyConstants;

namespace {

constexpr float knockoutSeconds = 1;
constexpr float knockoutDistance = 1;
constexpr float healingSignSeconds = 3;

}  // namespace

void BleedOnAttackTalent::OnDealDamageHandle(const Hit& hit) {
    if (!Draw(BLEED_CHANCE) || !unit->IsMine() || !hit.IsSkillOr(AttackType::Range)) return;
    // This bleed carries the damage: a base health of 1000 and a share of 0.05 give it 50.
    // SyncBuffEffect starts its own with 0, so that a replayed bleed does not deal the damage
    // again.
    Afflict(EffectIdConstants::Bleed, *hit.victim, Value(BLEED_TIME), hit.victim->BaseHealth() * Value(BLEED_PERCENT));
    Replay(*hit.victim);
}

void BleedOnAttackTalent::SyncBuffEffect(IUnit& victim) {
    Afflict(EffectIdConstants::Bleed, victim, Value(BLEED_TIME), 0);
}

void ChanceToKnockoutTalent::OnDealDamageHandle(const Hit& hit) {
    if (Draw(KNOCK_DOWN_PERCENT) && unit->IsMine() && hit.IsSkillOr(AttackType::Melee)) ApplyEverywhere(*hit.victim);
}

void ChanceToKnockoutTalent::SyncBuffEffect(IUnit& victim) {
    EffectPool::Play(EffectIdConstants::Knockout, KnockoutEffectData(knockoutDistance, unit, victim, knockoutSeconds));
}

void RemoveBoostTalent::OnCalculateDealDamageHandle(float&, const Hit& hit) {
    if (Draw(CHANCE_REMOVE_BOOST_BUFF) && unit->IsMine() && hit.IsSkillOr(AttackType::Melee))
        ApplyEverywhere(*hit.victim);
}

void RemoveBoostTalent::SyncBuffEffect(IUnit& victim) {
    // Walks a copy of the list, because disposing of an effect may take it out of victim.effects
    // and would upset a loop over the original.
    for (auto remaining = victim.effects; !remaining.empty(); remaining.pop_back()) {
        if (remaining.back()->sourceEffectType == SourceEffectType::BoostSkill) remaining.back()->Dispose();
    }
}

void ExtraDamageTalent::OnCalculateDealDamageHandle(float& value, const Hit& hit) {
    // The gauze's heal comes this way too, as a negative hit, and must not turn into a second blow.
    if (hit.damage < 0) return;
    if (hit.victim->unitClass == victimClass && hit.IsSkillOr(AttackType::Melee)) {
        // The share is of the attacker's base damage, not of the hit: a base of 100 and a share of
        // 0.2 add 20 to any blow.
        value += unit->BaseDamage() * Value(DAMAGE_PERCENT);
    }
}

void IncreaseDamageOnBacksTalent::HandleOnCalculateDealDamage(float& value, const Hit& hit) {
    // Compares facings, not positions. With directions of length 1, the same facing gives 1, face
    // to face gives -1, and a right angle gives 0, which earns no bonus.
    const bool isFromBehind = glm::dot(unit->Direction(), hit.victim->Direction()) > 0;
    if (IsNormalAttack(hit.attackType) && isFromBehind) value *= 1 + Value(DAMAGE_PERCENT);
}

void RecoverHPOnAttackTalent::OnCalculateDealDamageHandle(float&, const Hit& hit) {
    // Nor may the gauze's heal drain the attacker.
    if (hit.damage < 0) return;
    if (hit.victim->isDead || !IsNormalAttack(hit.attackType) || !Draw(CHANCE) || !unit->IsMine()) return;
    // The damage is passed on whole, both here and over the network, because SyncBuffEffectValue
    // takes the share itself: 0.1 of a hit of 40 heals 4.
    SyncBuffEffectValue(*unit, hit.damage);
    unit->unitNetwork->SyncBuffEffectValue(id, *unit, hit.damage);
}

void RecoverHPOnAttackTalent::SyncBuffEffectValue(IUnit& victim, float value) {
    victim.Heal(Value(DAMAGE_PERCENT) * value);
    StatBuffs::Show(EffectIdConstants::Health, victim, healingSignSeconds);
}

void IncreaseCritDamageOnAttackTalent::OnCalculateDealDamageHandle(float&, const Hit& hit) {
    if (hit.victim->isDead || !Draw(CHANCE)) return;
    StatBuffs::RaiseFor(EffectIdConstants::CritDamageTimeTalent, *unit,
                        unit->BaseCritDamage() * Value(CRIT_DAMAGE_PERCENT), Value(DURATION));
}
