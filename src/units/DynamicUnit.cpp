/*
 * Runs a moving, fighting unit from one activation to the next. SetReference must come first,
 * since nearly everything else goes through the parts that it finds. OnEnable takes default data
 * if none was set and calls Init; SetUpOwned later replaces that data, calls Init again and tells
 * the network. OnDisable drops the data and the listeners, so the next activation starts afresh.
 * In between, OnFrame turns the unit and checks its zone, and the animation calls are passed on to
 * unitAnimation.
 */
#include "units/DynamicUnit.h"

#include "combat/effects/EffectPool.h"
#include "combat/growth/UnitLevel.h"
#include "combat/skills/UnitSkillManager.h"
#include "core/MathUtility.h"
#include "data/DataUtility.h"
#include "data/save/BaseRoamingData.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/Clock.h"
#include "services/SoundManager.h"
#include "units/UIHealthBar.h"
#include "units/UnitManager.h"
#include "units/UnitNetwork.h"
#include "units/animation/AnimationEventListener.h"
#include "units/animation/IAnimation.h"

namespace {

constexpr float zoneCheckInterval = 0.25f;
constexpr float addToListDelay = 1;
// A copy is not told its AI level, and needs one should this client become master.
constexpr float aiLevelOfCopies = 1;

// The three movements share one interface, so they are told apart by the name of their child
// object. The unit needs a child of each name.
IMovement& WireMovement(engine::Object& unit, std::string_view childName) {
    const engine::Ref<engine::Object> child = unit.FindDescendant(childName);
    IMovement& movement = child->Require<IMovement>();
    movement.SetReference();
    return movement;
}

}  // namespace

void DynamicUnit::SetReference() {
    IUnit::SetReference();
    unitSkill = object.GetInChildren<UnitSkillManager>();
    unitTalent = object.GetInChildren<UnitTalentManager>();
    unitNetwork = object.GetInChildren<UnitNetwork>();
    unitLevel = object.GetInChildren<UnitLevel>();
    unitAnimation = object.GetInChildren<IAnimation>();
    animationEventListener = object.GetInChildren<AnimationEventListener>();
    unitMovement = WireMovement(object, "NormalMovement");
    skillMovement = WireMovement(object, "SkillMovement");
    aiMovement = WireMovement(object, "AIMovement");
    // The default is filled in just for a unit that has no burn zone of its own.
    if (burnZonePrb.empty()) burnZonePrb = EffectIdConstants::BurnZone;

    // By now the unit's own references are filled, so the parts can reach one another through it
    // while they set up theirs.
    hitData.SetReference(*this);
    unitNetwork->unit = this;
    unitLevel->SetReference();
    unitAnimation->SetReference();
    animationEventListener->SetReference();
    unitSkill->SetReference();
    unitTalent->SetReference();
}

void DynamicUnit::SetData(const CalculateUnitData& data) {
    // The base call comes first, because the lines below read unitData.
    IUnit::SetData(data);
    unitSkill->SetData(unitData->SkillsData());
    unitSkill->SetPassiveSkillData(PassiveSkillTable::Get().skillsData);
    unitTalent->SetData(unitData->TalentsData(), unitData->TalentsUserData());
}

// The save speaks only for a unit outside a room: one in a room may be a bot, or someone else's.
void DynamicUnit::SetDefaultData() {
    if (ViewID() == 0) {
        SetData(BaseRoamingData::Instance().GetUnitRoamingData().GetUnit(unitType).GetCalculateUnitData());
    } else {
        SetData({unitType, 0, aiLevelOfCopies});
    }
}

