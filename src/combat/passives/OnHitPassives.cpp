/*
 * Gives attacks a chance to heal the attacker or to burden the victim. Init hooks the unit's
 * damage event, HandleOnDealDamage filters the hits, and Trigger starts the effect on the owner's
 * client. SyncBuffEffect is what the other clients replay, and for most of these passives the
 * owner runs it too.
 */
#include "combat/passives/OnHitPassives.h"

#include "combat/effects/StatBuffs.h"
#include "core/GamePlayUtility.h"
#include "core/MathUtility.h"

using namespace ParseDataKeyConstants;

namespace {

constexpr float vampireSignSeconds = 2;

}  // namespace

OnHitPassive::OnHitPassive(std::string_view chanceKey) : chanceKey(chanceKey) {
    passiveSkillType = PassiveSkillType::BUFF_EFFECT;
}

void OnHitPassive::Init() {
    // PickValue is read at each hit, so the chance follows the current level. SetData drops this
    // hook, so Init has to follow it.
    if (isReady) Listen(unit->OnDealDamage, &OnHitPassive::HandleOnDealDamage);
}

void OnHitPassive::HandleOnDealDamage(const Hit& hit) {
    if (MathUtility::GetBool(PickValue(chanceKey)) && unit->IsMine() &&
        GamePlayUtility::IsNormalAttack(hit.attackType)) {
        Trigger(hit);
    }
}

void Vampire::SyncBuffEffect(IUnit&) {
    // The victim parameter goes unused, since the gain is the passive's own unit's: 200 Damage at
    // a share of 0.1 gives 20.
    StatBuffs::RaiseForGood(EffectIdConstants::Vampire, *unit, unit->Damage() * PickValue(VAMPIRE_PERCENT),
                            vampireSignSeconds);
}

void BleedAttack::Trigger(const Hit& hit) {
    // Not ApplyEverywhere, because the owner's effect carries the damage while the replay passes
    // 0; otherwise every client would deal it. A victim with 1000 maximum health and a share of
    // 0.05 bleeds for 50 in total.
    Afflict(EffectIdConstants::Bleed, *hit.victim, Time(BLEED_TIME),
            hit.victim->MaxHealth() * PickValue(BLEED_PERCENT));
    Replay(*hit.victim);
}

void BleedAttack::SyncBuffEffect(IUnit& victim) { Afflict(EffectIdConstants::Bleed, victim, Time(BLEED_TIME), 0); }

void BurnAttack::Trigger(const Hit& hit) {
    Afflict(EffectIdConstants::BurnPassive, *hit.victim, Time(BURN_TIME), unit->Damage() * PickValue(BURN_PERCENT));
    Replay(*hit.victim);
}

void BurnAttack::SyncBuffEffect(IUnit& victim) { Afflict(EffectIdConstants::BurnPassive, victim, Time(BURN_TIME), 0); }

void SlowAttack::SyncBuffEffect(IUnit& victim) {
    // The amount is positive and isIncrease gives the direction: a speed of 4 at a share of 0.3
    // loses 1.2.
    const StatChange slow{.statValue = victim.MoveSpeed() * PickValue(SLOW_PERCENT), .isIncrease = false};
    EffectPool::Play(EffectIdConstants::SlowPassive, StatEffectData(unit, victim, Time(SLOW_TIME), slow));
}

void LightingAttack::SyncBuffEffect(IUnit& victim) {
    EffectPool::Play(EffectIdConstants::Silent, {unit, &victim, Time(SILENT_TIME)});
}

void BlindAttack::Trigger(const Hit& hit) {
    if (hit.attackType != AttackType::Melee || hit.victim->playerType != PlayerType::AI) ApplyEverywhere(*hit.victim);
}

void BlindAttack::SyncBuffEffect(IUnit& victim) {
    EffectPool::Play(EffectIdConstants::Blind, {nullptr, &victim, Time(BLIND_TIME)});
}
