/*
 * Picks a bot's next action from its surroundings, health and mode. DecideAttack looks for someone
 * to fight and roams if there is nobody; DecideEvade goes down a list of attempts, and the first
 * that acts ends it. Random rolls scaled by the brain's mutation stand before many attempts, so a
 * possible one can still be passed over. A decision that acted sets timeCanAction, which OnFrame
 * counts down before it interrupts a run. The modes hand over to each other through
 * CheckChangeBehavior, and the new one takes effect at the next decision.
 */
#include "battle/map/ObjectFade.h"
#include "battle/zone/Zone.h"
#include "combat/boosts/TriggerBoostItemBullet.h"
#include "combat/growth/ExpBullet.h"
#include "combat/skills/UnitSkillManager.h"
#include "core/GamePlayUtility.h"
#include "core/MathUtility.h"
#include "engine/runtime/Clock.h"
#include "units/DynamicUnit.h"
#include "units/UnitManager.h"
#include "units/ai/AIBattleRoyale.h"

using enum AIBehaviourType;

namespace {

constexpr float longestStand = 1.5f;  // seconds, in Attack mode without a target
constexpr float hidingSeconds = 3;
constexpr float secondsInCover = 1;
constexpr float coverSpread = 0.5f;
constexpr float orbSpread = 0.1f;
constexpr float houseDistance = 2;
// Times the brain's mutation.
constexpr float stalkChance = 1.0f / 3;
constexpr float stayHiddenChance = 0.75f;
constexpr float wanderChance = 0.2f;

// Null, a unit that is no DynamicUnit and one that cannot be attacked at present all count as not
// melee.
bool IsMelee(IUnit* other) {
    const DynamicUnit* fighter = other ? other->GetUnitType<DynamicUnit>() : nullptr;
    return fighter && fighter->IsValidAttack() && fighter->baseAttackType == AttackType::Melee;
}

}  // namespace

void AIBattleRoyale::DecideAttack() {
    // The short circuit spends canEvade only when the unit is idle; otherwise the flag is kept for
    // a later decision.
    bool acted = IsIdleReady() && std::exchange(canEvade, false);
    IUnit* target = TargetOrLastAttacker();
    // A melee fighter that has just hit a ranged unit is the nearer danger, so it takes precedence
    // over the chosen target.
    if (target && IsRanged() && IsMelee(lastUnitTakeDamage)) target = lastUnitTakeDamage;

    // Getting out of the water is left to DecideEvade, which patrols from there.
    if (!acted && unit->IsStatus(StatusType::OnWater)) acted = CheckChangeBehavior(Evade, true);
    if (target) acted = TryFight(*target, acted);
    if (!acted && IsIdleReady()) acted = TryRoam();

    // A unit that stands ready decides every frame, so adding one frame's time each time measures
    // real seconds: at 0.02 a frame, about 75 frames reach the limit. A target or any movement
    // starts the count again.
    timeStand = IsIdleReady() && !target ? timeStand + engine::DeltaTime() : 0;
    if (timeStand >= longestStand) {
        timeStand = 0;
        acted = CheckChangeBehavior(Evade, true);
    }
    if (acted) timeCanAction = MAX_RANDOM_MOVE;
}

void AIBattleRoyale::DecideEvade() {
    // The zone and the potion come before everything else, as both can decide whether the bot
    // survives.
    bool acted = TryReachZone() || TryDrinkPotion();
    if (!acted && unit->IsStatus(StatusType::OnWater))
        acted = DoBehavior(AIActionType::Patrol, AITargetType::PatrolPoints);
    // The order is the priority. TryTakeCover must stay last, because it ends by trying to go back
    // to Attack.
    acted = acted || TryFlee(TargetOrLastAttacker()) || TryLoot() || TryTakeCover();
    if (!acted && IsIdleReady()) {
        acted = MutationBool(wanderChance) ? DoBehavior(AIActionType::Wander, AITargetType::CurrentTarget)
                                           : DoBehavior(AIActionType::Patrol, AITargetType::PatrolPoints);
    }
    if (acted) timeCanAction = MAX_RANDOM_MOVE;
}

