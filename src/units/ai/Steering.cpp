/*
 * Chooses where a patrolling bot walks next. NextPlace takes candidates from Spots, pulls each one
 * through KeepInsideSafeZone, drops those that are too near or not walkable, and keeps the one
 * with the best balance of quietness and walking distance. Nothing is remembered between calls, so
 * each choice follows from where the units stand at that moment.
 */
#include "units/ai/Steering.h"

#include "battle/zone/Zone.h"
#include "engine/navigation/NavMesh.h"
#include "engine/runtime/Random.h"
#include "units/DynamicUnit.h"
#include "units/UnitManager.h"

using engine::Vec3;

namespace {

constexpr float safeZoneShare = 0.85f;  // of its radius
constexpr int spotsNearby = 6;
constexpr float strollLength = 9;
constexpr float shortestWalk = 3;
constexpr float farEnough = 30;  // from the others; more is no quieter
constexpr float costPerUnitWalked = 0.3f;

// The distance from the nearest other living unit.
float Quietness(Vec3 spot, const engine::Object& walker) {
    float nearest = farEnough;
    for (const DynamicUnit* other : UnitManager::Instance()->allUnits) {
        // The walker itself is skipped, or spots near it would count as crowded.
        if (!other || &other->object == &walker || !other->IsValidAttack()) continue;
        nearest = std::min(nearest, glm::distance(spot, other->Position()));
    }
    return nearest;
}

std::vector<Vec3> Spots(const engine::BehaviorTree& tree, Vec3 position) {
    std::vector<Vec3> spots;
    spots.reserve(spotsNearby);
    for (int i = 0; i < spotsNearby; ++i) {
        spots.push_back(position +
                        engine::Euler(0, engine::Rng().Range(0.0f, 360.0f), 0) * engine::worldForward * strollLength);
    }
    // The variable is optional. Without it only the six random spots compete.
    if (const auto* points = tree.Variable<engine::ObjectList>("object_points")) {
        for (const engine::Object* point : *points) {
            if (point) spots.push_back(point->transform.Position());
        }
    }
    return spots;
}

}  // namespace

Vec3 KeepInsideSafeZone(Vec3 point) {
    const Zone* zone = Zone::Instance();
    if (!zone || zone->zoneCircles.empty()) return point;
    const ZoneCircleBase& safe = zone->nextSafeZone;
    // With a radius of 20 the limit is 17, so a point 25 from the centre moves in to 17 in the
    // same direction.
    return safe.position + engine::ClampLength(engine::Flat(point - safe.position), safe.radius * safeZoneShare);
}

std::optional<Vec3> QuietPatrolTask::NextPlace(const engine::BehaviorTree& tree, Vec3 position, int) {
    std::optional<Vec3> best;
    float bestScore = 0;
    for (const Vec3& wish : Spots(tree, position)) {
        const Vec3 spot = KeepInsideSafeZone(wish);
        const float walk = glm::distance(position, spot);
        if (walk < shortestWalk || !engine::IsWalkable(spot)) continue;
        // A spot 20 from the nearest unit and 10 away scores 20 - 3 = 17.
        const float score = Quietness(spot, tree.object) - costPerUnitWalked * walk;
        // The first usable spot is taken whatever its score, even a negative one. On a tie the
        // earlier spot stays.
        if (best && score <= bestScore) continue;
        best = spot;
        bestScore = score;
    }
    return best;
}
