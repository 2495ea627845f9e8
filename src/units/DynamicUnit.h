#pragma once

#include <memory>

#include "engine/runtime/Tween.h"
#include "units/IUnit.h"
#include "units/animation/AnimationConstants.h"
#include "units/movement/IMovement.h"
#include "units/volumes/TriggerData.h"

namespace engine {
struct AudioClip;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

class AnimationEventListener;
class BurnEffect;
class ExpBullet;
class IAnimation;
class IBullet;
class IEquipmentBullet;
class ISkill;
class ISkillActive;
class ISkillBoost;
class ISkillPassive;
class ObjectFade;
class ToolkitEquipment;
class TriggerBoostItemBullet;
class UnitLevel;
class UnitNetwork;
class UnitSkillManager;
class UnitTalentManager;
class WaterController;
struct EquipmentItemData;
struct ZoneCircleBase;

// A cast that waits for the unit to be idle.
struct DelaySkillData {
    engine::Ref<ISkillActive> skillActive;
    engine::Vec3 position;
    float timeExpire = 0;  // game time
};

// What heroes and bots share: orders and their guards, attacks, casts, hiding and death. Orders (Do...) are given on
// the client that controls the unit, test their guard (Can...) and return whether they acted.
//
// A unit initialises whenever it is enabled. In a room it begins at level 0 without talents or equipment: its spawner
// then calls SetUpOwned, and the copies learn the rest from the remote calls which that sends.
class DynamicUnit : public IUnit {
public:
    // Parts, filled in by SetReference.
    engine::Ref<UnitSkillManager> unitSkill;
    engine::Ref<UnitTalentManager> unitTalent;
    engine::Ref<UnitNetwork> unitNetwork;
    engine::Ref<UnitLevel> unitLevel;
    engine::Ref<IMovement> unitMovement;
    engine::Ref<IMovement> skillMovement;
    engine::Ref<IMovement> aiMovement;
    engine::Ref<IAnimation> unitAnimation;
    engine::Ref<AnimationEventListener> animationEventListener;

    // Set by the template.
    engine::Ref<engine::Transform> headTransform;
    engine::Ref<engine::Transform> chestTransform;
    engine::Ref<engine::Transform> wristLeftTransform;
    engine::Ref<engine::Transform> wristRightTransform;
    engine::Ref<engine::Transform> ankleLeftTransform;
    engine::Ref<engine::Transform> ankleRightTransform;
    engine::Ref<engine::MeshRenderer> body;  // what fades and is outlined
    TriggerCollisionData hitData;            // of the basic melee attack
    float angularSpeed = 10;
    engine::Vec3 midPosition{0, 0.8f, 0};
    engine::Vec3 topPosition{0, 1.5f, 0};
    AttackType baseAttackType = AttackType::Melee;
    bool canGetHit = true;
    bool testAttack = false;  // play `attack` instead of a random attack
    AnimationType attack = AnimationType::ATK1;
    std::string lifeStealEffect;
    std::string burnZonePrb;
    std::vector<std::shared_ptr<engine::AudioClip>> attacksSound;
    bool canTriggerBoostItem = true;
    bool canLootExp = true;
    std::vector<engine::Ref<engine::ParticleSystem>> runSmoke;

    // All but the last lose their listeners when the unit is disabled.
    engine::Event<AnimationEventType> OnTriggerAnimation;
    engine::Event<engine::Vec3> OnBeginMove;
    engine::Event<engine::Vec3, bool> OnMoveComplete;
    engine::Event<DynamicUnit&, IUnit*> OnBeginAttack;  // with the target, if any
    engine::Event<DynamicUnit&, ISkillActive&, engine::Vec3> OnSkill;
    engine::Event<DynamicUnit&, ISkillActive&> OnEndSkill;
    engine::Event<DynamicUnit&, ISkillBoost&, engine::Vec3> OnBoostSkill;
    engine::Event<DynamicUnit&, StateType, StateType> OnStateChange;  // old state, new state
    engine::Event<DynamicUnit&, ISkillBoost&> OnAddBoostSkill;
    engine::Event<DynamicUnit&> OnCancelAttack;
    engine::Event<DynamicUnit&> OnDoHit;  // it flinches
    engine::Event<DynamicUnit&> OnDeadBodyMoveComplete;

