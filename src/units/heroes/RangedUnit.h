#pragma once

#include "units/DynamicUnit.h"

// A unit whose basic attack shoots from its left hand at its target, or else straight ahead as far as its DetectRange.
class RangedUnit : public DynamicUnit {
public:
    std::string arrowTemplate;

    void SetReference() override;

protected:
    // At the moment of the shot, on the client that gave the attack order.
    virtual void Shoot(engine::Vec3 end);
    void FireArrow(engine::Vec3 end);

private:
    void HandleOnTriggerAnimation(AnimationEventType eventType) override;
    void HandleOnArrowTrigger(IBullet& bullet, IUnit* unit);
};
