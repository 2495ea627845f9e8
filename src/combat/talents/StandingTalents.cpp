/*
 * Applies bonuses that do not wait for a fight. The plain talents raise stats once in Init, while
 * the archer's look for a Sagittarius and stay idle if the unit is another hero. InvisibleTalent
 * also works frame by frame: OnFrame adds up the time he stands still and then asks for
 * invisibility, while moving, or a hit that uncovers him, goes through Reveal.
 */
#include "combat/talents/StandingTalents.h"

#include "battle/BattleManager.h"
#include "core/ParseDataKeyConstants.h"
#include "engine/runtime/Clock.h"
#include "units/heroes/Sagittarius.h"

using namespace ParseDataKeyConstants;

namespace {

void AddShareOfBase(IUnit& unit, StatType stat, float share) {
    // The share is of the base value, so bonuses add up instead of compounding: a base of 10, now
    // at 12, with a share of 0.1 becomes 13.
    unit.SetStat(stat, unit.GetStat(stat) + unit.GetBaseStat(stat) * share);
}

}  // namespace

void IncreaseASTalent::Init() { AddShareOfBase(*unit, StatType::AttackSpeed, Value(ATTACK_SPEED_PERCENT)); }

void IncreaseMSTalent::Init() { AddShareOfBase(*unit, StatType::MoveSpeed, Value(MOVE_SPEED_PERCENT)); }

void IncreaseVisionAndRangeTalent::Init() {
    unit->skillRangeOffsetPercent += Value(RANGE);
    AddShareOfBase(*unit, StatType::DetectRange, Value(RANGE));
}

void ExtraBasicAttackTalent::Init() {
    if (auto* archer = unit->GetUnitType<Sagittarius>()) archer->chanceToDoubleAttack = Value(DOUBLE_ATTACK_PERCENT);
}

void DoubleCritRateInvisibleTalent::Init() {
    sagi = unit->GetUnitType<Sagittarius>();
    if (!sagi) return;
    sagi->isActiveDoubleCrit = true;
    Listen(sagi->OnInGrass, &DoubleCritRateInvisibleTalent::OnInGrassHandle);
}

void DoubleCritRateInvisibleTalent::OnInGrassHandle(DynamicUnit&, bool inGrass) {
    if (inGrass) {
        sagi->AddDoubleCritRate();
    } else {
        sagi->RemoveDoubleCritRate();
    }
}

void InvisibleTalent::Init() {
    sagi = unit->GetUnitType<Sagittarius>();
    if (sagi) Listen(unit->OnTakeDamage, &InvisibleTalent::OnTakeDamageHandle);
}

void InvisibleTalent::OnFrame() {
    // sagi is null before Init and on any other hero, so this check has to come before each use of
    // it below.
    if (!sagi || !BattleManager::IsMatchPlaying()) return;
    if (!sagi->IsStandingStill()) return Reveal();
    if (sagi->IsInvisible()) return;
    timeCurrent += engine::DeltaTime();
    if (timeCurrent > Value(TIME_STAND)) sagi->RPCBecomeInvisible();
}

void InvisibleTalent::OnTakeDamageHandle(const Hit& hit) {
    // sagi needs no null check here, because Init starts listening only once it has found him.
    if (hit.attackType != AttackType::BurnZone && sagi->IsInvisible()) Reveal();
}

// The wait starts anew, or a hit that does not make him flinch would show him for no more than a frame.
void InvisibleTalent::Reveal() {
    timeCurrent = 0;
    if (sagi->IsInvisible()) sagi->BecomeVisible();
}
