/*
 * Drives a unit that decides for itself, through behaviour trees and through direct walks. OnStart
 * schedules Awaken, which has Init collect the trees and then subscribes to the unit's and the
 * trees' events if the AI may act. DoBehavior turns a target into tree variables, stops the tree
 * before and starts the new one, which runs until its own end event or until the unit cancels its
 * attack, dies or hits. behaviorPrevious is the shared record of the running tree, and
 * timeCanAction the timer that tree starts and loot walks both set.
 */
#include "units/ai/IAI.h"

#include "battle/map/MapController.h"
#include "battle/map/ObjectFade.h"
#include "battle/map/WaterController.h"
#include "battle/zone/Zone.h"
#include "combat/boosts/TriggerBoostItemBullet.h"
#include "combat/growth/ExpBullet.h"
#include "combat/skills/UnitSkillManager.h"
#include "core/GamePlayUtility.h"
#include "core/InvokeUtility.h"
#include "core/Log.h"
#include "core/MathUtility.h"
#include "core/Search.h"
#include "data/save/BaseRoamingData.h"
#include "engine/runtime/Enum.h"
#include "engine/runtime/Random.h"
#include "units/DynamicUnit.h"
#include "units/volumes/Collisions.h"

using engine::BehaviorTree;
using engine::BehaviorValue;
using engine::Vec3;

namespace {

constexpr float secondsToWake = 0.5f;
constexpr float lootSpread = 0.1f;
constexpr float lootMargin = 0.2f;  // seconds beyond the item's own pick-up time

// Null turns into an empty value, which DoBehavior takes as a missing target and refuses to start
// on.
BehaviorValue ObjectOf(const engine::Component* found) {
    if (!found) return {};
    return engine::Ref<engine::Object>(found->object);
}

// Emptiness is tested first because there would be nothing to pick from. The empty result makes
// DoBehavior return false.
BehaviorValue RandomUnitPoint() {
    const MapController* map = MapController::Instance();
    if (!map || map->unitPos.empty()) return {};
    return engine::Ref<engine::Object>(engine::Rng().Pick(map->unitPos)->object);
}

}  // namespace

void IAI::SetReference() {
    unit = object.GetInChildren<DynamicUnit>();
    // The lookup is dereferenced at once, so the object must have a child named AICollision.
    sphereCollision = object.FindChild("AICollision")->Require<SphereCollision>();
}

void IAI::OnStart() { InvokeUtility::Invoke(this, &IAI::Awaken, secondsToWake); }

// Init has to come before RegisterEvent, which walks the list of trees that Init fills.
void IAI::Awaken() {
    Init();
    // Units of any other type think for themselves regardless of the saved setting.
    canAI = unit->playerType != PlayerType::Player || BaseRoamingData::Instance().GetSettingRoammingData().canAuto;
    RemoveEvent();  // SetAuto may have come first
    if (canAI) RegisterEvent();
}

void IAI::Init() {
    mutation = unit->AIMutation();
    sphereCollision->SetRadius(unit->AIRange());
    sphereCollision->object.SetActive(true);
    // Emptied first, so that a second Init does not list the same trees twice.
    behavioursRuntime.clear();
    for (BehaviorTree* tree : object.GetAll<BehaviorTree>()) {
        if (const auto actionType = engine::ParseEnum<AIActionType>(tree->behaviorName)) {
            // The parsed action is kept in the tree's group, where FindTree and RunningAction read
            // it back. A tree whose name does not parse stays out of the list, so DoBehavior can
            // never start it.
            tree->group = static_cast<int>(*actionType);
            behavioursRuntime.emplace_back(tree);
        } else {
            Log::Error("[AI] Convert action fail: ", tree->behaviorName);
        }
    }
    canUpdate = true;
}

void IAI::SetAuto(bool value) {
    // Comes before RemoveEvent, while an active AI is still subscribed to OnCancelAttack and can
    // stop its tree.
    unit->CancelAttack();
    canAI = value;
    // Removing before adding keeps one subscription per handler when the AI is switched on twice
    // in a row.
    RemoveEvent();
    if (canAI) RegisterEvent();
}