    int teamId = 0;  // equal for allies
    int killCount = 0;
    engine::Ref<IUnit> target;
    AttackType attackType = AttackType::Melee;  // of the hits it deals now: Skill during a cast
    bool canDoHit = true;                       // whether those make their victims flinch
    bool endAttack = true;
    bool readyToAttack = true;
    bool isCastingSkill = false;  // the player is aiming by hand
    bool isSelectByControl = false;
    float coolDownItemSpeed = 1;  // factor on the speed of picking up items
    float coolDownSkill = 0;      // share taken off its cooldowns
    bool isInZone = true;
    int inGrassCount = 0;
    engine::Ref<ObjectFade> currentGrass;

    // Set-up and identity (DynamicUnit.cpp)

    void SetReference() override;
    void SetData(const CalculateUnitData& data) override;
    void Init() override;
    // For the client that spawned it: starts it afresh with its real data, and sends its name, level, talents,
    // equipment and health to the copies.
    void SetUpOwned(const CalculateUnitData& data, const std::string& name);
    // For a copy: takes the stats of its owner's stored level.
    void SetOwnerLevel(int level);

    // Whether this client controls it: its own hero, and on the master the bots and the heroes of those who left.
    bool IsMine() const;
    // Whether it is the hero of the player at this screen.
    bool IsLocalHero() const;
    int ViewID() const;

    bool IsValidAttack() const override { return !isDead && object.IsActiveInHierarchy(); }
    engine::Vec3 Position() const override { return transform.Position(); }
    engine::Vec3 Direction() const override { return transform.Forward(); }
    engine::Vec3 HeadPosition() const override { return Position() + topPosition; }
    engine::Vec3 MiddlePosition() const override { return Position() + midPosition; }
    // Puts it on the walkable ground nearest to the point. Moving the transform instead would stop at the first wall.
    void Teleport(engine::Vec3 position);
    StateType GetStateType() const override { return stateType; }
    // Raises OnStateChange also for an unchanged state.
    void SetStateType(StateType state) override;
    void SetStat(StatType type, float value) override;
    void SetBaseStat(StatType type, float value) override;
    bool CanInvisible() const;
    // One of the clips, where the unit stands.
    void PlaySound(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) const;

    // Animation; unitAnimation has the rest.

    void SetAnimation(AnimationType type);
    void SetAnimation(StateType state);
    AnimationType GetAnimationType() const;
    void SetTrigger(engine::NameHash trigger);
    void ResetTrigger(engine::NameHash trigger);
    void SetBool(engine::NameHash parameter, bool value);
    bool GetBool(engine::NameHash parameter) const;
    bool IsAnimTagHash(engine::NameHash tag) const;
    bool GetBoolHoldRun() const { return GetBool(AnimationConstants::HoldRun); }
    // Called by the animator as it enters its idle state.
    void UpdateStateAnimationBehaviour(StateType state);

    // Moving and turning (DynamicUnitMovement.cpp)

    bool CanIdle() const;
    bool CanMove() const;
    bool CanMoveSkill() const;
    bool CanRotate() const;
    bool IsMoving() const;
    // Idle by its state and by its animation, and not moving.
    bool IsStandingStill() const;

    bool DoIdle();
    void Idle();
    // At MoveSpeed unless told otherwise. Without a callback, it goes idle at the end.
    bool DoMove(engine::Vec3 point, MoveCallback onComplete = {});
    bool DoMove(engine::Vec3 point, float moveSpeed, MoveCallback onComplete);
    bool DoMoveNav(engine::Vec3 point, MoveCallback onComplete = {});
    bool DoMoveNav(engine::Vec3 point, float moveSpeed, MoveCallback onComplete);
    bool DoMoveJoytick(engine::Vec3 point);
    // Starts the run for a behaviour tree that steers the agent itself.
    bool DoSetupAnimationMoveNav();
    void Move(engine::Vec3 point, float moveSpeed, MoveCallback onComplete);
    void MoveNav(engine::Vec3 point, float moveSpeed, MoveCallback onComplete);
    void ResetTimeMove() { timeResetMove = 0; }

