#pragma once

#include "combat/effects/EffectPool.h"
#include "combat/skills/heroes/HeroSkill.h"

// The objects of the hero that these skills find by name.
namespace ClavamusParts {
inline constexpr char clubTrail[] = "FX_Slash_Large_01";
}

// How far ahead of him the blasts of the leap and of the stunning swing are placed.
float ClubBlastDistance(const IUnit& wielder);

// A leap to the aim point that lands with a blow. Once in the air, he comes down there whatever happens.
class ClavamusSkill2 final : public MeleeSkill {
public:
    std::string jumpDirt = EffectIdConstants::JumpDir;
    std::string groundBlast;

private:
    void Cast(engine::Vec3 position) override;
    void HandleOnTriggerAnimation(AnimationEventType eventType) override;
    void OnStrike() override;
    void IEDash(float moveDistance);
    void IESKill2b();
};

// A smash on the ground ahead that knocks down.
class ClavamusSkill3 final : public MeleeSkill {
public:
    static constexpr engine::Vec3 blastOffset{0, 0.8f, 1.9f};  // from the caster's feet, in his own space

    std::string blastEffect;
    engine::Ref<engine::ParticleSystem> trail;
    std::string knockoutEffect = EffectIdConstants::Knockout;

    void SetReference() override;
    void CancelSkill() override;

private:
    void Cast(engine::Vec3) override { AwaitStrikes(Strikes::Once); }
    void OnStrike() override;
    void OnHit(IUnit& victim) override;
};

// A short step and a swing that stuns.
class ClavamusSkill5 final : public MeleeSkill {
public:
    float moveSpeed = 4;
    float stun_time = 0;
    std::string blast;
    engine::Ref<engine::ParticleSystem> slash;
    std::string stunEffect = EffectIdConstants::Stun;

    void SetReference() override;

private:
    void ReadValues() override;
    void Cast(engine::Vec3 position) override { StepAndStrike(position, moveSpeed); }
    void OnStrike() override;
    void OnHit(IUnit& victim) override;
};
