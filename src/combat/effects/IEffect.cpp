/*
 * Runs an effect from Init through a timed Dispose and back to the pool. DynamicEffect first asks
 * the victim's listeners whether it may apply, then announces itself, which makes an earlier rival
 * end, and only then subscribes and applies. Running effects thus settle refusal and replacement
 * among themselves through the victim's events.
 */
#include "combat/effects/IEffect.h"

#include "combat/effects/EffectPool.h"
#include "core/GamePlayUtility.h"
#include "core/InvokeUtility.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/runtime/Clock.h"
#include "services/SoundManager.h"
#include "units/IUnit.h"

namespace {

// Game time is a float: an effect that began this frame must not seem to have more left than its own duration.
constexpr float timeSlack = 0.005f;

}  // namespace

float IEffect::DurationRemain() const { return canUpdate ? std::max(timeEnd - engine::GameTime(), 0.0f) : 0; }

void IEffect::Init() {
    if (!effectParticle) effectParticle = object.GetInChildren<engine::ParticleSystem>();
    Apply();
}

void IEffect::Apply() {
    GamePlayUtility::SetLookRotation(transform, effectData.value().lookDirection);
    UpdatePosition();
    object.SetActive(true);
    if (effectParticle) effectParticle->Play();
    if (SoundManager* speaker = sounds.empty() ? nullptr : SoundManager::Instance()) {
        speaker->PlaySoundSFX(transform.Position(), sounds);
    }

    canUpdate = true;
    // Started at 10 s for 2 s, it ends at 12, so DurationRemain gives 0.5 at 11.5.
    timeEnd = engine::GameTime() + Duration();
    // Never at once, which would end it before its subclass has made the change that the end undoes.
    Invoke(&IEffect::Dispose, std::max(Duration(), 0.0f));
    if (Duration() <= 0) Log::Error("[Effect] Duration: ", Duration());
}

void IEffect::UpdatePosition() {
    const IUnit* victim = Victim();
    UpdatePosition(victim ? GamePlayUtility::GetEffectPosition(*victim, effectPositionType) : effectData->position);
}

void IEffect::Dispose() {
    if (!effectData || isEnding) return;
    isEnding = true;
    CancelInvoke();
    // Revoke runs only if Apply did. By then IsLive is false and DurationRemain is 0, but Victim
    // and Attacker still work, as the data is dropped later.
    if (std::exchange(canUpdate, false)) Revoke();
    sourceEffectType = SourceEffectType::None;
    object.SetActive(false);
    effectData.reset();
    isEnding = false;
    InvokeUtility::Invoke(this, &IEffect::PushToPool, delayPushToPool);
}

void IEffect::PushToPool() {
    if (EffectPool* pool = EffectPool::Instance()) pool->Despawn(this);
}

void DynamicEffect::Init() {
    IUnit* victim = Victim();
    canApply = victim != nullptr;
    if (canApply) victim->InvokeOnEffectCheck(*this);
    // CheckCanApply uses the victim unchecked, so canApply, false without a victim, has to be
    // tested first.
    if (!canApply || !CheckCanApply()) return Dispose();

    // The effect that this replaces ends in here, before this one applies.
    victim->InvokeOnEffectAdded(*this);
    // Subscribed only after its own announcement; otherwise it would take itself for a rival and
    // end.
    victim->OnEffectCheck.Add(this, &DynamicEffect::HandleOnEffectCheck);
    victim->OnEffectAdded.Add(this, &DynamicEffect::HandleOnEffectAdded);
    isVeiled = false;
    IEffect::Init();
}

bool DynamicEffect::CheckCanApply() const {
    return !Victim()->isDead && (IsBuff() || !Victim()->IsStatus(StatusType::AntiEffect));
}

void DynamicEffect::Revoke() {
    IUnit* victim = Victim();
    if (!victim) return;
    victim->OnEffectCheck.RemoveAll(this);
    victim->OnEffectAdded.RemoveAll(this);
    victim->InvokeOnEffectRemove(*this);
}

void DynamicEffect::OnLateFrame() {
    const IUnit* victim = Victim();
    if (!victim) return Dispose();
    if (!effectParticle) return;
    UpdatePosition();
    // The exchange returns the old state, so the code below runs only when the victim hides or
    // reappears.
    if (std::exchange(isVeiled, victim->isHidden) == victim->isHidden) return;
    if (isVeiled) {
        effectParticle->Stop();
    } else if (effectParticle->loop) {
        effectParticle->Play();
    }
}

bool DynamicEffect::IsRivalOf(const DynamicEffect& other) const {
    return !isStack && effectType == other.effectType && object.name == other.object.name;
}

void DynamicEffect::HandleOnEffectCheck(IUnit&, DynamicEffect& newcomer) const {
    // With 3 s left, a newcomer of 2 s is refused, as 3 > 2.005; with 2 s left it is let in and
    // replaces this one.
    if (IsRivalOf(newcomer) && DurationRemain() > newcomer.Duration() + timeSlack) newcomer.canApply = false;
}

void DynamicEffect::HandleOnEffectAdded(IUnit&, DynamicEffect& newcomer) {
    if (IsRivalOf(newcomer)) Dispose();
}