// The chosen target wins. The last attacker stands in only while it is within AI range and can be
// attacked; otherwise the result is null, and callers must check.
IUnit* AIBattleRoyale::TargetOrLastAttacker() const {
    if (unit->target) return unit->target;
    IUnit* attacker = lastUnitTakeDamage;
    const bool isNear = attacker && GamePlayUtility::IsValidDistanceAttack(*unit, *attacker, unit->AIRange());
    return isNear && attacker->IsValidAttack() ? attacker : nullptr;
}

bool AIBattleRoyale::TryFight(IUnit& target, bool acted) {
    acted = acted || TryDrinkPotion() || TryBoostItem(target);
    if (MutationBool() && unit->CanSkill() && unit->readyToAttack) {
        acted = TryCastAt(unit->GetSkillActiveReady(glm::distance(unit->Position(), target.Position())), target);
    }
    // Distance decides between striking and closing in.
    return acted || (unit->IsValidDistanceAttack(target) ? TryBasicAttack(target) : TryApproach());
}

bool AIBattleRoyale::TryDrinkPotion() {
    // Used on the spot where the unit stands. If DoSkill refuses, the result is false and the next
    // attempt gets its turn.
    return IsLowOnHealth() && MutationBool() &&
           unit->DoSkill(unit->GetSkillBoost(BoostItemType::RestoreHealth), unit->Position(), false);
}

bool AIBattleRoyale::TryBoostItem(const IUnit& target) {
    ISkillBoost* item = unit->GetRandomBoostItemReady();
    // Health potions are left to TryDrinkPotion, which saves them for low health.
    return item && !item->IsHealthPotion() && MutationBool() && TryCastAt(item, target);
}

bool AIBattleRoyale::TryCastAt(ISkillActive* skill, const IUnit& target) {
    // Null simply means that nothing is ready, so callers may pass on what a search returned.
    return skill && unit->DoSkill(skill, GamePlayUtility::GetSkillPosition(skill, *unit, &target), true);
}

bool AIBattleRoyale::TryBasicAttack(const IUnit& target) {
    // In reach but not yet able: waiting for the blow is its action.
    if (!IsIdleReady() || !unit->CanAttack()) return true;
    // CheckChangeBehavior stands last because it changes the mode, which must not happen while the
    // wait is on. At game time 100 with a draw of 12, the unit does not break off again before
    // 112, unless a landed blow clears the wait.
    if (IsRanged() && timeCancelAtk < engine::GameTime() && CheckChangeBehavior(Evade, true)) {
        timeCancelAtk = engine::GameTime() + MathUtility::Random(MIN_RANDOM_BEHAVIOR, MAX_RANDOM_BEHAVIOR);
        return true;
    }
    if (!unit->readyToAttack) return false;
    unit->SetLookDirection(target.Position() - unit->Position());
    return unit->DoAttack();
}

bool AIBattleRoyale::TryApproach() {
    // With a skill ready it closes in only as far as the skill reaches, or not at all this time.
    if (const ISkillActive* skill = unit->unitSkill->SkillActiveReady())
        return IsIdleReady() && MutationBool() && unit->DoMoveNav(unit->GetPositionCanSkill(*skill));
    return MutationBool() && unit->DoMoveNav(unit->GetPositionCanAttack());
}

bool AIBattleRoyale::TryRoam() {
    const DynamicUnit* player = UnitManager::LocalHero();
    // The local hero can be this very unit, which must not stalk itself. If the move around the
    // hero is refused, the bot patrols instead.
    const bool stalks = MutationBool(stalkChance) && player && player != unit && player->IsValidAttack();
    return (stalks && DoMoveAround(player->Position(), unit->DetectRange() / 3)) ||
           DoBehavior(AIActionType::Patrol, AITargetType::PatrolPoints);
}

