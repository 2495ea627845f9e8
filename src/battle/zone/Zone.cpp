/*
 * Plans the shrinking safe zone and runs it through its steps. At the start the map's circles
 * become markers; a pair of indexes then picks a first and a last one, and SetupCircles blends the
 * steps between them. From there two routines take turns, a wait and a shrink, sharing curStep,
 * the timer and the safe zones and raising events as they go. The plan has to be set up first,
 * since the routines read it from zoneCircles.
 */
#include "battle/zone/Zone.h"

#include <stdexcept>

#include "battle/map/MapController.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Random.h"

namespace {

constexpr int fewestCircles = 2;

ZoneCircleBase Between(const ZoneCircleBase& from, const ZoneCircleBase& to, float share) {
    return {engine::Lerp(from.position, to.position, share), engine::Lerp(from.radius, to.radius, share)};
}

}  // namespace

void Zone::OnStart() {
    const MapController* map = MapController::Instance();
    if (!map) return;
    for (const ZoneCircleBase& first : map->firstCircles)
        firstZoneCircle.emplace_back(AddMarker(first.position, first.radius));
    // The last circles take only their position from the map; their radius is lastRadius.
    for (const ZoneCircleBase& last : map->lastCircles)
        lastZoneCircle.emplace_back(AddMarker(last.position, lastRadius));
}

ZoneCircle& Zone::AddMarker(engine::Vec3 position, float radius) {
    auto& marker = object.AddChild("Circle").Add<ZoneCircle>();
    marker.transform.SetPosition(position);
    marker.radius = radius;
    return marker;
}

// Draws indexes only. The master sends the pair in the start event, so that the clients plan from
// the same two circles.
std::pair<int, int> Zone::GetCircleData() const {
    const int first = engine::Rng().Range(0, static_cast<int>(firstZoneCircle.size()));
    const int last = engine::Rng().Range(0, static_cast<int>(lastZoneCircle.size()));
    return {first, last};
}

bool Zone::HasCircles(int firstCircleNumber, int lastCircleNumber) const {
    // This also screens the pair from the start event: content that cannot be unpacked arrives as
    // -1, -1 and fails here.
    return firstCircleNumber >= 0 && firstCircleNumber < std::ssize(firstZoneCircle) && lastCircleNumber >= 0 &&
           lastCircleNumber < std::ssize(lastZoneCircle);
}

void Zone::StartZone(int firstCircleNumber, int lastCircleNumber) {
    SetupCircles(firstCircleNumber, lastCircleNumber);
    StartWaitingForNewSafeZone();
}

void Zone::SetupCircles() {
    const auto [first, last] = GetCircleData();
    SetupCircles(first, last);
}

void Zone::SetupCircles(int firstCircleNumber, int lastCircleNumber) {
    if (!HasCircles(firstCircleNumber, lastCircleNumber))
        throw std::out_of_range("[Zone] No such first or last circle");
    if (stepsToEnd < fewestCircles) throw std::invalid_argument("[Zone] A plan needs two circles");
    const ZoneCircleBase first = firstZoneCircle[firstCircleNumber]->Circle();
    const ZoneCircleBase last = lastZoneCircle[lastCircleNumber]->Circle();

    // Step 0 keeps the first circle from this fill and the final step is overwritten with the
    // last; only those between follow the curve. With stepsToEnd at 5, steps 1, 2 and 3 read it at
    // 0.2, 0.4 and 0.6.
    zoneCircles.assign(stepsToEnd, {first, static_cast<float>(startDelay), static_cast<float>(shrinkTime)});
    for (int step = 1; step < stepsToEnd - 1; ++step) {
        ZoneCircleBase& circle = zoneCircles[step].positionAndRadius;
        circle = Between(first, last,
                         zoneCirclesSizeCurve.Evaluate(static_cast<float>(step) / static_cast<float>(stepsToEnd)));
        circle.position.y = transform.Position().y;
    }
    zoneCircles.back().positionAndRadius = last;
    currentSafeZone = zoneCircles[0].positionAndRadius;
    nextSafeZone = zoneCircles[1].positionAndRadius;
}

void Zone::StartWaitingForNewSafeZone() { StartRoutine(WaitForNewSafeZone(zoneCircles.at(curStep).startDelay)); }

void Zone::StartTimer(float duration) { timer = {engine::GameTime(), engine::GameTime() + duration}; }

engine::Routine Zone::WaitForNewSafeZone(float timeToMove) {
    isShrinking = false;
    nextSafeZone = zoneCircles.at(curStep + 1).positionAndRadius;
    StartTimer(timeToMove);
    events.StartWaitingForShrinking.Raise(timer);
    while (timer.currentTime < timer.endTime) {
        timer.currentTime = engine::GameTime();
        events.WaitingForShrinking.Raise(timer);
        co_await engine::NextFrame();
    }
    StartRoutine(ChangeRadius(nextSafeZone, zoneCircles[curStep].shrinkingTime));
    isShrinking = true;
}

engine::Routine Zone::ChangeRadius(ZoneCircleBase goal, float timeToChange) {
    // A copy, since currentSafeZone is overwritten on each pass while the blend must keep starting
    // from the same circle.
    const ZoneCircleBase start = currentSafeZone;
    StartTimer(timeToChange);
    events.AreaStartShrinking.Raise(timer);
    while (timer.currentTime < timer.endTime) {
        timer.currentTime = engine::GameTime();
        // With 10 seconds in all and 4 left, the share is 1 - 4 / 10 = 0.6. The final pass can
        // land past endTime, so the exact goal is set after the loop. A duration of 0 skips the
        // loop and with it the division.
        currentSafeZone = Between(start, goal, 1 - (timer.endTime - timer.currentTime) / timeToChange);
        events.AreaIsShrinking.Raise(timer);
        co_await engine::NextFrame();
    }
    currentSafeZone = goal;
    // The last circle has no successor, so 5 circles make 4 shrinks. Another wait would ask for an
    // index past the end of the plan.
    if (++curStep == stepsToEnd - 1) {
        events.EndOfLastStep.Raise(timer);
    } else {
        StartWaitingForNewSafeZone();
    }
}
