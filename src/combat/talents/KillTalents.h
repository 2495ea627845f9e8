#pragma once

#include "combat/skills/Perk.h"
#include "core/ParseDataKeyConstants.h"

// The talents that act when their unit kills another.

// Rewards each of the first so many kills. Every client counts them, as it plays the deaths.
class StackingKillTalent : public Perk {
public:
    explicit StackingKillTalent(std::string_view limitKey = ParseDataKeyConstants::STACK) : limitKey(limitKey) {}

    void Init() override { Listen(unit->OnKill, &StackingKillTalent::HandleOnKill); }

protected:
    int stackCurrent = 0;  // this kill included

private:
    void HandleOnKill();
    virtual void Reward() = 0;

    std::string_view limitKey;
};

class IncreaseDamageOnKillTalent final : public StackingKillTalent {
    void Reward() override;
};

class IncreaseMoveSpeedOnKillTalent final : public StackingKillTalent {
    void Reward() override;
};

// Its steps grow: the second kill adds two, the third three.
class IncreaseCritDamageOnKillTalent final : public StackingKillTalent {
    void Reward() override;
};

// Raises the health and its maximum.
class IncreaseHPPerKillTalent final : public StackingKillTalent {
public:
    IncreaseHPPerKillTalent() : StackingKillTalent(ParseDataKeyConstants::MAX_STACK) {}

    void Init() override;
    void SyncBuffEffect(IUnit& victim) override;

private:
    void Reward() override;
};

// Heals at every kill.
class RecoverHealthOnKillTalent final : public Perk {
public:
    void Init() override { Listen(unit->OnKill, &RecoverHealthOnKillTalent::HandleOnKill); }
    void SyncBuffEffect(IUnit& victim) override;

private:
    void HandleOnKill();
};