void DynamicUnit::Init() {
    RemoveAllEffect();
    isDead = false;
    SetSolid(true);
    IUnit::Init();
    SetAnimAttackSpeed();
    ResetActions();
    // Init runs more than once in a unit's life, so the listener is removed before it is added.
    // Otherwise one hit would be handled several times.
    OnDealDamage.Remove(this, &DynamicUnit::HandleOnDealDamage);
    OnDealDamage.Add(this, &DynamicUnit::HandleOnDealDamage);

    unitSkill->Init();
    // Talents are started just on the client that owns the unit.
    if (IsMine()) unitTalent->Init();
    InitEquipmentItems();

    Idle();
    DoLookDirection({MathUtility::Random(-1.0f, 1.0f), 0, MathUtility::Random(-1.0f, 1.0f)});
    // Levels count from 0 in the data and from 1 on screen, so level 0 is shown as 1.
    uiHealthBar->SetTextLevel(unitData->Level() + 1);
}

void DynamicUnit::ResetActions() {
    // A delayed call left over from before would otherwise strike in the middle of the fresh
    // state.
    CancelInvoke(&DynamicUnit::IEReadyToAttack);
    CancelInvoke(&DynamicUnit::MoveDownUnit);
    ClearDelaySkillData();
    attackType = baseAttackType;
    endAttack = true;
    readyToAttack = true;
}

void DynamicUnit::SetUpOwned(const CalculateUnitData& data, const std::string& name) {
    SetData(data);
    playeName = name;
    if (playerType == PlayerType::Player) {
        uiHealthBar->SetPlayerName(name);
    } else {
        uiHealthBar->SetOthersUnitName(name);
    }
    // The level goes first, since talents and equipment work out their effects from the base stats.
    unitNetwork->SyncSetPlayerName(name, unitData->Level());
    Init();
    // Sent after Init, so that the values include what talents and equipment have done to health.
    unitNetwork->SyncHp(Health(), MaxHealth());
}

void DynamicUnit::SetOwnerLevel(int level) {
    // There is no data before the first activation or after OnDisable, and then the level is
    // ignored.
    if (!unitData) return;
    unitData = CalculateUnitData(unitType, level, aiLevelOfCopies);
    // The stats get a new base without a call to Init, so an action under way is not reset.
    unitStats->Rebase(unitData->GetStats());
    UpdateBars(Shield());
    uiHealthBar->SetTextLevel(level + 1);
}

void DynamicUnit::OnEnable() {
    isInZone = true;
    animationEventListener->OnTriggerAnimation.Add(this, &DynamicUnit::HandleOnTriggerAnimation);
    // Data that was set before activation is kept; OnDisable has cleared that of an earlier life.
    if (!unitData) SetDefaultData();
    StartRoutine(WaitForAddToList());
    Init();
}

// By then its spawner has told it whose it is.
engine::Routine DynamicUnit::WaitForAddToList() {
    co_await engine::Seconds(addToListDelay);
    UnitManager* manager = UnitManager::Instance();
    if (manager && playerType == PlayerType::Player) manager->playerUnits.emplace_back(*this);
}

void DynamicUnit::OnDisable() {
    IUnit::OnDisable();
    DisposeEquipmentItems();
    CancelAttack();
    RemoveAllEffect();
    animationEventListener->OnTriggerAnimation.RemoveAll(this);
    unitData.reset();
    teamId = 0;

    // Cleared last, so that whatever CancelAttack and RemoveAllEffect raise above still reaches
    // its listeners. Those who listen must subscribe again after each activation.
    const auto clear = [](auto&... events) { (events.Clear(), ...); };
    clear(OnTriggerAnimation, OnBeginMove, OnMoveComplete, OnBeginAttack, OnSkill, OnEndSkill, OnBoostSkill);
    clear(OnStateChange, OnAddBoostSkill, OnCancelAttack, OnDoHit);
}

void DynamicUnit::OnFrame() {
    if (isDead) return;
    UpdateRotation();
    UpdateRunGate();
    timeUpdateZone -= engine::DeltaTime();
    if (timeUpdateZone <= 0) {
        // The countdown restarts in full and does not carry over what it overshot. With frames of
        // 0.1 seconds the zone is checked every 0.3 seconds, not every 0.25.
        timeUpdateZone = zoneCheckInterval;
        UpdateInZone();
    }
}

bool DynamicUnit::IsMine() const { return unitNetwork->View().IsMine(); }

