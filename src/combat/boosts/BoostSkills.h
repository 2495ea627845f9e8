#pragma once

#include <string>

#include "combat/skills/ISkillActive.h"

class IBullet;

// A boost item that a unit holds and uses later. The user's owner applies it, and has the other clients do the same.
class HeldBoostSkill : public ISkillBoost {
public:
    using ISkillBoost::ISkillBoost;

    void PlaySkill(engine::Vec3 position) final;
    void SyncBoostSkill(engine::Vec3 dir, DynamicUnit& user) final;

private:
    // The point means something only to an aimed one.
    virtual void Apply(engine::Vec3 aimPoint, DynamicUnit& user) = 0;
};

// The health potion.
class RestoreHPSkill final : public HeldBoostSkill {
public:
    std::string RestoreHPTemplate;

    RestoreHPSkill() : HeldBoostSkill(BoostItemType::RestoreHealth) {}
    void RestoreHP(DynamicUnit& user) const;

private:
    void Apply(engine::Vec3, DynamicUnit& user) override { RestoreHP(user); }
};

// The shield pack.
class ArmorSkill final : public HeldBoostSkill {
public:
    std::string shieldTemplate;

    ArmorSkill() : HeldBoostSkill(BoostItemType::Shield) {}
    void AddArmor(DynamicUnit& user) const;

private:
    void Apply(engine::Vec3, DynamicUnit& user) override { AddArmor(user); }
};

// Lays a trap under its user that binds the first other unit to step on it.
class TrapSkill final : public HeldBoostSkill {
public:
    std::string trap;
    std::string bindingEffect;
    float duration = 8;
    float delayActiveTime = 1;

    TrapSkill() : HeldBoostSkill(BoostItemType::Trap) {}
    void SpawnTrap(DynamicUnit& user);

private:
    void Apply(engine::Vec3, DynamicUnit& user) override { SpawnTrap(user); }
    void HandleOnTrigger(IBullet& sprung, IUnit* victim) const;
};

// Raises a wall at the aim point, facing its user.
class BarrierSkill final : public HeldBoostSkill {
public:
    std::string barrier;

    BarrierSkill() : HeldBoostSkill(BoostItemType::Barrier) {}
    void SpawnBarrier(engine::Vec3 aimPoint, DynamicUnit& user) const;

private:
    void Apply(engine::Vec3 aimPoint, DynamicUnit& user) override { SpawnBarrier(aimPoint, user); }
};

// These three are never held: they only carry the rows of the items that apply when picked up.
class IncreaseDamageSkill final : public ISkillBoost {
public:
    IncreaseDamageSkill() : ISkillBoost(BoostItemType::Damage) {}
};

class IncreaseSpeedSkill final : public ISkillBoost {
public:
    IncreaseSpeedSkill() : ISkillBoost(BoostItemType::Speed) {}
};

class IncreaseCritRateSkill final : public ISkillBoost {
public:
    IncreaseCritRateSkill() : ISkillBoost(BoostItemType::CritRate) {}
};
