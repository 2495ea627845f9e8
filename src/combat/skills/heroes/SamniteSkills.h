#pragma once

#include "combat/effects/EffectPool.h"
#include "combat/skills/heroes/ChargeSkill.h"

struct Hit;

// A charge behind the shield, which blocks all damage from the front until the closing strike.
class SamniteSkill2 final : public ChargeSkill {
public:
    // Either may be absent. The skill only ever switches the shield's particles off: the animation shows them.
    engine::Ref<engine::ParticleSystem> shieldParticleSystem;
    engine::Ref<engine::ParticleSystem> swordTrainParticle;

    SamniteSkill2() : ChargeSkill(3) {}

    void CancelSkill() override;

private:
    void OnEnable() override { StopParticles(); }
    void Cast(engine::Vec3 position) override;
    void OnChargeEnd() override;
    void OnStrike() override;
    void HandleOnCalculateDamage(float& damageCalculate, const Hit& hit) const;
    void HideShield();
    void StopParticles();
};

// A short step and a slam that stuns all round, without damage.
class SamniteSkill5 final : public MeleeSkill {
public:
    float speed = 4;
    float stun_time = 0;
    std::string stunEffect = EffectIdConstants::Stun;
    std::string stunAuraEffect = EffectIdConstants::StunAura;
    std::string stunHitEffect = EffectIdConstants::StunHit;

private:
    void ReadValues() override;
    void Cast(engine::Vec3 position) override { StepAndStrike(position, speed); }
    void OnStrike() override;
    void OnHit(IUnit& victim) override;
};

// A blow that knocks down.
class SamniteSkill7 final : public MeleeSkill {
public:
    static constexpr engine::Vec3 trailOffset{0, 0.487f, 1.41f};  // from the caster's feet, in his own space

    std::string knockoutEffect = EffectIdConstants::Knockout;
    std::string swordTrainParticle;  // an effect template

private:
    void Cast(engine::Vec3) override { AwaitStrikes(Strikes::Once); }
    void OnStrike() override;
    void OnHit(IUnit& victim) override;
};
