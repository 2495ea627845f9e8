#pragma once

#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "engine/runtime/Ease.h"

// A circle on the ground.
struct ZoneCircleBase {
    engine::Vec3 position;
    float radius = 0;

    // The edge is outside.
    bool Contains(engine::Vec3 point) const { return glm::length(engine::Flat(point - position)) < radius; }
};

// Marks a candidate for the zone's first or last circle, centred on its object.
class ZoneCircle final : public engine::Component {
public:
    float radius = 0;

    ZoneCircleBase Circle() const { return {transform.Position(), radius}; }
};

// The shrinking safe zone. Units outside its current circle burn. It alternates between waiting and shrinking toward
// the next circle of its plan, in game time. Every client builds the same plan from the same two indices.
class Zone final : public SceneSingleton<Zone> {
public:
    struct ZoneCircleInfo {
        ZoneCircleBase positionAndRadius;
        float startDelay = 0;
        float shrinkingTime = 0;
    };
    // The current phase, in game time.
    struct Timer {
        float currentTime = 0;
        float endTime = 0;
    };
    struct ZoneEvents {
        engine::Event<const Timer&> AreaIsShrinking;      // every frame
        engine::Event<const Timer&> WaitingForShrinking;  // every frame
        engine::Event<const Timer&> AreaStartShrinking;
        engine::Event<const Timer&> StartWaitingForShrinking;
        engine::Event<const Timer&> EndOfLastStep;
    };

    int stepsToEnd = 6;    // circles in the plan
    int startDelay = 120;  // seconds of waiting before each shrink
    int shrinkTime = 120;
    // The map's candidates are added to these when the scene starts.
    std::vector<engine::Ref<ZoneCircle>> firstZoneCircle;
    std::vector<engine::Ref<ZoneCircle>> lastZoneCircle;
    float lastRadius = 0;  // what the zone closes to, at the centre of one of the map's last circles
    // From a circle's share of the steps to its share of the way from the first circle to the last.
    engine::Curve zoneCirclesSizeCurve{{0, 0}, {1, 1}};
    float burnPercent = 9;  // of a unit's maximum health, each second
    ZoneEvents events;

    ZoneCircleBase currentSafeZone;
    ZoneCircleBase nextSafeZone;
    std::vector<ZoneCircleInfo> zoneCircles;  // the plan; empty until the zone starts
    bool isShrinking = false;                 // stays true after the last shrink
    int curStep = 0;                          // the circle last reached

    float BurnPercent() const { return burnPercent / 100; }
    // Draws the indices of a first and a last circle.
    std::pair<int, int> GetCircleData() const;
    bool HasCircles(int firstCircleNumber, int lastCircleNumber) const;
    // These throw for a candidate that does not exist, and for a plan of fewer than two circles.
    void StartZone(int firstCircleNumber, int lastCircleNumber);
    void SetupCircles(int firstCircleNumber, int lastCircleNumber);
    void SetupCircles();

private:
    void OnStart() override;
    ZoneCircle& AddMarker(engine::Vec3 position, float radius);
    void StartWaitingForNewSafeZone();
    engine::Routine WaitForNewSafeZone(float timeToMove);
    engine::Routine ChangeRadius(ZoneCircleBase goal, float timeToChange);
    void StartTimer(float duration);

    Timer timer;
};
