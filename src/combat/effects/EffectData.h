#pragma once

#include "core/GameTypes.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Ref.h"

class IUnit;

// What an effect is told before it starts. One that has a victim sits on the victim, whatever the position.
struct EffectData {
    engine::Ref<IUnit> attacker;
    engine::Ref<IUnit> victim;
    float duration = 0;  // seconds, above 0
    engine::Vec3 position;
    engine::Vec3 lookDirection;  // zero keeps the object's rotation

    EffectData(IUnit* attacker, IUnit* victim, float duration, engine::Vec3 position = {},
               engine::Vec3 lookDirection = {});
    EffectData(IUnit* attacker, IUnit& victim, float duration, EffectPositionType positionType,
               engine::Vec3 lookDirection = {});
    EffectData(const EffectData&) = default;
    EffectData& operator=(const EffectData&) = default;
    virtual ~EffectData() = default;
};

struct BurnEffectData : EffectData {
    // The total over the duration; for an endless burn, a second's worth. Only one client's burn may carry any.
    float damage = 0;

    BurnEffectData(IUnit* attacker, IUnit& victim, float duration, float damage)
        : EffectData(attacker, &victim, duration), damage(damage) {}
};

struct KnockoutEffectData : EffectData {
    float distance = 0;

    KnockoutEffectData(float distance, IUnit* attacker, IUnit& victim, float duration)
        : EffectData(attacker, &victim, duration), distance(distance) {}
};

struct PickUpBoostItemData : EffectData {
    float speedPercent = 0;  // 0.5 is 50 % faster

    PickUpBoostItemData(float speedPercent, IUnit* attacker, IUnit& victim, float duration)
        : EffectData(attacker, &victim, duration), speedPercent(speedPercent) {}
};

// How a stat effect changes its stat; by default an increase that is undone at the end.
struct StatChange {
    float statValue = 0;
    bool isIncrease = true;
    bool canRestoreValueChange = true;
    bool canChangeBaseStat = false;  // for Health only: changes the maximum instead, for good
};

struct StatEffectData : EffectData {
    StatChange change;

    StatEffectData(IUnit* attacker, IUnit& victim, float duration, StatChange change)
        : EffectData(attacker, &victim, duration), change(change) {}
};
