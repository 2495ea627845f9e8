/*
 * Turns the Shoot event of an attack animation into an arrow, and the arrow's hit into damage. The
 * event handler picks the end point, Shoot adds the sound, and FireArrow launches the arrow with
 * HandleOnArrowTrigger as its callback.
 */
#include "units/heroes/RangedUnit.h"

#include "combat/bullets/BulletPool.h"
#include "core/GamePlayUtility.h"

void RangedUnit::SetReference() {
    DynamicUnit::SetReference();
    if (arrowTemplate.empty()) arrowTemplate = BulletIdConstants::Arrow;
}

void RangedUnit::HandleOnTriggerAnimation(AnimationEventType eventType) {
    DynamicUnit::HandleOnTriggerAnimation(eventType);
    if (eventType != AnimationEventType::Shoot || GetStateType() != StateType::Attack || !IsMine()) return;
    Shoot(target ? target->MiddlePosition() : MiddlePosition() + Direction() * DetectRange());
}

void RangedUnit::Shoot(engine::Vec3 end) {
    FireArrow(end);
    PlaySound(attacksSound);
}

void RangedUnit::FireArrow(engine::Vec3 end) {
    const engine::Vec3 start = GamePlayUtility::GetEffectPosition(*this, EffectPositionType::Wrist_L);
    BulletPool::Shoot(arrowTemplate, *this, start, end, {this, &RangedUnit::HandleOnArrowTrigger}, target);
}

void RangedUnit::HandleOnArrowTrigger(IBullet&, IUnit* unit) {
    // Only the unit's own client reports the damage, so an arrow shown on several clients hurts
    // once.
    if (unit && IsMine()) unit->SyncTakeDamage(Damage(), attackType, this);
}
