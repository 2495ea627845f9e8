#pragma once

#include "combat/effects/EffectPool.h"
#include "combat/skills/heroes/ChargeSkill.h"

// The objects of the hero that these skills find by name.
namespace ChaserParts {
inline constexpr char swordSlash[] = "FX_SwordSlash_01";
inline constexpr char swordStab[] = "FX_SwordStab_01";
inline constexpr char spinSlash[] = "FX_Swirl_Fast_01";
inline constexpr char spawnRed[] = "SpawnRed";
inline constexpr char dashBox[] = "Skill2Collision";
}  // namespace ChaserParts

// A dash that ends in a slash. The wind-up is taken out of the dash, which so ends a blade's length short of the aim.
class ChaserSkill2 final : public ChargeSkill {
public:
    std::string jumpDirt = EffectIdConstants::JumpDir;
    engine::Ref<engine::ParticleSystem> swordSlash;
    static constexpr float slashDelay = 0.65f;  // from the end of the dash until the slash shows

    ChaserSkill2() : ChargeSkill(12) {}

    void SetReference() override;
    void CancelSkill() override;

private:
    void Cast(engine::Vec3 position) override;
    void OnChargeEnd() override;
    void OnStrike() override {}
    void OnHit(IUnit& victim) override;
    void SlashEffect();
};

// An advancing flurry whose every blow slows.
class ChaserSkill3 final : public MeleeSkill {
public:
    engine::Ref<engine::ParticleSystem> swordSlash;
    engine::Ref<engine::ParticleSystem> swordTab;
    engine::Ref<engine::ParticleSystem> spinSlash;
    std::string slowEffect = EffectIdConstants::Slow;
    float slow_percent = 0;
    float slow_time = 0;

    void SetReference() override;

private:
    void ReadValues() override;
    void Cast(engine::Vec3 position) override;
    void OnHit(IUnit& victim) override;
    engine::Routine IEComboEffect();
};

// A spinning advance that hits all round at each turn.
class ChaserSkill7 final : public MeleeSkill {
public:
    float duration = 0.6f;  // of the spin's particles
    float speed = 3;
    engine::Ref<engine::ParticleSystem> spinSlash;
    engine::Ref<engine::ParticleSystem> spawnRed;

    void SetReference() override;

private:
    void Cast(engine::Vec3 position) override;
};