    // The skill move: min(range, speed) units along the facing, backward for a negative range, at `speed` a second.
    bool DoMoveToCastSkill(float range, float speed, MoveCallback onComplete = {});
    bool DoMoveToCastSkill(engine::Vec3 point, float speed, MoveCallback onComplete = {});
    void MoveToCastSkill(float range, float speed, MoveCallback onComplete = {});
    void MoveToCastSkill(engine::Vec3 point, float speed, MoveCallback onComplete = {});

    void StopMoveNormal();
    void StopMoveSkill();
    void StopMoveAll();

    // Turns over the next frames.
    bool DoLookDirection(engine::Vec3 direction);
    // Turns at once.
    bool SetLookDirection(engine::Vec3 direction);
    void ListenLookComplete(MoveCallback onComplete, bool isToSkill);

    // Attacking and being hit (DynamicUnitAttack.cpp)

    // Callers also wait for readyToAttack.
    bool CanAttack() const;
    bool CanGetHit() const;
    bool DoAttack();
    void InvokeReadyToAttack(float seconds);
    // Breaks off attack, casts and moves, and goes idle.
    void CancelAttack();
    void SyncTakeDamage(float damage, AttackType type, IUnit* attacker) override;
    void TakeDamage(const Hit& hit, bool isCrit) override;
    // The flinch at a hit on this unit.
    bool DoGetHit(const Hit& hit);

    // Targets and searches (DynamicUnitSearch.cpp). A search gives the nearest match, or null.

    bool CanListenAttack() const;
    bool TargetIsValid() const { return target && target->IsValidAttack(); }
    void CheckDetectTarget(float range);
    void CheckCancelTarget();
    void RemoveTarget() { target = nullptr; }
    void HandleAutoDetectOnExit(const IUnit& unit);
    bool IsValidDistanceAttack(const IUnit& other) const { return IsValidDistanceAttack(other, baseAttackType); }
    bool IsValidDistanceAttack(const IUnit& other, AttackType type) const;
    bool IsValidDetectAttack(const IUnit& other) const;
    bool IsValidAngleAttack(const IUnit& other) const;
    engine::Vec3 GetPositionCanAttack() const;

    // With a chance of AIMutation / 3 it prefers a human's hero.
    DynamicUnit* FindNearestEnemy(float range) const;
    DynamicUnit* FindNearestAlly(float range) const;
    std::vector<engine::Ref<engine::Object>> FindPatrolPoints() const;
    TriggerBoostItemBullet* FindBoostItem(float range, BoostItemType type = BoostItemType::None) const;
    ExpBullet* FindExp(float range) const;
    ObjectFade* FindGrass(float range) const;
    ObjectFade* FindHouse(float range) const;
    WaterController* FindWater(float range) const;
    const ZoneCircleBase* FindZone(float range) const;

    // Skills and boost items (DynamicUnitSkills.cpp). The lists are unitSkill's.

    bool CanSkill() const;
    bool CanSkillOnWater() const;
    // Both the unit's guard and the skill's. In water only a potion passes.
    bool CanCast(const ISkillActive& skill) const;
    // Casts here and, if the unit is mine, on its copies. With canSetPosition it first faces the point.
    bool DoSkill(ISkillActive* skill, engine::Vec3 point, bool canSetPosition);
    bool RPCDoSkill(ISkillActive* skill, engine::Vec3 point, bool canSetPosition);
    void PlaySkill(ISkillActive& skill, engine::Vec3 point);
    bool PlayBoostItem(ISkillBoost& skill, engine::Vec3 point);
    // Leaves the Skill state, unless another cast has begun since that skill's.
    void EndCast(const ISkillActive& skill);
    void AddDelaySkill(ISkillActive& skill, engine::Vec3 point, float timeExpire);
    void ClearDelaySkillData() { delaySkills.clear(); }

    // A passive gains a level. An unknown id does nothing.
    void UnlockAndInitSkill(int skillId);
    void UnlockActiveSkillAI(int skillId);
    void AddExp(int exp);

