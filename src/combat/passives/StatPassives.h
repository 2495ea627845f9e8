#pragma once

#include "combat/effects/EffectPool.h"
#include "combat/skills/Perk.h"
#include "core/ParseDataKeyConstants.h"

// A level-up passive. Its level counts its picks, and its first pick reads the first values of its row.
class LevelUpPassive : public Perk {
protected:
    float PickValue(std::string_view key) const { return skillItemData->GetValue(key, level - 1); }
};

// Raises one stat by a share of its base for the rest of the match. A later pick replaces the earlier one's effect.
class StatPassive : public LevelUpPassive {
public:
    StatPassive(StatType stat, std::string_view key, const char* effect) : stat(stat), key(key), effect(effect) {}

    void Init() final;

private:
    StatType stat;
    std::string_view key;
    const char* effect;
};

class IncreaseAttackDamage final : public StatPassive {
public:
    IncreaseAttackDamage()
        : StatPassive(StatType::Damage, ParseDataKeyConstants::DAMAGE_PERCENT, EffectIdConstants::DamagePassive) {}
};

class IncreaseAttackSpeed final : public StatPassive {
public:
    IncreaseAttackSpeed()
        : StatPassive(StatType::AttackSpeed, ParseDataKeyConstants::ATTACK_SPEED_PERCENT,
                      EffectIdConstants::AttackSpeedPassive) {}
};

class IncreaseMovementSpeed final : public StatPassive {
public:
    IncreaseMovementSpeed()
        : StatPassive(StatType::MoveSpeed, ParseDataKeyConstants::MOVE_SPEED_PERCENT,
                      EffectIdConstants::MoveSpeedPassive) {}
};

class IncreaseCriticalRate final : public StatPassive {
public:
    IncreaseCriticalRate()
        : StatPassive(StatType::CritRate, ParseDataKeyConstants::CRIT_RATE_PERCENT,
                      EffectIdConstants::CritRatePassive) {}
};

class IncreaseCriticalDamageMultiple final : public StatPassive {
public:
    IncreaseCriticalDamageMultiple()
        : StatPassive(StatType::CritDamage, ParseDataKeyConstants::CRIT_DAMAGE_PERCENT,
                      EffectIdConstants::CritDamagePassive) {}
};

// Raises the health and its maximum. A later pick adds only what its share has over the earlier one's.
class IncreaseHP final : public LevelUpPassive {
public:
    void SetData(const SkillItemData& skillData, int newLevel) override;
    void Init() override;

private:
    float currentHealthPercent = 0;
    float offsetHealthPercent = 0;
};
