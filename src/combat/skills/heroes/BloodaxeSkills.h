#pragma once

#include "combat/bullets/BulletData.h"
#include "combat/effects/EffectPool.h"
#include "combat/skills/heroes/HeroSkill.h"

// Unlike the other melee skills, these have volumes that follow a point of the caster's body and hurt whatever has
// become of the cast. A cancel only stops the listening: volumes already open, pulls under way and the end waits run
// on; the charge alone also ends its run and its volume. The template binds their hit data to the unit.
class BloodaxeSkill : public HeroSkill {
public:
    void CancelSkill() override;

protected:
    IBullet* OpenVolume(const TriggerCollisionData& area, BulletContact onEnter, float time) const;
    // A brief volume whose victims take the skill's damage, and the skill's sound.
    void Strike(const TriggerCollisionData& area);

private:
    void HandleOnEnterDealDamage(IBullet& bullet, IUnit* victim) const;
};

// A charge to the aim point that knocks down all that it runs through.
class BloodaxeSkill2 final : public BloodaxeSkill {
public:
    TriggerCollisionData triggerCollision;
    std::string knockoutEffect = EffectIdConstants::Knockout;
    float speed = 0;

    void CancelSkill() override;

private:
    void Cast(engine::Vec3 position) override;
    void HandleOnEnter(IBullet& bullet, IUnit* victim);
    // Ends colliderBullet.
    void CloseVolume();

    engine::Ref<IBullet> colliderBullet;      // the charge's, which ends with the run
    engine::RoutineHandle pendingHalt;        // ends the running animation
    std::vector<engine::Ref<IUnit>> runOver;  // in this charge
};

// A hook that drags those ahead to the caster and stuns them as they arrive, and then a blow.
class BloodaxeSkill5 final : public BloodaxeSkill {
public:
    static constexpr float TimeStartEffect = 1.5f;

    float speed = 0;  // of the pull
    std::string startEffect;
    std::string stunEffect = EffectIdConstants::Stun;
    TriggerCollisionData startCollision;       // the hook's
    TriggerCollisionData dealDamageCollision;  // the blow's; its event only shows the effect, and Hit does the harm
    std::string dealDamageEffect;
    float stun_time = 0;

private:
    void ReadValues() override;
    void Cast(engine::Vec3 position) override;
    void HandleOnTriggerAnimation(AnimationEventType eventType) override;
    void HandleOnEnter(IBullet& bullet, IUnit* touched);
};

// A wide sweep.
class BloodaxeSkill6 final : public BloodaxeSkill {
public:
    std::string dealDamageEffect;
    TriggerCollisionData dealDamageCollision;

private:
    void Cast(engine::Vec3) override { ListenUntilEnd(usualTimeOut); }
    void HandleOnTriggerAnimation(AnimationEventType eventType) override;
};
