/*
 * Carries out the boosts that a unit holds until it uses them. PlaySkill hands over to
 * SyncBoostSkill, which runs the kind's own Apply and then plays the sound. The potion and the
 * shield pack work from a share of base health, while the trap and the barrier launch bullets from
 * the pool.
 */
#include "combat/boosts/BoostSkills.h"

#include "combat/bullets/BulletPool.h"
#include "combat/effects/EffectPool.h"
#include "combat/effects/StatBuffs.h"
#include "core/ParseDataKeyConstants.h"
#include "units/DynamicUnit.h"
#include "units/UnitLayers.h"
#include "units/UnitNetwork.h"

using engine::Vec3;
using namespace ParseDataKeyConstants;

namespace {

constexpr float healingSignSeconds = 3;
constexpr float shieldSignSeconds = 5;

}  // namespace

void HeldBoostSkill::PlaySkill(Vec3 position) {
    DynamicUnit& user = *unit;
    ISkillBoost::PlaySkill(position);
    if (!user.IsMine()) return;
    SyncBoostSkill(position, user);
    // Only the barrier's Apply reads the point, so the other kinds are sent without one.
    if (GetBoostItemType() == BoostItemType::Barrier) {
        user.unitNetwork->SyncBoostSkill(id, position);
    } else {
        user.unitNetwork->SyncBoostSkill(id);
    }
}

void HeldBoostSkill::SyncBoostSkill(Vec3 dir, DynamicUnit& user) {
    Apply(dir, user);
    if (triggerSound) user.PlaySound({triggerSound});
}

void RestoreHPSkill::RestoreHP(DynamicUnit& user) const {
    // The value is used as a fraction: 0.25 with a base health of 2000 heals 500.
    user.Heal(Value(HEALTH_PERCENT) * user.BaseHealth());
    StatBuffs::Show(RestoreHPTemplate, user, healingSignSeconds);
}

void ArmorSkill::AddArmor(DynamicUnit& user) const {
    // The sum is capped: a shield of 300 plus 500 ends at 600 when that is the maximum.
    user.SetShield(std::clamp(user.Shield() + Value(HEALTH_PERCENT) * user.BaseHealth(), 0.0f, user.MaxShield()));
    StatBuffs::Show(shieldTemplate, user, shieldSignSeconds);
}

void TrapSkill::SpawnTrap(DynamicUnit& user) {
    IBullet* laid = BulletPool::Launch(trap, {.attacker = user,
                                              .startPosition = user.Position(),
                                              .endPosition = user.Position(),
                                              .onEnter = {this, &TrapSkill::HandleOnTrigger},
                                              .canTriggerFinish = true});
    // A failed launch leaves a null here, the cast keeps it null, and no times are set.
    if (auto* timed = dynamic_cast<TrapBullet*>(laid)) timed->SetTrapTime(delayActiveTime, duration);
}

// The attacker comes from the trap itself, because the skill's `unit` changes with each pickup.
void TrapSkill::HandleOnTrigger(IBullet& sprung, IUnit* victim) const {
    if (victim) EffectPool::Play(bindingEffect, {sprung.Attacker(), victim, Value(STUN_TIME)});
}

void BarrierSkill::SpawnBarrier(Vec3 aimPoint, DynamicUnit& user) const {
    const Vec3 place = engine::Flat(aimPoint);
    // The direction runs from the wall back to the user: a wall at z 5 and a user at z 2 give -3
    // along z.
    BulletPool::Launch(barrier, {.attacker = user,
                                 .startPosition = place,
                                 .endPosition = user.Position(),
                                 .layerDetect = UnitLayers::barrier,
                                 .rotationDirection = engine::Flat(user.Position()) - place});
}
