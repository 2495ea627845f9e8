#pragma once

#include "combat/skills/Perk.h"

// The talents that act when their unit hits another.

// Arrows and skills may make the victim bleed for a share of its base health.
class BleedOnAttackTalent final : public Perk {
public:
    void Init() override { Listen(unit->OnDealDamage, &BleedOnAttackTalent::OnDealDamageHandle); }
    void SyncBuffEffect(IUnit& victim) override;

private:
    void OnDealDamageHandle(const Hit& hit);
};

// Melee hits and skills may knock the victim down.
class ChanceToKnockoutTalent final : public Perk {
public:
    void Init() override { Listen(unit->OnDealDamage, &ChanceToKnockoutTalent::OnDealDamageHandle); }
    void SyncBuffEffect(IUnit& victim) override;

private:
    void OnDealDamageHandle(const Hit& hit);
};

// Melee hits and skills may end what boost items have given the victim.
class RemoveBoostTalent final : public Perk {
public:
    void Init() override { Listen(unit->OnCalculateDealDamage, &RemoveBoostTalent::OnCalculateDealDamageHandle); }
    void SyncBuffEffect(IUnit& victim) override;

private:
    void OnCalculateDealDamageHandle(float& value, const Hit& hit);
};

// Melee hits and skills add a share of the base damage against one class of unit.
class ExtraDamageTalent : public Perk {
public:
    explicit ExtraDamageTalent(UnitClass victimClass) : victimClass(victimClass) {}

    void Init() final { Listen(unit->OnCalculateDealDamage, &ExtraDamageTalent::OnCalculateDealDamageHandle); }

private:
    void OnCalculateDealDamageHandle(float& value, const Hit& hit);

    UnitClass victimClass;
};

class ExtraDamageOnRangeTalent final : public ExtraDamageTalent {
public:
    ExtraDamageOnRangeTalent() : ExtraDamageTalent(UnitClass::RangedWeapon) {}
};

class ExtraDamageOnWeaponShieldTalent final : public ExtraDamageTalent {
public:
    ExtraDamageOnWeaponShieldTalent() : ExtraDamageTalent(UnitClass::WeaponAndShield) {}
};

// More damage to a victim that faces the same way as the attacker, give or take a right angle.
class IncreaseDamageOnBacksTalent final : public Perk {
public:
    void Init() override {
        Listen(unit->OnCalculateDealDamage, &IncreaseDamageOnBacksTalent::HandleOnCalculateDealDamage);
    }

private:
    void HandleOnCalculateDealDamage(float& value, const Hit& hit);
};

// A hit may heal the attacker by a share of its damage as it came in.
class RecoverHPOnAttackTalent final : public Perk {
public:
    void Init() override { Listen(unit->OnCalculateDealDamage, &RecoverHPOnAttackTalent::OnCalculateDealDamageHandle); }
    void SyncBuffEffectValue(IUnit& victim, float value) override;

private:
    void OnCalculateDealDamageHandle(float& value, const Hit& hit);
};

// A hit may raise the critical damage for a while, from that very hit on. Each client draws for itself.
class IncreaseCritDamageOnAttackTalent final : public Perk {
public:
    void Init() override {
        Listen(unit->OnCalculateDealDamage, &IncreaseCritDamageOnAttackTalent::OnCalculateDealDamageHandle);
    }

private:
    void OnCalculateDealDamageHandle(float& value, const Hit& hit);
};
