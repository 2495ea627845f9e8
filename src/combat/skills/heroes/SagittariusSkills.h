#pragma once

#include "combat/bullets/BulletPool.h"
#include "combat/effects/EffectPool.h"
#include "combat/skills/heroes/HeroSkill.h"

// A skill that shoots from the left wrist, as far as its range, at the animation's Shoot event. An arrow in flight
// outlives the cast.
class ArrowSkill : public HeroSkill {
public:
    std::string arrowTemplate;

    void SpawnAttackObject(engine::Vec3 dir) override;

protected:
    // Who makes the arrows: each client from its own replay of the cast, or the owner, which then tells the others.
    enum class Shooter { EveryClient, Owner };

    ArrowSkill(std::string arrowTemplate, Shooter shooter)
        : arrowTemplate(std::move(arrowTemplate)), shooter(shooter) {}

    void Cast(engine::Vec3 position) override;
    virtual void Fire(engine::Vec3 dir) { FireArrow(dir); }
    virtual void OnHit(IUnit& victim) = 0;
    void FireArrow(engine::Vec3 dir);
    engine::Vec3 Wrist() const;

    engine::Vec3 direction;  // taken at the cast

private:
    void HandleOnTriggerAnimation(AnimationEventType eventType) override;
    void HandleOnArrowTrigger(IBullet& bullet, IUnit* victim);

    Shooter shooter;
};

// An arrow that slows.
class SagittariusSkill1 final : public ArrowSkill {
public:
    std::string slowEffect = EffectIdConstants::Slow;
    float slow_percent = 0;
    float slow_time = 0;

    SagittariusSkill1() : ArrowSkill(BulletIdConstants::IceArrow, Shooter::EveryClient) {}

private:
    void ReadValues() override;
    void OnHit(IUnit& victim) override { Slow(slowEffect, victim, slow_percent, slow_time); }
};

// An arrow that burns its victim by a share of the victim's own base damage.
class SagittariusSkill2 final : public ArrowSkill {
public:
    std::string burnEffect = EffectIdConstants::Burn;
    std::string muzzleEffect;
    std::string chargeEffect;
    float burn_percent = 0;
    float burn_time = 0;

    SagittariusSkill2() : ArrowSkill(BulletIdConstants::FirringArrow, Shooter::Owner) {}

private:
    void ReadValues() override;
    void Cast(engine::Vec3 position) override;
    void Fire(engine::Vec3 dir) override;
    void OnHit(IUnit& victim) override;
};

// An arrow that silences.
class SagittariusSkill3 final : public ArrowSkill {
public:
    std::string silentEffect = EffectIdConstants::Silent;
    float silent_time = 0;

    SagittariusSkill3() : ArrowSkill(BulletIdConstants::LightArrow, Shooter::EveryClient) {}

private:
    void ReadValues() override;
    void OnHit(IUnit& victim) override { Afflict(silentEffect, victim, silent_time); }
};

// A fan of arrows, each of which hurts.
class SagittariusSkill6 final : public ArrowSkill {
public:
    static constexpr std::array<float, 5> fanYaws{20, 10, 0, -10, -20};

    SagittariusSkill6() : ArrowSkill(BulletIdConstants::IceArrow, Shooter::Owner) {}

private:
    void Fire(engine::Vec3 dir) override;
    void OnHit(IUnit& victim) override;
};

// Drops a trap that binds the first to step on it, and hops back.
class SagittariusSkill7 final : public HeroSkill {
public:
    float duration = 8;         // seconds that the trap lasts
    float delayActiveTime = 1;  // and until it is armed
    std::string trap = BulletIdConstants::BindingTrap;
    std::string bindingEffect = EffectIdConstants::Binding;
    float speed = 5;
    float moveDistance = -2;
    float stun_time = 0;

    void SpawnAttackObject(engine::Vec3) override { SpawnTrap(); }

private:
    void ReadValues() override;
    void Cast(engine::Vec3 position) override;
    void SpawnTrap();
    void HandleOnArrowTrigger(IBullet& bullet, IUnit* victim) const;
};

// The archer's ordinary shot as a skill, so that its button can aim. It is ready as often as he can attack.
class SagittariusSkillAttack final : public ISkillActive {
public:
    bool CanSkill() const override;
    std::string SkillAnimationTag() const override { return "Attack"; }
    void PlaySkill(engine::Vec3 position) override;
    void CancelSkill() override { StopAllRoutines(); }
};
