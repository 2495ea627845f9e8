/*
 * Gives a leap with a landing blow, a ground smash and a stunning swing their timing, visuals and
 * status effects. The melee base opens the hit volume at the matching animation event, then calls
 * OnStrike for the blast and sound, and OnHit for each unit touched. Only the leap adds timed
 * steps of its own before it starts to listen.
 */
#include "combat/skills/heroes/ClavamusSkills.h"

#include "core/ParseDataKeyConstants.h"
#include "engine/graphics/ParticleSystem.h"
#include "units/DynamicUnit.h"

using engine::Vec3;

namespace {

constexpr float descentTime = 0.5f;  // from the cast until the leap's animation turns to the blow
constexpr Vec3 smashTrailTurn{160, 300, 160};
constexpr Vec3 swingTrailTurn{-100, 30, 80};

}  // namespace

float ClubBlastDistance(const IUnit& wielder) { return 2 * wielder.distanceMeleeAttack; }

void ClavamusSkill2::Cast(Vec3 position) {
    JumpEffect(jumpDirt);
    After(windUpTime, [this, moveDistance = AimDistance(position)] { IEDash(moveDistance); });
    // Both steps count from the cast, so the leap has 0.3 seconds before the blow's animation. A
    // cancel drops whichever is still pending.
    After(descentTime, [this] { IESKill2b(); });
}

void ClavamusSkill2::IEDash(float moveDistance) {
    // A unit that is no IJump stays on the ground, but its blow still comes.
    if (auto* jumper = unit->GetUnitType<IJump>()) jumper->Jump(Vec3{moveDistance}, moveDistance, {});
}

void ClavamusSkill2::IESKill2b() {
    unit->StopMoveSkill();
    unit->SetTrigger(AnimationConstants::Skill2b);
    AwaitStrikes(Strikes::Once);
}

// Only the first event of the descent can be the blow.
void ClavamusSkill2::HandleOnTriggerAnimation(AnimationEventType eventType) {
    // The base stops only at an event of the matching type. Here a first event of another type
    // also uses up the chance, and no blow follows.
    StopListening();
    MeleeSkill::HandleOnTriggerAnimation(eventType);
}

void ClavamusSkill2::OnStrike() {
    // The blow may come a moment before his feet do.
    ShowFlash(groundBlast, engine::Flat(Ahead(ClubBlastDistance(*unit))));
    PlayTriggerSound();
}

void ClavamusSkill3::SetReference() {
    MeleeSkill::SetReference();
    Bind(trail, ClavamusParts::clubTrail);
}

void ClavamusSkill3::OnStrike() {
    // The offset turns with the caster, so the blast keeps its place relative to him whichever way
    // he faces.
    ShowFlash(blastEffect, unit->transform.TransformPoint(blastOffset));
    // The swing plays the same trail at another angle, so the turn is set anew at each strike.
    PlayTurned(*trail, smashTrailTurn);
    PlayTriggerSound();
}

void ClavamusSkill3::OnHit(IUnit& victim) {
    KnockOut(knockoutEffect, victim);
    MeleeSkill::OnHit(victim);
}

void ClavamusSkill3::CancelSkill() {
    MeleeSkill::CancelSkill();
    trail->Stop();
}

void ClavamusSkill5::SetReference() {
    MeleeSkill::SetReference();
    Bind(slash, ClavamusParts::clubTrail);
}

void ClavamusSkill5::ReadValues() {
    MeleeSkill::ReadValues();
    stun_time = Value(ParseDataKeyConstants::STUN_TIME);
}

void ClavamusSkill5::OnStrike() {
    ShowFlash(blast, Ahead(ClubBlastDistance(*unit)));
    PlayTurned(*slash, swingTrailTurn);
    PlayTriggerSound();
}

void ClavamusSkill5::OnHit(IUnit& victim) {
    Afflict(stunEffect, victim, stun_time);
    MeleeSkill::OnHit(victim);
}