bool DynamicUnit::IsLocalHero() const { return UnitManager::LocalHero() == this; }

int DynamicUnit::ViewID() const { return unitNetwork->View().ViewID(); }

void DynamicUnit::Teleport(engine::Vec3 position) {
    // An active agent steers the transform itself, so it has to be warped; a position set directly
    // would be at odds with the agent's own.
    auto& agent = object.Require<engine::NavMeshAgent>();
    if (agent.IsActiveAndEnabled()) {
        agent.Warp(position);
    } else {
        transform.SetPosition(position);
    }
}

void DynamicUnit::SetStateType(StateType state) {
    // The new state is in place before the event, so listeners that read the unit agree with the
    // arguments. Setting the same state again raises the event too.
    const StateType oldState = std::exchange(stateType, state);
    OnStateChange.Raise(*this, oldState, state);
}

void DynamicUnit::SetStat(StatType type, float value) {
    IUnit::SetStat(type, value);
    // The animation follows the ratio of current to base speed, so this and SetBaseStat both have
    // to refresh it.
    if (type == StatType::AttackSpeed) SetAnimAttackSpeed();
}

void DynamicUnit::SetBaseStat(StatType type, float value) {
    IUnit::SetBaseStat(type, value);
    if (type == StatType::AttackSpeed) SetAnimAttackSpeed();
}

void DynamicUnit::SetAnimAttackSpeed() {
    // A speed of 1.2 on a base of 0.8 sends 1.5. The base must not be zero.
    unitAnimation->SetFloat(AnimationConstants::AttackSpeed, AttackSpeed() / BaseAttackSpeed());
}

bool DynamicUnit::CanInvisible() const {
    return std::ranges::any_of(unitTalent->skills, [](const ISkillPassive* talent) {
        return talent->isReady && talent->GrantsInvisibility();
    });
}

void DynamicUnit::PlaySound(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) const {
    // Without a sound manager the unit simply stays silent.
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySoundSFX(Position(), clips);
}

void DynamicUnit::SetAnimation(AnimationType type) { unitAnimation->SetAnimation(type); }

void DynamicUnit::SetAnimation(StateType state) {
    switch (state) {
        case StateType::Idle: return SetAnimation(AnimationType::IDLE);
        case StateType::Move: return SetAnimation(AnimationType::RUN);
        // testAttack pins the attack to one chosen animation instead of a random one.
        case StateType::Attack: return SetAnimation(testAttack ? attack : AnimationType::RANDOM_ATTACK);
        case StateType::Skill: return SetAnimation(AnimationType::SKILL1);
        case StateType::Die: return SetAnimation(AnimationType::DEAD);
        // None leaves the current animation running.
        case StateType::None: return;
    }
}

AnimationType DynamicUnit::GetAnimationType() const { return unitAnimation->GetAnimationType(); }

StateType DynamicUnit::AnimationState() const { return DataUtility::IsStateType(GetAnimationType(), StateType::Idle); }

void DynamicUnit::SetTrigger(engine::NameHash trigger) { unitAnimation->SetTrigger(trigger); }

void DynamicUnit::ResetTrigger(engine::NameHash trigger) { unitAnimation->ResetTrigger(trigger); }

void DynamicUnit::SetBool(engine::NameHash parameter, bool value) { unitAnimation->SetBool(parameter, value); }

bool DynamicUnit::GetBool(engine::NameHash parameter) const { return unitAnimation->GetBool(parameter); }

bool DynamicUnit::IsAnimTagHash(engine::NameHash tag) const { return unitAnimation->IsAnimTagHash(tag); }

// Just the idle state has an effect here; reports of other states are ignored.
void DynamicUnit::UpdateStateAnimationBehaviour(StateType state) {
    // A unit that is being pulled or pushed is freed by the end of that move instead.
    const bool isDragged = stateType == StateType::Skill && !currentSkill && skillMovement->IsMoving();
    if (state == StateType::Idle && !isDragged) DoIdle();
}
