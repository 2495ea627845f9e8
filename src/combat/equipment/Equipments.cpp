/*
 * Equipment that reacts to its wearer's events, or to frames, by playing effects or sending a hit.
 * Equip joins the events and resets counters, timers and flags, since a pooled item can be used
 * again. The numbers are read through Value when they are needed, so they follow the item's row
 * and level.
 */
#include "combat/equipment/Equipments.h"

#include "battle/CanvasMainBattle.h"
#include "combat/effects/EffectPool.h"
#include "combat/effects/StatBuffs.h"
#include "combat/skills/ISkillActive.h"
#include "core/ParseDataKeyConstants.h"
#include "engine/runtime/Clock.h"
#include "units/UnitNetwork.h"

using namespace ParseDataKeyConstants;

namespace {

constexpr float healingSignSeconds = 1;
constexpr float knockoutSeconds = 1;

}  // namespace

void FastShoesEquipment::HandleOnContactExit(IUnit& unit, engine::Object& other) {
    if (!isReady || other.tag != TagConstants::Grass) return;
    StartCooldown();
    // Taken from the base speed, so other boosts do not compound: 4 at 0.25 adds 1.
    StatBuffs::RaiseFor(speedUpEffect, unit, unit.BaseMoveSpeed() * Value(MOVE_SPEED_PERCENT), Value(DURATION));
}

void FireExtinguisherEquipment::HandleOnCalculateDamage(float& value, const Hit& hit) {
    // A reduction of 0.3 turns 10 into 7. The floor of 0 keeps a reduction above 1 from turning
    // the burn into healing.
    if (hit.damage > 0 && hit.attackType == AttackType::Burn) value *= std::max(1 - Value(REDUCE_DAMAGE_PERCENT), 0.0f);
}

void VampireCoatEquipment::HandleOnDealDamage(const Hit& hit) {
    DynamicUnit& wearer = Wearer();
    // Measured against base health, not the maximum: with a base of 100 and a condition of 0.5 it
    // heals below 50, even if the maximum is 150. A negative hit is a heal and must not drain the
    // wearer.
    if (hit.damage <= 0 || wearer.Health() / wearer.BaseHealth() >= Value(HEALTH_PERCENT_CONDITION)) return;
    StatBuffs::RaiseForGood(restoreHealthEffect, wearer, Value(PERCENT_OF_DAMAGE) * hit.damage, healingSignSeconds);
}

void SpinachEquipment::Equip() {
    stackCurrent = 0;
    Listen(Wearer().OnKill, &SpinachEquipment::HandleOnKill);
}

void SpinachEquipment::HandleOnKill() {
    // With a STACK of 5 the sixth kill ends here. Both raises below use DAMAGE_PERCENT.
    if (stackCurrent >= static_cast<int>(Value(STACK))) return;
    ++stackCurrent;
    DynamicUnit& wearer = Wearer();
    StatBuffs::RaiseForGood(damageEffect, wearer, wearer.BaseDamage() * Value(DAMAGE_PERCENT));
    StatBuffs::RaiseMaxHealth(healthEffect, wearer, wearer.BaseHealth() * Value(DAMAGE_PERCENT));
}

void HeadphoneEquipment::Equip() {
    RestartWait();
    // RestartWait takes no hit, so each such event restarts the wait, whatever its damage.
    Listen(Wearer().OnTakeDamage, &HeadphoneEquipment::RestartWait);
}

void HeadphoneEquipment::RestartWait() {
    timeCurrent = 0;
    nextTimeHealing = 0;
}

void HeadphoneEquipment::OnFrame() {
    DynamicUnit& wearer = Wearer();
    if (!wearer.IsStandingStill()) return RestartWait();
    timeCurrent += engine::DeltaTime();
    // With a TIME_STAND of 3 and steps of 0.5 s, the first heal comes just after 3 s and the next
    // just after 3.5 s. After a restart nextTimeHealing is 0, so TIME_STAND alone holds back the
    // first.
    if (timeCurrent <= Value(TIME_STAND) || timeCurrent <= nextTimeHealing || !wearer.CanHealing()) return;

    nextTimeHealing = timeCurrent + ConfigConstants::TimeHealingDefault;
    if (!wearer.IsMine()) return StatBuffs::Show(healthEffect, wearer, healingSignSeconds);
    // HEALTH_PERCENT is a rate per second: 100 health at 0.05 with steps of 0.5 s gives 2.5 a
    // step.
    const float step = wearer.MaxHealth() * Value(HEALTH_PERCENT) * ConfigConstants::TimeHealingDefault;
    StatBuffs::RaiseForGood(healthEffect, wearer, step, healingSignSeconds);
    // Has to follow the heal, so that the health sent includes it.
    wearer.unitNetwork->SyncHpHeadphoneEquipment(wearer.Health());
}

