/*
 * Runs a charge, a hook followed by a blow, and a sweep, which find their victims through timed
 * volumes taken from BulletPool. The charge opens its volume at the cast and keeps a reference to
 * close it early, while the hook and the sweep wait for animation events and let theirs run out.
 * Contacts come back to member functions that drop whatever IsVictim refuses before they apply an
 * effect, a pull or damage. The hook's blow and the sweep share Strike.
 */
#include "combat/skills/heroes/BloodaxeSkills.h"

#include "combat/bullets/BulletPool.h"
#include "core/ParseDataKeyConstants.h"
#include "core/Search.h"
#include "units/DynamicUnit.h"

using engine::Vec3;

namespace {

constexpr float hookTimeOut = 5;

}  // namespace

IBullet* BloodaxeSkill::OpenVolume(const TriggerCollisionData& area, BulletContact onEnter, float time) const {
    return BulletPool::Open(area, std::move(onEnter),
                            {.time = time, .effectType = area.effectPositionType, .attacker = unit});
}

void BloodaxeSkill::CancelSkill() { StopListening(); }

void BloodaxeSkill::Strike(const TriggerCollisionData& area) {
    OpenVolume(area, {this, &BloodaxeSkill::HandleOnEnterDealDamage}, ConfigConstants::TimeTriggerDefault);
    PlayTriggerSound();
}

void BloodaxeSkill::HandleOnEnterDealDamage(IBullet&, IUnit* victim) const {
    if (IsVictim(victim)) DealDamage(*victim, AttackType::Skill);
}

// The run, the halt and the volume share one clock: 3 units at speed 6 give 0.5 seconds. The speed
// must be set above its initial 0 by now, because it divides the distance.
void BloodaxeSkill2::Cast(Vec3 position) {
    runOver.clear();
    const float runTime = AimDistance(position) / speed;
    unit->DoMoveToCastSkill(position, speed, [this](Vec3, bool) { CloseVolume(); });
    pendingHalt = After(runTime, [this] { unit->SetTrigger(AnimationConstants::Skill2b); });
    // A volume without a time would stay for good.
    if (runTime > 0) colliderBullet = OpenVolume(triggerCollision, {this, &BloodaxeSkill2::HandleOnEnter}, runTime);
}

void BloodaxeSkill2::HandleOnEnter(IBullet&, IUnit* victim) {
    // The knock-out throws a victim ahead of the charge, where it can enter the volume a second time.
    if (!IsVictim(victim) || Contains(runOver, engine::Ref<IUnit>(victim))) return;
    // Recorded before the knock-out, so a contact raised while the effects are applied is already
    // refused.
    runOver.emplace_back(victim);
    KnockOut(knockoutEffect, *victim);
    DealDamage(*victim, AttackType::Skill);
    PlayTriggerSound();
}

void BloodaxeSkill2::CloseVolume() {
    // The member is emptied first, so arrival and a cancel can both come here and the later one
    // finds null.
    IBullet* volume = std::exchange(colliderBullet, nullptr);
    // One that ran out by itself may be serving someone else by now.
    if (volume && volume->IsLive() && volume->bulletData->onEnter.BelongsTo(this)) volume->Dispose();
}

void BloodaxeSkill2::CancelSkill() {
    pendingHalt.Stop();
    unit->StopMoveSkill();
    CloseVolume();
}

void BloodaxeSkill5::ReadValues() {
    BloodaxeSkill::ReadValues();
    stun_time = Value(ParseDataKeyConstants::STUN_TIME);
}

void BloodaxeSkill5::Cast(Vec3 position) {
    const Vec3 aim = engine::Normalized(position - unit->Position());
    EffectPool::Play(startEffect, {nullptr, *unit, TimeStartEffect, EffectPositionType::Chest, aim});
    ListenUntilEnd(hookTimeOut);
}

// The branches are tried in order, so Hit reaches Strike only if neither collision has Hit as its
// own triggerType.
void BloodaxeSkill5::HandleOnTriggerAnimation(AnimationEventType eventType) {
    if (eventType == startCollision.triggerType) {
        OpenVolume(startCollision, {this, &BloodaxeSkill5::HandleOnEnter}, TimeStartEffect);
    } else if (eventType == dealDamageCollision.triggerType) {
        ShowFlash(dealDamageEffect, unit->MiddlePosition());
    } else if (eventType == AnimationEventType::Hit) {
        Strike(dealDamageCollision);
    }
}

void BloodaxeSkill5::HandleOnEnter(IBullet&, IUnit* touched) {
    // IsVictim goes first because it also refuses null, which the call on touched could not take.
    const engine::Ref<DynamicUnit> victim = IsVictim(touched) ? touched->GetUnitType<DynamicUnit>() : nullptr;
    if (!victim) return;
    const Vec3 outward = engine::Normalized(victim->Position() - unit->Position());
    // The victim ends on the line between the two, at the sum of both melee distances. With 1.5
    // and 1, one caught 8 units away is brought to 2.5.
    const Vec3 target = unit->Position() + outward * (unit->distanceMeleeAttack + victim->distanceMeleeAttack);
    // The move is the victim's, and may outlast the caster.
    const engine::Callback<Vec3, bool> stunOnArrival(this, [this, victim](Vec3, bool completed) {
        if (completed) Afflict(stunEffect, *victim, stun_time);
    });
    victim->DoMoveToCastSkill(target, speed, stunOnArrival);
}

// Listening goes on after the blow, so an animation that raises this event twice strikes twice.
void BloodaxeSkill6::HandleOnTriggerAnimation(AnimationEventType eventType) {
    if (eventType != dealDamageCollision.triggerType) return;
    EffectPool::Play(dealDamageEffect, {nullptr, unit, ConfigConstants::DefaultEffectDuration, {}, unit->Direction()});
    Strike(dealDamageCollision);
}