void IAI::RegisterEvent() {
    SetSkillsDelayAttack(true);
    for (BehaviorTree* tree : behavioursRuntime) {
        tree->onStart.Add(this, &IAI::HandleBehaviorStart);
        // A restart is handled like a start, so a repeating tree sets up the move animation again
        // on each round.
        tree->onRestart.Add(this, &IAI::HandleBehaviorStart);
        tree->onEnd.Add(this, &IAI::HandleBehaviorEnd);
    }
    unit->OnCancelAttack.Add(this, &IAI::StopBehaviorPrevious);
    unit->OnDead.Add(this, &IAI::StopBehaviorPrevious);
    unit->OnDoHit.Add(this, &IAI::HandleDoHit);
}

// Undoes RegisterEvent, and is also called when nothing was registered yet, as on the first
// Awaken.
void IAI::RemoveEvent() {
    SetSkillsDelayAttack(false);
    for (BehaviorTree* tree : behavioursRuntime) {
        for (auto* event : {&tree->onStart, &tree->onRestart, &tree->onEnd}) event->RemoveAll(this);
    }
    unit->OnCancelAttack.RemoveAll(this);
    unit->OnDead.RemoveAll(this);
    unit->OnDoHit.RemoveAll(this);
}

void IAI::SetSkillsDelayAttack(bool value) {
    for (ISkillActive* skill : unit->unitSkill->skillsActive) skill->canSetReadyToAttack = value;
}

void IAI::HandleBehaviorStart() { unit->DoSetupAnimationMoveNav(); }

void IAI::HandleBehaviorEnd() {
    // Cleared before DoIdle, so that RunningAction already reports None when the unit changes
    // state.
    behaviorPrevious = nullptr;
    // In any other state something else has taken the unit over, and will let it go.
    if (unit->GetStateType() == StateType::Move) unit->DoIdle();
}

// Stopping the tree covers only movement that a tree started, so the unit's own movement is
// stopped as well.
void IAI::HandleDoHit() {
    StopBehaviorPrevious();
    unit->StopMoveNormal();
}

// With a mutation of 0.5 and a factor of 0.5 the chance is 0.25.
bool IAI::MutationBool(float factor) const { return MathUtility::GetBool(mutation * factor); }

// The first match wins if two trees carry the same action. Null means that the unit has no tree
// for it.
BehaviorTree* IAI::FindTree(AIActionType actionType) const {
    for (BehaviorTree* tree : behavioursRuntime) {
        if (tree->group == static_cast<int>(actionType)) return tree;
    }
    return nullptr;
}

// Every check comes before the first change, so a refused request leaves the running tree and the
// unit's movement as they were.
bool IAI::DoBehavior(AIActionType actionType, AITargetType targetType) {
    if (!unit->CanMove()) return false;
    const std::vector<AIActionParams> variables = GetActionParams({actionType, targetType});
    const auto isMissing = [](const AIActionParams& each) {
        return std::holds_alternative<std::monostate>(each.value);
    };
    BehaviorTree* tree = FindTree(actionType);
    // any_of is false for an empty list, so an action without parameters depends only on whether
    // it has a tree.
    if (!tree || std::ranges::any_of(variables, isMissing)) return false;

    StopBehaviorPrevious();
    unit->StopMoveNormal();
    for (const AIActionParams& variable : variables) tree->SetVariable(variable.key, variable.value);
    // HandleBehaviorEnd sends the unit back to idle only from this state, so it must be set before
    // the tree can end.
    unit->SetStateType(StateType::Move);
    // Recorded before Start, so that a tree that ends at once is cleared by HandleBehaviorEnd
    // instead of being recorded after it is over.
    behaviorPrevious = tree;
    tree->Start();
    timeCanAction = MathUtility::Random(MIN_RANDOM_MOVE, MAX_RANDOM_MOVE);
    return true;
}

void IAI::StopBehaviorPrevious() {
    // The field is emptied before Stop runs, so a handler that comes back here during Stop finds
    // null and does nothing.
    if (BehaviorTree* tree = std::exchange(behaviorPrevious, nullptr)) tree->Stop();
}

