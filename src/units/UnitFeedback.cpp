/*
 * Turns what a unit does and suffers into dust, flashes, step sounds and a death effect. Its
 * handlers hang on the unit's events while the component is enabled; smoke, aura and marker follow
 * the unit's state, read every frame.
 */
#include "units/UnitFeedback.h"

#include "combat/effects/EffectPool.h"
#include "core/GamePlayUtility.h"
#include "engine/graphics/MeshRenderer.h"
#include "units/DynamicUnit.h"

namespace {

constexpr float deathEffectDuration = 1;

}  // namespace

void UnitFeedback::OnEnable() {
    unit->OnTakeDamage.Add(this, &UnitFeedback::HandleOnTakeDamage);
    unit->OnDead.Add(this, &UnitFeedback::HandleOnDead);
    unit->OnTriggerAnimation.Add(this, &UnitFeedback::HandleOnTriggerAnimation);
}

void UnitFeedback::OnDisable() {
    unit->OnTakeDamage.RemoveAll(this);
    unit->OnDead.RemoveAll(this);
    unit->OnTriggerAnimation.RemoveAll(this);
    // Starts over at false, so that a unit found running after the next enable gets its smoke
    // switched on again.
    raisesDust = false;
}

void UnitFeedback::OnFrame() {
    const bool isRunning = !unit->isHidden && unit->IsAnimTagHash(AnimationConstants::RunName);
    // The exchange stores the new state and gives the old one, so the smoke is switched only on a
    // change.
    if (std::exchange(raisesDust, isRunning) != isRunning) unit->SetActiveRunSmoke(isRunning);
    const bool isInCover = unit->isHidden && unit->inGrassCount > 0;
    if (aura) aura->SetActive(!unit->isDead && !isInCover);
    if (marker) marker->SetActive(!unit->isDead && unit->IsLocalHero());
}

void UnitFeedback::HandleOnTakeDamage(const Hit& hit) {
    if (hit.damage > 0 && GamePlayUtility::IsNormalAttack(hit.attackType)) unit->body->Flash();
}

void UnitFeedback::HandleOnDead() { EffectPool::Play(deathEffect, {nullptr, unit, deathEffectDuration}); }

void UnitFeedback::HandleOnTriggerAnimation(AnimationEventType eventType) {
    const bool isStep = eventType == AnimationEventType::FootL || eventType == AnimationEventType::FootR;
    if (isStep && unit->IsLocalHero()) unit->PlaySound(stepSounds);
}
