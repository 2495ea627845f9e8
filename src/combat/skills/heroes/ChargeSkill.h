#pragma once

#include "combat/skills/heroes/HeroSkill.h"

class BoxCollision;

// A run that ends in a blow: when its time is up, or as soon as the box in front of the caster touches someone.
class ChargeSkill : public MeleeSkill {
public:
    engine::Ref<BoxCollision> boxCollision;
    float speed;  // units a second, and also the longest run

    explicit ChargeSkill(float speed) : speed(speed) {}

    void CancelSkill() override;

protected:
    // The blow comes distance / speed seconds from now, however late the run starts.
    void BeginCharge(engine::Vec3 position, float runDelay);
    // The run is over, and the animation goes on to the blow.
    virtual void OnChargeEnd() = 0;

private:
    void HandleOnEnter(IUnit& touched);
    void IESKill2b();
    void CloseBox();

    engine::RoutineHandle pendingRun;
    engine::RoutineHandle pendingBlow;
};
