/*
 * Shoots arrows that differ in their effect on the victim, lays a binding trap, and wraps the
 * ordinary attack as a skill. An arrow skill fixes its direction at the cast, waits for the Shoot
 * event, and goes through SpawnAttackObject to Fire and FireArrow; contacts return to OnHit. With
 * Shooter::EveryClient each client does this for itself, while with Shooter::Owner only the owning
 * client fires on the event and then sends the direction on.
 */
#include "combat/skills/heroes/SagittariusSkills.h"

#include "core/GamePlayUtility.h"
#include "core/ParseDataKeyConstants.h"
#include "units/DynamicUnit.h"
#include "units/UnitNetwork.h"

using engine::Vec3;

namespace {

constexpr float chargeEffectDuration = 1;

}  // namespace

Vec3 ArrowSkill::Wrist() const { return GamePlayUtility::GetEffectPosition(*unit, EffectPositionType::Wrist_L); }

// The owner's arrows slope from the wrist down to the aim point; the others fly level.
void ArrowSkill::Cast(Vec3 position) {
    direction = engine::Normalized(position - (shooter == Shooter::Owner ? Wrist() : unit->Position()));
    Listen();
}

void ArrowSkill::HandleOnTriggerAnimation(AnimationEventType eventType) {
    if (eventType != AnimationEventType::Shoot) return;
    // One cast gives one shot, so this comes before the ownership test and ends the listening on
    // the other clients too.
    StopListening();
    if (shooter == Shooter::Owner && !unit->IsMine()) return;
    SpawnAttackObject(direction);
    if (shooter == Shooter::Owner) unit->unitNetwork->SyncSpawnAttackObject(id, direction);
}

void ArrowSkill::SpawnAttackObject(Vec3 dir) {
    // FireArrow multiplies the direction by Range(), so its length must be 1; a length of 2 would
    // double the flight.
    Fire(engine::Normalized(dir));
    PlayTriggerSound();
}

void ArrowSkill::FireArrow(Vec3 dir) {
    // The wrist is read at release but the direction dates from the cast, so a caster who has
    // moved shoots parallel to his first aim.
    const Vec3 start = Wrist();
    BulletPool::Shoot(arrowTemplate, *unit, start, start + dir * Range(), {this, &ArrowSkill::HandleOnArrowTrigger});
}

void ArrowSkill::HandleOnArrowTrigger(IBullet&, IUnit* victim) {
    if (IsVictim(victim)) OnHit(*victim);
}

// The base is not called, so damagePercent stays 0; this arrow only slows and never uses it.
void SagittariusSkill1::ReadValues() {
    slow_percent = Value(ParseDataKeyConstants::SLOW_PERCENT);
    slow_time = Value(ParseDataKeyConstants::SLOW_TIME);
}

void SagittariusSkill2::ReadValues() {
    burn_percent = Value(ParseDataKeyConstants::BURN_PERCENT);
    burn_time = Value(ParseDataKeyConstants::BURN_TIME);
}

void SagittariusSkill2::Cast(Vec3 position) {
    ArrowSkill::Cast(position);
    // The base cast has to come first, since it sets the direction used here.
    EffectPool::Play(chargeEffect, {nullptr, unit, chargeEffectDuration, Wrist(), direction});
}

void SagittariusSkill2::Fire(Vec3 dir) {
    FireArrow(dir);
    EffectPool::Play(muzzleEffect, {nullptr, nullptr, ConfigConstants::DefaultEffectDuration, Wrist(), dir});
}

void SagittariusSkill2::OnHit(IUnit& victim) {
    // Other clients show the burn with 0 damage, so it hurts only once. A base damage of 100 at
    // 0.2 gives the owner's burn 20.
    const float damage = unit->IsMine() ? victim.BaseDamage() * burn_percent : 0;
    EffectPool::Play(burnEffect, BurnEffectData(unit, victim, burn_time, damage));
}

void SagittariusSkill3::ReadValues() { silent_time = Value(ParseDataKeyConstants::SILENT_TIME); }

void SagittariusSkill6::Fire(Vec3 dir) {
    // Each yaw turns the direction about the vertical axis. The arrows report their contacts
    // separately, so a unit touched by two is hurt twice.
    for (const float yaw : fanYaws) FireArrow(engine::Euler(0, yaw, 0) * dir);
}

void SagittariusSkill6::OnHit(IUnit& victim) { DealDamage(victim, unit->attackType); }

void SagittariusSkill7::ReadValues() { stun_time = Value(ParseDataKeyConstants::STUN_TIME); }

void SagittariusSkill7::Cast(Vec3) {
    if (unit->IsMine()) {
        // Laid before the hop, so the trap lies where he stood. The move is then 2 units back at
        // speed 5, about 0.4 seconds.
        SpawnTrap();
        unit->unitNetwork->SyncSpawnAttackObject(id);
    }
    unit->DoMoveToCastSkill(moveDistance, speed);
}

void SagittariusSkill7::SpawnTrap() {
    IBullet* laid = BulletPool::Launch(trap, {.attacker = unit.Get(),
                                              .startPosition = unit->Position(),
                                              .endPosition = unit->Position(),
                                              .onEnter = {this, &SagittariusSkill7::HandleOnArrowTrigger},
                                              .rotationDirection = engine::worldRight});
    // The cast gives null for another kind of bullet, which then goes without these times.
    if (auto* snare = dynamic_cast<TrapBullet*>(laid)) snare->SetTrapTime(delayActiveTime, duration);
    PlayTriggerSound();
}

void SagittariusSkill7::HandleOnArrowTrigger(IBullet& bullet, IUnit* victim) const {
    if (!IsVictim(victim)) return;
    // Disposed at the first victim, so the trap binds one unit only. A contact with the caster
    // returns earlier and leaves it lying.
    bullet.Dispose();
    Afflict(bindingEffect, *victim, stun_time);
}

bool SagittariusSkillAttack::CanSkill() const {
    return ISkillActive::CanSkill() && unit->readyToAttack && unit->CanAttack();
}

void SagittariusSkillAttack::PlaySkill(Vec3 position) {
    ISkillActive::PlaySkill(position);
    // He could not attack in the Skill state that the cast has put him in.
    unit->SetStateType(StateType::Attack);
    unit->DoAttack();
    // The wait is read from the attack speed at this shot, so a later change counts from the next
    // one.
    StartCooldown(unit->AttackSpeedTime());
}
