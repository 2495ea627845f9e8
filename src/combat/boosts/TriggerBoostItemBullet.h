#pragma once

#include "combat/bullets/IBullet.h"

// A boost item lying in the arena. A unit picks it up by standing on it for a while.
class TriggerBoostItemBullet final : public IBullet {
public:
    BoostItemType boostItemType = BoostItemType::None;
    bool triggerEnvironment = false;  // only for a unit whose toolkit is ready
    float coolDownTime = 0;           // seconds of standing on it
    int id = 0;                       // the same on every client

    engine::Vec3 Position() const { return transform.Position(); }
};
