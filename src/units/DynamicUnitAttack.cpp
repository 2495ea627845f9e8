/*
 * Carries a basic attack from its guard to the victim's loss of health, and takes hits in turn.
 * Attack starts the animation and two separate waits: a timer raises readyToAttack, the end of the
 * animation raises endAttack. In between, an animation event opens the melee volume, whose
 * contacts call SyncTakeDamage on the victim. That sends the hit through unitNetwork, and
 * TakeDamage applies it.
 */
#include "battle/BattleManager.h"
#include "combat/bullets/BulletPool.h"
#include "combat/effects/EffectPool.h"
#include "combat/skills/UnitSkillManager.h"
#include "core/GamePlayUtility.h"
#include "core/InvokeUtility.h"
#include "core/MathUtility.h"
#include "units/DynamicUnit.h"
#include "units/UnitNetwork.h"
#include "units/animation/IAnimation.h"

namespace {

bool CanBeCritical(AttackType type) {
    return type != AttackType::OverTime && type != AttackType::Burn && type != AttackType::BurnZone;
}

}  // namespace

bool DynamicUnit::CanAttack() const {
    // Attack is tested only on the animator, as endAttack already covers an attack whose animation
    // has yet to begin.
    return endAttack && !IsHelpless() && !IsStatus(StatusType::OnWater) && !IsIn(StateType::Skill) &&
           AnimationState() != StateType::Attack;
}

bool DynamicUnit::CanGetHit() const { return canGetHit && !IsIn(StateType::Attack) && !IsIn(StateType::Skill); }

bool DynamicUnit::DoAttack() {
    if (!CanAttack()) return false;
    Attack();
    // DoGetHit reads this from the attacker, so a basic attack makes its victims flinch whatever
    // value was left before.
    canDoHit = true;
    return true;
}

void DynamicUnit::Attack() {
    // Comes before the state changes, as a stopped move's callback may send the unit idle.
    StopMoveAll();
    endAttack = false;
    victimHurtEffect = attackEffect;
    OnBeginAttack.Raise(*this, target);
    SetStateType(StateType::Attack);
    attackType = baseAttackType;
    SetAnimation(StateType::Attack);
    InvokeReadyToAttack(AttackSpeedTime());
    // Otherwise the Idle after this attack would still cast what was waiting before it.
    ClearDelaySkillData();
    attackWait = StartRoutine(unitAnimation->IEWaitEndAnimation(
        AnimationConstants::AttackName, ConfigConstants::DefaultAnimationTimeOut, [this] { EndAttack(); }));
}

void DynamicUnit::EndAttack() {
    endAttack = true;
    // Anything else has taken over from the attack: a cast, a fall, death.
    if (stateType == StateType::Attack) ResumeAfterAction();
}

void DynamicUnit::InvokeReadyToAttack(float seconds) {
    readyToAttack = false;
    // With 0.2 s left on an old timer, a new wait of 1 s would otherwise end after 0.2 s.
    CancelInvoke(&DynamicUnit::IEReadyToAttack);
    InvokeUtility::Invoke(this, &DynamicUnit::IEReadyToAttack, seconds);
}

void DynamicUnit::CancelAttack() {
    for (ISkillActive* skill : unitSkill->skillsActive) skill->CancelSkill();
    currentSkill = nullptr;
    // An attack broken off before its animation began would hold the unit until the wait for it timed out.
    if (!IsAnimTagHash(AnimationConstants::AttackName)) {
        attackWait.Stop();
        endAttack = true;
    }
    // Must precede DoIdle, which would cast a waiting skill at once.
    ClearDelaySkillData();
    ListenLookComplete({}, false);
    StopMoveAll();
    DoIdle();
    OnCancelAttack.Raise(*this);
}

void DynamicUnit::HandleOnTriggerAnimation(AnimationEventType eventType) {
    OnTriggerAnimation.Raise(eventType);
    // Listeners hear each event, but an attack already broken off opens no volume.
    if (eventType != hitData.triggerType || stateType != StateType::Attack || attackType != AttackType::Melee) return;
    BulletPool::Open(hitData, {this, &DynamicUnit::HandleColliderTrigger});
    PlaySound(attacksSound);
}

void DynamicUnit::HandleColliderTrigger(IBullet&, IUnit* unit) {
    // The state is tested again at contact, since the attack may have ended after the volume
    // opened.
    if (!unit || unit == this || attackType != AttackType::Melee || stateType != StateType::Attack) return;
    unit->SyncTakeDamage(Damage(), AttackType::Melee, this);
}

// Life steal. Every client heals its own copy, since every client applies the hit.
void DynamicUnit::HandleOnDealDamage(const Hit& hit) {
    const bool isBasicAttack = hit.attackType == AttackType::Melee || hit.attackType == AttackType::Range;
    if (!isBasicAttack || LifeStealRate() <= 0 || hit.damage <= 0) return;
    // A rate of 0.2 on a hit of 50 heals 10.
    Heal(LifeStealRate() * hit.damage);
    EffectPool::Play(lifeStealEffect, {nullptr, this, ConfigConstants::DefaultEffectDuration, Position(), Direction()});
}

void DynamicUnit::SyncTakeDamage(float damage, AttackType type, IUnit* attacker) {
    if (isDead || !BattleManager::IsMatchPlaying()) return;
    // Rolled once, before sending, so that the clients agree on the result.
    const bool isCrit = attacker && CanBeCritical(type) && MathUtility::GetBool(attacker->CritRate());
    unitNetwork->SyncTakeDamage({.damage = damage, .attackType = type, .attacker = attacker, .victim = this}, isCrit);
}

void DynamicUnit::TakeDamage(const Hit& hit, bool isCrit) {
    IUnit::TakeDamage(hit, isCrit);
    // Only the controlling client decides on death, and DoDead refuses a dead unit, so a second
    // lethal hit sends nothing.
    if (Health() <= 0 && IsMine() && DoDead(hit)) unitNetwork->SyncDoDead(hit);
}

bool DynamicUnit::DoGetHit(const Hit& hit) {
    const auto* attacker = dynamic_cast<const DynamicUnit*>(hit.attacker);
    if (!attacker || !attacker->canDoHit || !GamePlayUtility::IsNormalAttack(hit.attackType)) return false;
    if (isDead || !CanGetHit()) return false;
    SetAnimation(AnimationType::GET_HIT);
    OnDoHit.Raise(*this);
    return true;
}
