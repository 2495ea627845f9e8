/*
 * Holds a status flag on a victim from Apply to Revoke. The shared Apply breaks off what the
 * victim is doing through Interrupt and then sets the flag; Revoke releases it before a stunned or
 * bound unit goes idle. Invisibility uses no flag and calls the Chaser directly.
 */
#include "combat/effects/StatusEffects.h"

#include "units/heroes/MeleeHeroes.h"

namespace {

// Null when the victim is gone or of another type, so test the result.
template <class T>
T* VictimAs(const IEffect& effect) {
    return dynamic_cast<T*>(effect.Victim());
}

void BreakOff(DynamicUnit* unit, AnimationType animation) {
    if (!unit) return;
    unit->CancelAttack();
    unit->SetAnimation(animation);
}

// Whatever it was doing when the effect ends, a blow or a cast included, it stands again.
void StandUp(const IEffect& effect) {
    if (auto* unit = VictimAs<DynamicUnit>(effect)) unit->DoIdle();
}

}  // namespace

void StatusEffect::Apply() {
    DynamicEffect::Apply();
    Interrupt();
    Victim()->HoldStatus(status);
}

void StatusEffect::Revoke() {
    DynamicEffect::Revoke();
    if (IUnit* victim = Victim()) victim->ReleaseStatus(status);
}

void StunEffect::Interrupt() { BreakOff(VictimAs<DynamicUnit>(*this), AnimationType::STUN); }

// The flag goes first, so that DoIdle runs on a unit that this effect no longer holds.
void StunEffect::Revoke() {
    StatusEffect::Revoke();
    StandUp(*this);
}

void BindEffect::Interrupt() { BreakOff(VictimAs<DynamicUnit>(*this), AnimationType::BINDING); }

void BindEffect::Revoke() {
    StatusEffect::Revoke();
    StandUp(*this);
}

// Sets pushDistance every time, so an effect used again does not keep its last push.
void KnockoutEffect::SetData(const EffectData& data) {
    StatusEffect::SetData(data);
    const auto* knockout = dynamic_cast<const KnockoutEffectData*>(&data);
    pushDistance = knockout ? knockout->distance : distance;
}

void KnockoutEffect::Interrupt() {
    auto* unit = VictimAs<DynamicUnit>(*this);
    if (!unit) return;
    unit->CancelAttack();
    if (const IUnit* attacker = Attacker()) {
        // Flattened before it is normalized, so a height difference does not shorten the push.
        const engine::Vec3 away = engine::Normalized(engine::Flat(unit->Position() - attacker->Position()));
        unit->DoMoveToCastSkill(unit->Position() + away * pushDistance, unit->MoveSpeed());
    }
    // Comes after the move, so that the fall is the last animation set. Without an attacker the
    // unit falls where it stands.
    unit->SetAnimation(AnimationType::KNOCK_DOWN);
}

void InvisibleEffect::Apply() {
    DynamicEffect::Apply();
    if (auto* chaser = VictimAs<Chaser>(*this)) chaser->BecomeInvisible();
}

void InvisibleEffect::Revoke() {
    DynamicEffect::Revoke();
    if (auto* chaser = VictimAs<Chaser>(*this)) chaser->BecomeVisible();
}
