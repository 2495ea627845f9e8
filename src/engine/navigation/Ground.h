#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/runtime/Math.h"

namespace engine {

// A place on the walkable ground, with the polygon that holds it. It is good until the ground changes.
struct GroundPoint {
    Vec3 position;
    std::uint32_t polygon = 0;
};

// Where agents can walk. This base is open ground without end; BakedGround has walls.
class Ground {
public:
    static constexpr float anyDistance = 1000;

    virtual ~Ground() = default;

    // With `reachableFrom`, only ground that is connected to that place counts.
    virtual std::optional<GroundPoint> Nearest(Vec3 point, float /*maxDistance*/,
                                               const GroundPoint* /*reachableFrom*/ = nullptr) const {
        return IsFinite(point) ? std::optional(GroundPoint{Flat(point)}) : std::nullopt;
    }
    // The height at which something that is put down there comes to stand. Open ground has no floor.
    virtual float StandingHeight(Vec3 point) const { return point.y; }
    virtual bool AreConnected(const GroundPoint&, const GroundPoint&) const { return true; }
    // As near to `to` as a move along the walls gets.
    virtual GroundPoint Slide(const GroundPoint& /*from*/, Vec3 to) const { return {Flat(to)}; }
    // The share of the straight way that is clear, from 0 to 1.
    virtual float Raycast(const GroundPoint& /*from*/, Vec3 /*to*/) const { return 1; }
    // The corners after the start, ending as near to the point as can be reached; empty when nothing is near it.
    std::vector<Vec3> PathToward(const GroundPoint& from, Vec3 point) const;

private:
    // The corners after the start, between two connected places.
    virtual std::vector<Vec3> Path(const GroundPoint& /*from*/, const GroundPoint& to) const { return {to.position}; }
};

}  // namespace engine
