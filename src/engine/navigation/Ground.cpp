/*
 * Snaps the target to ground connected to the start, so Path gets two connected places.
 */
#include "engine/navigation/Ground.h"

namespace engine {

std::vector<Vec3> Ground::PathToward(const GroundPoint& from, Vec3 point) const {
    const std::optional<GroundPoint> end = Nearest(point, anyDistance, &from);
    return end ? Path(from, *end) : std::vector<Vec3>{};
}

}  // namespace engine
