/*
 * Times a run and its closing blow with two delayed steps and a box that can cut the run short.
 * Time running out and a touch both lead to IESKill2b, which halts the caster and hands over to
 * OnChargeEnd.
 */
#include "combat/skills/heroes/ChargeSkill.h"

#include "core/Constants.h"
#include "units/DynamicUnit.h"
#include "units/volumes/Collisions.h"

void ChargeSkill::BeginCharge(engine::Vec3 position, float runDelay) {
    const float distance = AimDistance(position);
    const auto run = [this, distance] { unit->DoMoveToCastSkill(distance, speed); };
    if (runDelay > 0) {
        pendingRun = After(runDelay, run);
    } else {
        run();
    }
    pendingBlow = After(distance / speed, [this] { IESKill2b(); });
    boxCollision->OnEnter.Add(this, &ChargeSkill::HandleOnEnter);
    boxCollision->SetLayer(LayerConstants::AttackAlly);
}

void ChargeSkill::HandleOnEnter(IUnit& touched) {
    if (!IsVictim(&touched)) return;
    // A run that has yet to start would carry the caster through whoever he is about to strike.
    pendingRun.Stop();
    // Without this the timed blow would follow the one struck here.
    pendingBlow.Stop();
    IESKill2b();
}

void ChargeSkill::IESKill2b() {
    // Closed first, so that no further touch can start a second blow.
    CloseBox();
    unit->StopMoveSkill();
    unit->SetTrigger(AnimationConstants::Skill2b);
    OnChargeEnd();
}

void ChargeSkill::CloseBox() {
    boxCollision->SetLayer(LayerConstants::Default);
    boxCollision->OnEnter.RemoveAll(this);
}

void ChargeSkill::CancelSkill() {
    MeleeSkill::CancelSkill();
    // The box's subscription is no routine, so the base's cancel leaves it in place.
    CloseBox();
}