    ISkill* FindSkill(int id) const;
    ISkillActive* GetSkillActive(int index) const;
    ISkillActive* GetSkillActive(float minRange) const;
    ISkillActive* GetSkillActiveReady(float minRange = 0) const;
    int GetSkillActiveIndex(const ISkillActive& skill) const;
    bool IsFinalAbilities(const ISkillActive& skill) const;
    engine::Vec3 GetPositionCanSkill(const ISkillActive& skill) const { return GetPositionCanSkill(skill, target); }
    engine::Vec3 GetPositionCanSkill(const ISkillActive& skill, const IUnit* other) const;
    // The first held item of that kind.
    ISkillBoost* GetSkillBoost(BoostItemType type) const;
    ISkillBoost* GetRandomBoostItemReady() const;
    bool GetCanAddBoostSkill(BoostItemType type) const;
    // What shield packs can fill the shield up to.
    float MaxShield() const;

    // Death, the zone and equipment (DynamicUnitSurvival.cpp)

    // False for a unit that is dead already.
    bool DoDead(const Hit& hit);
    void RemoveAllEffect();
    void RemoveAllStatus();
    void UpdateInZone();
    void SpawnEquipmentItem(const EquipmentItemData& equipmentItemData, int level);
    void SyncSpawnEquipmentItem(EquipmentType equipment, int level);
    bool CanAddShieldFromEnvironment() const;
    void AddShieldFromEnvironment(const IBullet& bullet);

    // Hiding (DynamicUnitFading.cpp)

    // Only in grass, unless isTanlent. At an alpha of 0 the health bar goes too.
    void FadeUnit(float endFadeValueUnit, float fadeTimeUnit, bool isTanlent);
    // With isInGrass, only once it has left all grass.
    void ShowUnit(bool isInGrass);
    // Hidden by a talent, whatever the grass does.
    virtual bool IsInvisible() const { return false; }
    void SetActiveOutLine(bool isActive);
    void SetActiveRunSmoke(bool value);
    void SetRendererQueue(int sort);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void HandleOnTriggerAnimation(AnimationEventType eventType);
    // Holds the unit in the Skill state for the length of the move.
    void StartSkillMove(IMovement& movement, engine::Vec3 point, float speed, MoveCallback onComplete);
    // The look of an invisible hero: a ghost to its own player, nothing to anyone else.
    void Vanish();

private:
    void OnFrame() override;
    void SetDefaultData();
    engine::Routine WaitForAddToList();
    void ResetActions();
    void SetAnimAttackSpeed();
    StateType AnimationState() const;
    bool IsIn(StateType state) const { return stateType == state || AnimationState() == state; }
    // Dead, stunned or knocked down.
    bool IsHelpless() const;

    void UpdateRotation();
    void UpdateRunGate();
    void StartMove(IMovement& movement, engine::Vec3 point, float moveSpeed, MoveCallback onComplete);
    MoveCallback OrIdle(MoveCallback onComplete);
    void EndSkillMove();
    void ResumeAfterAction();

    void Attack();
    void IEReadyToAttack() { readyToAttack = true; }
    void EndAttack();
    void HandleColliderTrigger(IBullet& bullet, IUnit* unit);
    void HandleOnDealDamage(const Hit& hit);
    bool CanSee(const DynamicUnit& other) const;
    void CastDelayedSkill();

    void Die();
    void SetSolid(bool isSolid);
    void MoveDownUnit();
    void DoDamage(float burnPercent);
    BurnEffect* ZoneBurn() const;
    void InitEquipmentItems();
    void DisposeEquipmentItems();
    ToolkitEquipment* CarriedToolkit() const;
    void SetMaterialOpaque();

    StateType stateType = StateType::None;
    engine::Vec3 lookDirection;  // zero when it is not turning
    MoveCallback onLookComplete;
    bool rotateToSkill = false;
    float timeResetMove = 0;  // since the last move order
    float timeUpdateZone = 0;
    engine::Ref<const ISkillActive> currentSkill;  // from its cast until that ends or is broken off
    std::vector<DelaySkillData> delaySkills;       // the soonest to expire last
    std::vector<engine::Ref<IEquipmentBullet>> affectEquipments;
    engine::Ref<BurnEffect> burnEffect;
    engine::RoutineHandle attackWait;
    engine::Tween fade;
};
