/*
 * Carries out a dash with a slash, a timed flurry and a spinning advance, on top of the charge and
 * melee bases. SetReference binds particles found by name under the hero, and Cast then starts
 * movement and visuals and waits for animation strikes, which the base turns into OnHit calls. The
 * skills bind some of the same particle objects, so each sets the delay or duration it needs on
 * them before playing.
 */
#include "combat/skills/heroes/ChaserSkills.h"

#include "core/ParseDataKeyConstants.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/runtime/Clock.h"
#include "units/DynamicUnit.h"
#include "units/volumes/Collisions.h"

using engine::ParticleSystem;
using engine::Vec3;

namespace {

constexpr float comboTimeOut = 7;
constexpr float comboSpinDuration = 0.2f;

struct ComboStep {
    float time;     // from the cast
    float advance;  // units, covered in a second
    engine::Ref<ParticleSystem> ChaserSkill3::*particles;
};

// IEComboEffect walks these in order, so the times must ascend. A step with advance 0 only plays
// its particles, and the one at 1.1 only moves.
constexpr ComboStep comboSteps[] = {
    {0.2f, 1.3f, &ChaserSkill3::swordSlash}, {0.8f, 0, &ChaserSkill3::swordSlash},  {1.1f, 2, nullptr},
    {1.4f, 0, &ChaserSkill3::swordTab},      {2.0f, 1.4f, &ChaserSkill3::swordTab}, {2.2f, 1, &ChaserSkill3::spinSlash},
};

}  // namespace

void ChaserSkill2::SetReference() {
    ChargeSkill::SetReference();
    Bind(swordSlash, ChaserParts::swordSlash);
    Bind(boxCollision, ChaserParts::dashBox);
}

void ChaserSkill2::Cast(Vec3 position) {
    JumpEffect(jumpDirt);
    // The blow is timed from now but the run starts 0.2 seconds later. For an aim 6 units off at
    // speed 12 the blow comes at 0.5 seconds, which leaves 0.3 for running, about 3.6 units.
    BeginCharge(position, windUpTime);
}

void ChaserSkill2::OnChargeEnd() {
    SlashEffect();
    AwaitStrikes(Strikes::Once);
}

// The delay stays on the particles, so the flurry, which plays the same ones, shows them as late.
void ChaserSkill2::SlashEffect() {
    swordSlash->startDelay = slashDelay;
    for (const engine::Object* child : swordSlash->object.Children()) {
        for (ParticleSystem* layer : child->GetAll<ParticleSystem>()) layer->startDelay = slashDelay;
    }
    PlayTurned(*swordSlash, {});
}

void ChaserSkill2::OnHit(IUnit& victim) {
    ChargeSkill::OnHit(victim);
    // OnStrike is empty in this class, so a miss is silent and each unit hit plays the sound.
    PlayTriggerSound();
}

void ChaserSkill2::CancelSkill() {
    ChargeSkill::CancelSkill();
    // The slash may still be waiting out its delay, and would otherwise show after the cancel.
    swordSlash->Stop();
}

void ChaserSkill3::SetReference() {
    MeleeSkill::SetReference();
    Bind(swordSlash, ChaserParts::swordSlash);
    Bind(swordTab, ChaserParts::swordStab);
    Bind(spinSlash, ChaserParts::spinSlash);
}

void ChaserSkill3::ReadValues() {
    MeleeSkill::ReadValues();
    slow_percent = Value(ParseDataKeyConstants::SLOW_PERCENT);
    slow_time = Value(ParseDataKeyConstants::SLOW_TIME);
}

void ChaserSkill3::Cast(Vec3) {
    StartRoutine(IEComboEffect());
    // The last combo step comes at 2.2 seconds, past the usual wait of 2, hence the longer
    // time-out.
    AwaitStrikesOnTheMove(Strikes::Repeatedly, comboTimeOut);
}

engine::Routine ChaserSkill3::IEComboEffect() {
    spinSlash->duration = comboSpinDuration;
    // Each step is timed from the start, so that long frames do not add up and part the steps from the animation.
    const float start = engine::GameTime();
    for (const ComboStep& step : comboSteps) {
        // If the step at 0.2 resumes at 0.25, the wait for the one at 0.8 is 0.55 seconds rather
        // than 0.6.
        co_await engine::Seconds(start + step.time - engine::GameTime());
        if (step.advance > 0) unit->DoMoveToCastSkill(step.advance, step.advance);
        if (step.particles) (this->*step.particles)->Play();
    }
}

void ChaserSkill3::OnHit(IUnit& victim) {
    Slow(slowEffect, victim, slow_percent, slow_time);
    MeleeSkill::OnHit(victim);
}

void ChaserSkill7::SetReference() {
    MeleeSkill::SetReference();
    Bind(spinSlash, ChaserParts::spinSlash);
    Bind(spawnRed, ChaserParts::spawnRed);
}

void ChaserSkill7::Cast(Vec3 position) {
    spawnRed->Play();
    // The flurry leaves these particles at its own 0.2 seconds. They get this skill's length back
    // only while idle; a spin still playing keeps the one it has.
    if (!spinSlash->IsPlaying()) spinSlash->duration = duration;
    spinSlash->Play();
    unit->DoMoveToCastSkill(AimDistance(position), speed);
    AwaitStrikesOnTheMove(Strikes::Repeatedly);
}
