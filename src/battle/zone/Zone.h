#pragma once

#include "core/Singleton.h"

// A circle on the ground.
struct ZoneCircleBase {
    engine::Vec3 position;
    float radius = 0;

    // The edge is outside.
    bool Contains(engine::Vec3 point) const { return glm::length(engine::Flat(point - position)) < radius; }
};

// The shrinking safe zone. Units outside its current circle burn.
class Zone final : public SceneSingleton<Zone> {
public:
    ZoneCircleBase currentSafeZone;
    ZoneCircleBase nextSafeZone;
    float burnPercent = 9;  // of a unit's maximum health, each second
    bool isShrinking = false;

    float BurnPercent() const { return burnPercent / 100; }
    void StartZone(int firstCircleNumber, int lastCircleNumber);
};
