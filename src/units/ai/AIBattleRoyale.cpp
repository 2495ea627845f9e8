/*
 * Runs a bot's frame and its reactions to events. OnFrame counts two timers down and, once the
 * unit stands ready or its run has lasted long enough, stops the current action, refreshes the
 * target and calls DecideAttack or DecideEvade by mode. In between, the event handlers steer it
 * through shared state: they zero timeCanAction to bring the next decision forward, change the
 * mode through CheckChangeBehavior, or leave notes such as canEvade and lastUnitTakeDamage for the
 * decisions to read.
 */
#include "units/ai/AIBattleRoyale.h"

#include "combat/boosts/TriggerBoostItemBullet.h"
#include "core/GamePlayUtility.h"
#include "core/MathUtility.h"
#include "engine/runtime/Clock.h"
#include "units/DynamicUnit.h"
#include "units/volumes/Collisions.h"

using enum AIBehaviourType;

namespace {

// Each of these is multiplied by the brain's mutation.
constexpr float lowHealth = 0.5f;          // of its own maximum
constexpr float alarmingLoss = 0.2f;       // likewise
constexpr float panicChance = 0.1f;        // of fleeing from a weaker attacker
constexpr float oddsToLeaveEvade = 0.25f;  // its health over the enemy's
constexpr float oddsToEngage = 0.5f;       // likewise
constexpr float oddsToStrikeBack = 0.75f;  // likewise

}  // namespace

void AIBattleRoyale::OnFrame() {
    if (!canAI || !canUpdate || unit->isDead) return;
    // A tree steers the agent directly, and knows nothing of roots and pulls.
    if (RunningAction() != AIActionType::None && !unit->CanMove()) StopBehaviorPrevious();

    // A run that has brought the target into reach ends here: with the timer at zero, the test
    // below passes in this same frame.
    if (timeCanAction > 0 && HasRunIntoReach()) timeCanAction = 0;
    timeCanAction -= engine::DeltaTime();
    timeCanChangeBehavior -= engine::DeltaTime();

    // Standing ready leads to a decision whatever the timer says; running does so only once the
    // timer is spent. In any other animation the bot waits.
    const bool standsReady = IsIdleReady() && unit->readyToAttack;
    if (!standsReady && (timeCanAction > 0 || !unit->IsAnimTagHash(AnimationConstants::RunName))) return;

    StopBehaviorPrevious();
    unit->CheckCancelTarget();
    if (aiBehaviourType == Attack) {
        unit->CheckDetectTarget(unit->AIRange());
        DecideAttack();
    } else {
        unit->CheckDetectTarget(unit->DetectRange());
        DecideEvade();
    }
}

bool AIBattleRoyale::HasRunIntoReach() const {
    // Passing close to an enemy while running away is not catching it.
    if (RunningAction() == AIActionType::Evade || RunningAction() == AIActionType::Flee) return false;
    return unit->GetStateType() == StateType::Move && unit->IsAnimTagHash(AnimationConstants::RunName) &&
           unit->TargetIsValid() && unit->IsValidDistanceAttack(*unit->target);
}

// Force waives only the wait: a unit already in that mode, or busy with something other than
// standing or moving, still gets false. After a change that draws 12 seconds, unforced changes are
// refused until those have run down.
bool AIBattleRoyale::CheckChangeBehavior(AIBehaviourType type, bool force) {
    if (force) timeCanChangeBehavior = 0;
    if (timeCanChangeBehavior > 0 || type == aiBehaviourType || !IsIdleOrMoving()) return false;
    aiBehaviourType = type;
    timeCanChangeBehavior = MathUtility::Random(MIN_RANDOM_BEHAVIOR, MAX_RANDOM_BEHAVIOR);
    return true;
}

void AIBattleRoyale::RegisterEvent() {
    IAI::RegisterEvent();
    unit->OnDealDamage.Add(this, &AIBattleRoyale::HandleDealDamage);
    unit->OnTakeDamage.Add(this, &AIBattleRoyale::HandleTakeDamage);
    unit->OnKill.Add(this, &AIBattleRoyale::HandleKill);
    sphereCollision->OnEnter.Add(this, &AIBattleRoyale::HandleSphereEnter);
    sphereCollision->OnExit.Add(this, &AIBattleRoyale::HandleSphereExit);
}

void AIBattleRoyale::RemoveEvent() {
    IAI::RemoveEvent();
    // An event added in RegisterEvent but left out of these lists would go on calling this brain.
    for (auto* event : {&unit->OnDealDamage, &unit->OnTakeDamage, &unit->OnKill}) event->RemoveAll(this);
    for (auto* event : {&sphereCollision->OnEnter, &sphereCollision->OnExit}) event->RemoveAll(this);
}

