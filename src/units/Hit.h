#pragma once

#include "core/GameTypes.h"

class IUnit;

// One blow, tick or heal, as the damage events report it. It is good only during the call that receives it.
struct Hit {
    float damage = 0;  // negative for a heal
    DamageType damageType = DamageType::Physic;
    AttackType attackType = AttackType::Melee;
    IUnit* attacker = nullptr;  // null for the zone's burn and the like
    IUnit* victim = nullptr;

    bool IsSkillOr(AttackType other) const { return attackType == AttackType::Skill || attackType == other; }
};
