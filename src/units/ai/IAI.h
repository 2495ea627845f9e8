#pragma once

#include "units/ai/AIAction.h"

class DynamicUnit;
class IUnit;
class SphereCollision;
class TriggerBoostItemBullet;

// Base of the brain that drives a unit without a player: its senses, timers, behaviour trees and straight moves. It is
// off until the client that controls the unit enables it, and wakes half a second later. On a player's hero it acts
// only while the saved settings ask for auto-play.
class IAI : public engine::Component {
public:
    static constexpr float MIN_RANDOM_MOVE = 5;  // bounds of the action timer, in seconds
    static constexpr float MAX_RANDOM_MOVE = 20;

    engine::Ref<DynamicUnit> unit;
    engine::Ref<SphereCollision> sphereCollision;
    engine::Ref<IUnit> aiTarget;  // what a tree gets for AITargetType::AITarget
    AIBehaviourType aiBehaviourType = AIBehaviourType::Attack;
    bool canAI = false;
    float mutation = 0.5f;  // the chance that it does what it thinks of: 0 is dull, 1 is sharp

    virtual void SetReference();
    virtual void Init();
    void SetAuto(bool value);

    // Each returns whether the unit set off.
    bool DoBehavior(AIActionType actionType, AITargetType targetType);
    bool DoLootItem(const TriggerBoostItemBullet* boostItem);
    // On arrival it holds still, and its attack, for timeStand seconds.
    bool DoMoveToPosition(engine::Vec3 position, float timeStand);
    bool DoMoveToZone();
    void StopBehaviorPrevious();
    // None while no tree runs.
    AIActionType RunningAction() const;

    std::vector<AIActionParams> GetActionParams(AIActionData data) const;
    // Empty when there is none.
    engine::BehaviorValue GetTarget(AITargetType targetType) const;

protected:
    void OnStart() override;
    void OnDisable() override { CancelInvoke(); }
    virtual void RegisterEvent();
    virtual void RemoveEvent();

    // A draw with the chance `mutation`, times the factor.
    bool MutationBool(float factor = 1) const;
    // Walks to a random point of the square around the centre.
    bool DoMoveAround(engine::Vec3 center, float spread);

    float timeCanAction = 0;  // a moving unit decides nothing until this has run out
    bool canUpdate = false;

private:
    void Awaken();
    engine::BehaviorTree* FindTree(AIActionType actionType) const;
    void SetSkillsDelayAttack(bool value);
    void HandleBehaviorStart();
    void HandleBehaviorEnd();
    void HandleDoHit();

    std::vector<engine::Ref<engine::BehaviorTree>> behavioursRuntime;
    engine::Ref<engine::BehaviorTree> behaviorPrevious;
};
