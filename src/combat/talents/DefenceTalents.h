#pragma once

#include "combat/skills/Perk.h"

// The talents that act when their unit is hurt, or is low on health.

// A hit may turn a Chaser invisible. It still takes the damage.
class ChaserInvisibleOnTakeDamageTalent final : public Perk {
public:
    void Init() override {
        Listen(unit->OnCalculateTakeDamage, &ChaserInvisibleOnTakeDamageTalent::OnCalculateTakeDamageHandle);
    }
    void SyncBuffEffect(IUnit& victim) override;

private:
    void OnCalculateTakeDamageHandle(float& value, const Hit& hit);
};

class ReduceDamageTakenFromTwoHandTalent final : public Perk {
public:
    void Init() override {
        Listen(unit->OnCalculateTakeDamage, &ReduceDamageTakenFromTwoHandTalent::OnCalculateTakeDamageHandle);
    }

private:
    void OnCalculateTakeDamageHandle(float& value, const Hit& hit);
};

class ReduceTakeDamageLowHPTalent final : public Perk {
public:
    void Init() override {
        Listen(unit->OnCalculateTakeDamage, &ReduceTakeDamageLowHPTalent::OnCalculateTakeDamageHandle);
    }

private:
    void OnCalculateTakeDamageHandle(float& value, const Hit& hit);
};

// Despite its name, it is taking a hit that may raise the critical rate for a while. Each client draws for itself.
class IncreaseCriticalOnAttackTalent final : public Perk {
public:
    void Init() override { Listen(unit->OnTakeDamage, &IncreaseCriticalOnAttackTalent::HandleOnTakeDamage); }

private:
    void HandleOnTakeDamage();
};

// May strike back with a share of a hit.
class ReturningDamageTalent final : public Perk {
public:
    void Init() override { Listen(unit->OnTakeDamage, &ReturningDamageTalent::HandleOnTakeDamage); }

private:
    void HandleOnTakeDamage(const Hit& hit);
};

// A hit may raise a ward against debuffs, a moment later.
class AntiEffectDebuffTalent final : public Perk {
public:
    void Init() override { Listen(unit->OnTakeDamage, &AntiEffectDebuffTalent::OnTakeDamage); }
    void SyncBuffEffect(IUnit& victim) override;

private:
    void OnTakeDamage(const Hit& hit);
    engine::Routine Wait();
};

// Gives a bonus for as long as the health is below a share of its maximum.
class LowHealthTalent : public Perk {
public:
    void Init() override { Listen(unit->OnStatChange, &LowHealthTalent::OnHPChangeHandle); }

protected:
    bool isActive = false;

private:
    void OnHPChangeHandle(IUnit& changed, StatType stat, float oldValue, float newValue);
    // Gives the bonus, or takes it back.
    virtual void Switch(bool isIncrease) = 0;
};

class DecreaseCDLowHPTalent final : public LowHealthTalent {
    void Switch(bool isIncrease) override;
};

class IncreaseASLowHPTalent final : public LowHealthTalent {
public:
    void Init() override;

private:
    void Switch(bool isIncrease) override;

    float cacheValue = 0;  // what it added
};