AIActionType IAI::RunningAction() const {
    return behaviorPrevious ? static_cast<AIActionType>(behaviorPrevious->group) : AIActionType::None;
}

// Patrol gets its speed and "object_points", Cover only its speed, and other targeted actions
// their speed and "target". An action that is no behaviour tree gets an empty list.
std::vector<AIActionParams> IAI::GetActionParams(AIActionData data) const {
    using enum AIActionType;
    if (data.actionType == None) Log::Error("[AI] Not implement: ", data.actionType);
    if (!GamePlayUtility::IsBehaviorTree(data.actionType)) return {};

    const AIActionParams speed{"speed", unit->MoveSpeed()};
    if (Contains(std::array{Cover, Flock, Search, Wander}, data.actionType)) return {speed};
    // The target may be empty. It is passed on as it is, and DoBehavior rejects the whole request.
    return {speed, {data.actionType == Patrol ? "object_points" : "target", GetTarget(data.targetType)}};
}

// Searches reach as far as the unit's AI range. Targets that are not searched for, such as
// AITarget and CurrentTarget, ignore it.
BehaviorValue IAI::GetTarget(AITargetType targetType) const {
    const float range = unit->AIRange();
    switch (targetType) {
        case AITargetType::Enemy: return ObjectOf(unit->FindNearestEnemy(range));
        case AITargetType::RandomPosition: return RandomUnitPoint();
        case AITargetType::BoosItemHealth: return ObjectOf(unit->FindBoostItem(range, BoostItemType::RestoreHealth));
        case AITargetType::BoosItemAll: return ObjectOf(unit->FindBoostItem(range));
        case AITargetType::Exp: return ObjectOf(unit->FindExp(range));
        // FindZone serves only as a test here. The value handed out is the object of the Zone
        // instance.
        case AITargetType::Zone: return ObjectOf(unit->FindZone(range) ? Zone::Instance() : nullptr);
        case AITargetType::Grass: return ObjectOf(unit->FindGrass(range));
        case AITargetType::House: return ObjectOf(unit->FindHouse(range));
        case AITargetType::Water: return ObjectOf(unit->FindWater(range));
        case AITargetType::PatrolPoints: return unit->FindPatrolPoints();
        case AITargetType::AITarget: return ObjectOf(aiTarget);
        case AITargetType::CurrentTarget: return ObjectOf(unit->target);
        case AITargetType::Ally:
        // The two ally targets yield nothing without a message, while AIPosition goes on to the
        // error below.
        case AITargetType::AllyLeader: return {};
        case AITargetType::AIPosition: break;
    }
    Log::Error("[AI] Not implement: ", targetType);
    return {};
}

// An item with a coolDownTime of 1 second makes the unit stand for 1.2 seconds. A null item
// returns false.
bool IAI::DoLootItem(const TriggerBoostItemBullet* boostItem) {
    return boostItem && DoMoveToPosition(GamePlayUtility::RandomAroundPosition(boostItem->Position(), lootSpread),
                                         boostItem->coolDownTime + lootMargin);
}

bool IAI::DoMoveToPosition(Vec3 position, float timeStand) {
    // The result tells only that the walk began. The callback runs when it ends, and idles the
    // unit even if it did not arrive.
    return unit->DoMoveNav(position, [this, timeStand](Vec3, bool arrived) {
        unit->DoIdle();
        if (!arrived || timeStand <= 0) return;
        unit->InvokeReadyToAttack(timeStand);
        // The timer is only ever lengthened here: with 3 seconds left a stand of 1.2 changes
        // nothing, with 0.5 left it becomes 1.2.
        timeCanAction = std::max(timeCanAction, timeStand);
    });
}

// Aims at the current circle, not the next one, and refuses if the unit is already in the zone.
bool IAI::DoMoveToZone() {
    const Zone* zone = Zone::Instance();
    return zone && !unit->isInZone && DoMoveAround(zone->currentSafeZone.position, zone->currentSafeZone.radius);
}

bool IAI::DoMoveAround(Vec3 center, float spread) {
    return unit->DoMoveNav(GamePlayUtility::RandomAroundPosition(center, spread));
}
