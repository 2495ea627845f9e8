#pragma once

#include "combat/passives/StatPassives.h"

// Gives its unit's attacks and skills a chance of an effect. The owner draws it, and the other clients replay it.
class OnHitPassive : public LevelUpPassive {
public:
    explicit OnHitPassive(std::string_view chanceKey = ParseDataKeyConstants::ACCURATE_PASSIVE);

    void Init() final;

protected:
    // The times are the same at every level.
    float Time(std::string_view key) const { return skillItemData->GetValue(key, 0); }

private:
    void HandleOnDealDamage(const Hit& hit);
    // On the owner's client, for a hit that drew the chance.
    virtual void Trigger(const Hit& hit) { ApplyEverywhere(*hit.victim); }

    std::string_view chanceKey;
};

// Heals its unit by a share of its Damage stat, however hard the hit was.
class Vampire final : public OnHitPassive {
public:
    void SyncBuffEffect(IUnit& victim) override;

private:
    void Trigger(const Hit&) override { ApplyEverywhere(*unit); }
};

// The victim bleeds for a share of its own maximum health.
class BleedAttack final : public OnHitPassive {
public:
    void SyncBuffEffect(IUnit& victim) override;

private:
    void Trigger(const Hit& hit) override;
};

// The victim burns for a share of the attacker's Damage.
class BurnAttack final : public OnHitPassive {
public:
    void SyncBuffEffect(IUnit& victim) override;

private:
    void Trigger(const Hit& hit) override;
};

class SlowAttack final : public OnHitPassive {
public:
    void SyncBuffEffect(IUnit& victim) override;
};

// Silences the victim.
class LightingAttack final : public OnHitPassive {
public:
    LightingAttack() : OnHitPassive(ParseDataKeyConstants::SILENT_PERCENT) {}
    void SyncBuffEffect(IUnit& victim) override;
};

// Clouds the victim's head, unless it is a bot hit in melee.
class BlindAttack final : public OnHitPassive {
public:
    BlindAttack() : OnHitPassive(ParseDataKeyConstants::BLIND_PERCENT) {}
    void SyncBuffEffect(IUnit& victim) override;

private:
    void Trigger(const Hit& hit) override;
};
