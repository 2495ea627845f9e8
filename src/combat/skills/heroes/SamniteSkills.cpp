/*
 * Gives one hero a charge that cancels damage from the front, a strike that stuns and a blow that
 * knocks down. The charge joins its unit's damage calculation in Cast and leaves it in OnChargeEnd
 * or CancelSkill, so a new way out of the charge has to remove the handler too. OnStrike gives the
 * sight and sound of a blow in all three, while OnHit in the other two deals with the victim.
 */
#include "combat/skills/heroes/SamniteSkills.h"

#include "core/ParseDataKeyConstants.h"
#include "engine/graphics/ParticleSystem.h"
#include "units/DynamicUnit.h"

using engine::Vec3;

namespace {

constexpr Vec3 swordTrailTurn{180, 180, 180};
constexpr float stunFlashDuration = 1.5f;

}  // namespace

void SamniteSkill2::Cast(Vec3 position) {
    BeginCharge(position, 0);
    unit->OnCalculateTakeDamage.Add(this, &SamniteSkill2::HandleOnCalculateDamage);
    HideShield();
}

void SamniteSkill2::HandleOnCalculateDamage(float& damageCalculate, const Hit& hit) const {
    if (hit.damage <= 0 || !hit.attacker) return;
    // The sign of the dot product splits the space around the unit in two. Facing (0, 0, 1), an
    // attacker offset by (5, 0, 2) gives 2 and is blocked, while one exactly abreast gives 0 and
    // gets through.
    const bool isFromTheFront = glm::dot(hit.attacker->Position() - unit->Position(), unit->Direction()) > 0;
    if (isFromTheFront) damageCalculate = 0;
}

void SamniteSkill2::OnChargeEnd() {
    unit->OnCalculateTakeDamage.RemoveAll(this);
    HideShield();
    AwaitStrikes(Strikes::Repeatedly);
}

void SamniteSkill2::OnStrike() {
    if (swordTrainParticle) PlayTurned(*swordTrainParticle, swordTrailTurn);
    PlayTriggerSound();
}

void SamniteSkill2::CancelSkill() {
    ChargeSkill::CancelSkill();
    unit->OnCalculateTakeDamage.RemoveAll(this);
    StopParticles();
}

void SamniteSkill2::HideShield() {
    if (!shieldParticleSystem) return;
    shieldParticleSystem->Stop();
    shieldParticleSystem->object.SetActive(false);
}

void SamniteSkill2::StopParticles() {
    HideShield();
    if (swordTrainParticle) swordTrainParticle->Stop();
}

void SamniteSkill5::ReadValues() { stun_time = Value(ParseDataKeyConstants::STUN_TIME); }

void SamniteSkill5::OnStrike() {
    EffectPool::Play(stunAuraEffect, {unit, unit, stunFlashDuration});
    PlayTriggerSound();
}

void SamniteSkill5::OnHit(IUnit& victim) {
    Afflict(stunEffect, victim, stun_time);
    EffectPool::Play(stunHitEffect, {unit, nullptr, stunFlashDuration, victim.HeadPosition()});
}

void SamniteSkill7::OnStrike() {
    ShowFlash(swordTrainParticle, unit->transform.TransformPoint(trailOffset));
    PlayTriggerSound();
}

void SamniteSkill7::OnHit(IUnit& victim) {
    KnockOut(knockoutEffect, victim);
    MeleeSkill::OnHit(victim);
}