void AIBattleRoyale::HandleSphereEnter() {
    // Only a run in progress can be cut short; otherwise OnFrame decides by itself.
    if (timeCanAction <= 0 || RunningAction() == AIActionType::None || !unit->readyToAttack) return;
    const DynamicUnit* enemy = unit->FindNearestEnemy(unit->AIRange());
    // Needs an enemy, so each use stands behind a null check. With 300 health against 1000 and a
    // mutation of 1, the bot leaves Evade (300 > 250) but would not engage (300 < 500).
    const auto hasOdds = [&](float odds) { return unit->Health() > enemy->Health() * mutation * odds; };
    const auto decideAtOnce = [this] {
        if (mutation > 0) timeCanAction = 0;
    };

    if (aiBehaviourType == Evade) {
        // An enemy that cannot reach back is worth fighting whatever the odds.
        const bool outranges = enemy && IsRanged() && !enemy->IsValidDetectAttack(*unit);
        if (enemy && (outranges || hasOdds(oddsToLeaveEvade)) && IsIdleOrMoving()) {
            CheckChangeBehavior(Attack, true);
        } else if (SeesLoot()) {
            decideAtOnce();
        }
    } else if (enemy && hasOdds(oddsToEngage) && IsIdleOrMoving()) {
        decideAtOnce();
    } else if (SeesLoot()) {
        // Looting is done in Evade, so loot is worth a forced change. Grass alone is not, and has
        // to wait for the mode timer.
        CheckChangeBehavior(Evade, true);
    } else if (unit->FindGrass(unit->AIRange())) {
        CheckChangeBehavior(Evade, false);
    }
}

// Whoever gets out of sight has got away.
void AIBattleRoyale::HandleSphereExit(const engine::Object& other) {
    if (unit->target && &unit->target->object == &other) unit->RemoveTarget();
}

void AIBattleRoyale::HandleTakeDamage(const Hit& hit) {
    // Its own burns and heals name nobody to turn on.
    IUnit* attacker = hit.attacker == unit.Get() ? nullptr : hit.attacker;
    // Stored before the roll, so the decisions know the attacker even if the bot does not react
    // now. A hit without one clears the last.
    lastUnitTakeDamage = attacker;
    if (!MutationBool() || !attacker) return;

    // Losses add up until the bot reacts. With a mutation of 1, falling from 1 to 0.85 is not
    // enough, but a further hit to 0.75 is, and 0.75 becomes the new mark.
    if (healthPecentPrevious - unit->HealthPercent() > mutation * alarmingLoss) {
        healthPecentPrevious = unit->HealthPercent();
        const bool wantsOut = unit->Health() < attacker->Health() || MutationBool(panicChance);
        if (wantsOut && !CheckChangeBehavior(Evade, true)) canEvade = true;
    } else if (unit->CanListenAttack() && unit->Health() > attacker->Health() * mutation * oddsToStrikeBack) {
        CheckChangeBehavior(Attack, true);
    }
}

void AIBattleRoyale::HandleDealDamage(const Hit& hit) {
    // Having landed a blow, a ranged unit may break off again without waiting.
    if (hit.victim == unit->target) timeCancelAtk = 0;
}

void AIBattleRoyale::HandleKill() {
    // With no enemy left nearby it turns to healing and looting.
    if (!unit->FindNearestEnemy(unit->DetectRange() / 2)) CheckChangeBehavior(Evade, true);
}

bool AIBattleRoyale::SeesLoot() const {
    const TriggerBoostItemBullet* item = unit->FindBoostItem(unit->AIRange());
    if (item && GamePlayUtility::IsBoostItemLoot(item->boostItemType) && item->CanBePickedBy(*unit)) return true;
    return unit->FindExp(unit->AIRange()) != nullptr;
}

bool AIBattleRoyale::IsIdleReady() const {
    return unit->GetStateType() == StateType::Idle && unit->IsAnimTagHash(AnimationConstants::IdleName);
}

bool AIBattleRoyale::IsIdleOrMoving() const {
    return unit->GetStateType() == StateType::Idle || unit->GetStateType() == StateType::Move;
}

bool AIBattleRoyale::IsRanged() const { return unit->baseAttackType == AttackType::Range; }

// With a mutation of 0.6, health counts as low below 30%.
bool AIBattleRoyale::IsLowOnHealth() const { return unit->HealthPercent() < mutation * lowHealth; }
