#pragma once

#include "engine/behavior/SteeringTasks.h"

// The point itself if it is well inside the circle that the zone closes to next, else the nearest that is. The bots'
// trees pass every destination through it, so that no stroll or flight leads into the storm.
engine::Vec3 KeepInsideSafeZone(engine::Vec3 point);

// A bot's patrol: it walks to the quietest of some spots around itself and around the variable "object_points". Bots
// that crossed the arena would all meet in its middle within seconds; these spread out, until the zone leaves no room.
class QuietPatrolTask final : public engine::SteeringTask {
private:
    std::optional<engine::Vec3> NextPlace(const engine::BehaviorTree& tree, engine::Vec3 position, int leg) override;
};
