#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/zone/Zone.h"
#include "content/maps/Footprint.h"
#include "content/maps/Palette.h"
#include "engine/graphics/Light.h"

namespace content::maps {

struct PropKind;

struct Placement {
    const PropKind* kind = nullptr;
    engine::Vec2 at{0};
    float yaw = 0;
    float scale = 1;

    // What of it stops units and arrows.
    std::vector<Footprint> Solids() const;
};

// A track worn into the ground, along a smooth curve through the neighbourhood of its points.
struct Path {
    float width = 0;
    std::vector<engine::Vec2> points;
};

enum class Surface {
    Bare,
    Turf,
    Path,
    Verge,  // along a path
    Shore,
    Water,
    Foot,    // round the solid props
    Beyond,  // outside the arena
};

// Small or distant things strewn for looks alone: at most one to each square of the spacing.
struct Scatter {
    const PropKind* kind = nullptr;
    Surface on = Surface::Bare;
    float spacing = 0;
    float chance = 1;
    float scale = 1;
};

// One file of assets/Maps. Nothing that hides or slows a unit may overlap another such thing.
struct MapLayout {
    std::string name;
    Palette palette;
    engine::Light light;
    engine::Rect extent;  // of the ground
    Footprint outline;    // of the arena on it; convex
    float turfShare = 0;  // roughly how much of the ground is overgrown

    std::vector<Path> paths;
    std::vector<Footprint> pavings;
    std::vector<Footprint> ponds;  // with a shore
    std::vector<Footprint> pools;  // with a kerb
    std::vector<Footprint> grass;
    std::vector<Footprint> houses;
    std::vector<Placement> props;
    std::vector<Scatter> scatter;

    std::vector<engine::Vec2> heroPoints;
    std::vector<engine::Vec2> botPoints;
    std::vector<engine::Vec2> orbPoints;
    std::vector<engine::Vec2> shieldPoints;
    std::vector<ZoneCircleBase> firstCircles;
    std::vector<ZoneCircleBase> lastCircles;
    engine::Vec2 landmark{0};  // what the stage's picture looks at

    // Read once for each App. Throws a DataError for a file that is missing or wrong.
    static std::shared_ptr<const MapLayout> Load(const std::string& name);
};

using SharedLayout = std::shared_ptr<const MapLayout>;

}  // namespace content::maps
