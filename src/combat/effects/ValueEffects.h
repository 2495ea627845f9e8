#pragma once

#include "combat/effects/IEffect.h"

// Hurts its victim at once and then four times a second. Needs a BurnEffectData.
class BurnEffect final : public DynamicEffect {
public:
    AttackType attackType = AttackType::Burn;

    bool IsBuff() const override { return false; }
    void SetData(const EffectData& data) override;
    // For an endless burn.
    void SetDamagePerSecond(float damagePerSecond);

private:
    bool CheckCanApply() const override;
    void Apply() override;
    void Tick();

    float damage = 0;        // of a whole tick
    float damageRemain = 0;  // so that the ticks add up to the total
};

// Changes one stat, within 0 and the victim's maximum health. Needs a StatEffectData.
class StatEffect final : public DynamicEffect {
public:
    StatType statType = StatType::None;

    bool IsBuff() const override { return change.isIncrease; }
    void SetData(const EffectData& data) override;

private:
    bool CheckCanApply() const override;
    void Apply() override;
    void Revoke() override;

    StatChange change;
    float valueChange = 0;  // what the end takes back
};

// Speeds up its victim's picking up of items. Needs a PickUpBoostItemData.
class PickUpBoostItemEffect final : public DynamicEffect {
public:
    void SetData(const EffectData& data) override;

private:
    void Apply() override;
    void Revoke() override;

    float speedPercent = 0;
    float valueChange = 0;
};