bool AIBattleRoyale::TryReachZone() {
    const Zone* zone = Zone::Instance();
    // Both rolls must succeed, so the zone is heeded less often than a single roll would have it:
    // two chances of 0.8 make 0.64.
    if (!zone || unit->isInZone || !MutationBool() || !MutationBool()) return false;
    if (!zone->isShrinking) {
        // With nowhere left to run it turns and fights.
        return zone->currentSafeZone.radius <= unit->DetectRange() / 2 && CheckChangeBehavior(Attack, true);
    }
    if (unit->FindZone(unit->AIRange())) return DoMoveToZone();
    return DoMoveAround(zone->nextSafeZone.position, 2 * zone->nextSafeZone.radius);
}

bool AIBattleRoyale::TryFlee(IUnit* target) {
    if (!target || !IsIdleReady() || !MutationBool()) return false;
    const DynamicUnit* hunter = target->GetUnitType<DynamicUnit>();
    // An enemy that can already strike calls for Flee; one that is merely within detection calls
    // for hiding or Evade.
    if (hunter && hunter->IsValidDistanceAttack(*unit))
        return DoBehavior(AIActionType::Flee, AITargetType::CurrentTarget);
    if (!unit->IsValidDetectAttack(*target)) return false;

    // Grass hides the unit only from those outside that patch. Unseen, it stays where it is, and
    // that counts as having acted.
    const bool isUnseen = hunter && unit->currentGrass && hunter->currentGrass != unit->currentGrass;
    if (isUnseen) timeCanAction = hidingSeconds;
    return isUnseen || DoBehavior(AIActionType::Evade, AITargetType::CurrentTarget);
}

bool AIBattleRoyale::TryLoot() {
    const float range = unit->AIRange();
    // Low health alone is not enough: the unit must also be able to take on another potion.
    const bool needsPotion = IsLowOnHealth() && unit->GetCanAddBoostSkill(BoostItemType::RestoreHealth);
    if (needsPotion && MutationBool() && DoLootItem(unit->FindBoostItem(range, BoostItemType::RestoreHealth)))
        return true;

    const TriggerBoostItemBullet* item = MutationBool() ? unit->FindBoostItem(range) : nullptr;
    if (item && item->CanBePickedBy(*unit) && DoLootItem(item)) return true;

    const ExpBullet* orb = MutationBool() ? unit->FindExp(range) : nullptr;
    // The small spread puts the goal almost on top of the orb.
    return orb && DoMoveAround(orb->transform.Position(), orbSpread);
}

bool AIBattleRoyale::TryTakeCover() {
    // Aims at a random point near the centre, so units that share a cover need not head for the
    // same spot. Without a cover it gives false, so search results can be passed straight in.
    const auto goInto = [this](const ObjectFade* cover) {
        return cover &&
               DoMoveToPosition(GamePlayUtility::RandomAroundPosition(cover->transform.Position(), coverSpread),
                                secondsInCover);
    };
    // A unit that stands ready gets here with time left on its action too; it then looks for no
    // new cover.
    if (timeCanAction <= 0) {
        if (!unit->currentGrass) {
            if (MutationBool() && goInto(unit->FindGrass(unit->AIRange()))) return true;
        } else if (MutationBool(stayHiddenChance)) {
            timeCanAction = hidingSeconds;
            return true;
        }
        const ObjectFade* house = MutationBool() ? unit->FindHouse(unit->AIRange()) : nullptr;
        // A house is entered only from close by: at a distance of 1.5 the bot goes in, at 3 it
        // does not.
        if (house && glm::distance(house->transform.Position(), unit->Position()) < houseDistance && goInto(house))
            return true;
    }
    // With nothing left to do it goes back to fighting, but unforced, so Evade lasts its 10 to 20
    // seconds and the modes do not flicker.
    return CheckChangeBehavior(Attack, false);
}
