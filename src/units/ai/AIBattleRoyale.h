#pragma once

#include "units/ai/IAI.h"

class ISkillActive;
struct Hit;

// The bots' decisions, in two modes. In Attack it hunts and fights; in Evade it heals, flees, loots, hides and makes
// for the safe zone. It decides when its unit stands ready, or has run for as long as it meant to; in between, what it
// sees and feels can change its mode or cut the run short.
class AIBattleRoyale final : public IAI {
public:
    static constexpr float MIN_RANDOM_BEHAVIOR = 10;  // bounds of the mode and kite timers, in seconds
    static constexpr float MAX_RANDOM_BEHAVIOR = 20;

    // Whether the mode changed. Unforced, it must have kept the last one for long enough.
    bool CheckChangeBehavior(AIBehaviourType type, bool force);

private:
    // The frame and the reactions (AIBattleRoyale.cpp)
    void OnFrame() override;
    void RegisterEvent() override;
    void RemoveEvent() override;
    bool HasRunIntoReach() const;
    void HandleSphereEnter();
    void HandleSphereExit(const engine::Object& other);
    void HandleTakeDamage(const Hit& hit);
    void HandleDealDamage(const Hit& hit);
    void HandleKill();
    bool SeesLoot() const;
    bool IsIdleReady() const;
    bool IsIdleOrMoving() const;
    bool IsRanged() const;
    bool IsLowOnHealth() const;

    // The decisions (AIBattleRoyaleDecisions.cpp). Each Try... returns whether the unit acted.
    void DecideAttack();
    void DecideEvade();
    IUnit* TargetOrLastAttacker() const;
    bool TryFight(IUnit& target, bool acted);
    bool TryDrinkPotion();
    bool TryBoostItem(const IUnit& target);
    bool TryCastAt(ISkillActive* skill, const IUnit& target);
    bool TryBasicAttack(const IUnit& target);
    bool TryApproach();
    bool TryRoam();
    bool TryReachZone();
    bool TryFlee(IUnit* target);
    bool TryLoot();
    bool TryTakeCover();

    engine::Ref<IUnit> lastUnitTakeDamage;  // who hit it last
    float timeCanChangeBehavior = 0;
    float healthPecentPrevious = 1;  // when it last reacted to damage
    float timeStand = 0;             // idle without a target
    float timeCancelAtk = 0;         // the game time before which a ranged unit does not break off
    bool canEvade = false;           // hurt in the middle of an action: skip the next blow
};