void AndrenalineShotEquipment::HandleOnTakeDamage() {
    DynamicUnit& wearer = Wearer();
    // Only the wearer's own client starts the skill; otherwise each client running this item
    // would.
    if (!wearer.IsMine() || wearer.HealthPercent() >= Value(HEALTH_PERCENT)) return;
    wearer.DoSkill(wearer.GetSkillBoost(BoostItemType::RestoreHealth), wearer.Position(), false);
}

void EnergyWaterEquipment::Equip() {
    IESpeed();
    // A hero can wait for the others for longer than the boost lasts, so it starts afresh with the match.
    CanvasMainBattle* canvas = CanvasMainBattle::Instance();
    // Added to hooks directly, because Listen covers the wearer's events alone. Revoke still
    // clears it with the rest.
    if (canvas) hooks.Add(*canvas, canvas->onStartBattle, this, &EnergyWaterEquipment::IESpeed);
}

void EnergyWaterEquipment::IESpeed() {
    DynamicUnit& wearer = Wearer();
    StatBuffs::RaiseFor(moveSpeedEffect, wearer, wearer.BaseMoveSpeed() * Value(MOVE_SPEED_PERCENT), Value(DURATION));
    EffectPool::Play(pickupSpeedEffect,
                     PickUpBoostItemData(Value(PICKUP_SPEED_PERCENT), nullptr, wearer, Value(DURATION)));
}

void GauzeEquipment::HandleOnTakeDamage(const Hit& hit) {
    const auto* attacker = dynamic_cast<const DynamicUnit*>(hit.attacker);
    // One client answers, so the hit is not sent once by each. The damage test also keeps the
    // negative hit sent below from being answered in turn.
    if (hit.damage <= 0 || hit.attackType == AttackType::BurnZone || !attacker || !attacker->IsMine()) return;
    Wearer().SyncTakeDamage(-Value(PERCENT_OF_DAMAGE) * hit.damage, hit.attackType, hit.attacker);
}

void BoxingGlovesEquipment::Equip() {
    isInUltimate = false;
    Listen(Wearer().OnSkill, &BoxingGlovesEquipment::HandleOnSkill);
    Listen(Wearer().OnEndSkill, &BoxingGlovesEquipment::HandleOnEndSkill);
    // A skill that is broken off may never report its end.
    Listen(Wearer().OnCancelAttack, &BoxingGlovesEquipment::HandleOnCancelAttack);
    Listen(Wearer().OnDealDamage, &BoxingGlovesEquipment::HandleOnDealDamage);
}

void BoxingGlovesEquipment::HandleOnSkill(DynamicUnit& unit, ISkillActive& skill, engine::Vec3) {
    // Other skills leave the flag alone, here and at their end, so a plain skill cannot close the
    // window of the final one.
    if (unit.IsFinalAbilities(skill)) isInUltimate = true;
}

void BoxingGlovesEquipment::HandleOnEndSkill(DynamicUnit& unit, ISkillActive& skill) {
    if (unit.IsFinalAbilities(skill)) isInUltimate = false;
}

void BoxingGlovesEquipment::HandleOnDealDamage(const Hit& hit) {
    if (!isInUltimate || hit.damage <= 0) return;
    if (glm::distance(hit.victim->Position(), Wearer().Position()) >= Value(RADIUS)) return;
    // The wearer goes in as the attacker, which makes it the point that the victim is pushed away
    // from.
    EffectPool::Play(knockoutEffect, KnockoutEffectData(Value(DISTANCE), &Wearer(), *hit.victim, knockoutSeconds));
}
