#pragma once

#include <cstdint>
#include <vector>

#include "engine/runtime/Math.h"

namespace engine {

// Bare geometry: points, and flat convex faces that list them clockwise seen from outside.
struct Geometry {
    std::vector<Vec3> points;
    std::vector<std::vector<std::uint32_t>> faces;
};

// Centred on the origin.
struct BoxShape {
    Vec3 size{1};
    float bevel = 0;   // cut off every edge
    Vec2 taper{1};     // the top face's x and z size as fractions of the bottom's
    Vec2 topShift{0};  // the top face's x and z offset
};

// Stands on the origin, along y.
struct CylinderShape {
    float radius = 0.5f;
    float height = 1;
    float taper = 1;  // the top's radius as a fraction of the bottom's; 0 makes a cone
    float bevel = 0;
    int sides = 10;
};

// A profile turned about y.
struct LatheShape {
    std::vector<Vec2> profile;  // (radius, y) going up the outside; start and end at radius 0 to close it
    int sides = 10;
    float arc = 360;   // degrees, centred on +z. A partial turn is capped, so give it a profile that is a closed loop.
    int rounding = 0;  // extra points of a smooth curve between each two of the profile
};

// A flat figure in the xy plane, thickened along z to both sides.
struct ExtrudeShape {
    std::vector<Vec2> outline;  // either way round; may be concave
    float depth = 0.1f;
    float bevel = 0;  // how far the faces are inset from the outline; from depth / 2 up the rim is a sharp edge
};

struct SweepPoint {
    Vec3 at;
    float radius = 0.1f;  // 0 ends in a tip
};

// A tube along a path, closed at both ends: horns, bows, branches, plumes, scarves.
struct SweepShape {
    std::vector<SweepPoint> path;
    int sides = 6;
    int rounding = 0;    // extra points of a smooth curve between each two of the path
    float flatten = 1;   // scales the cross-section along `side`
    Vec3 side{1, 0, 0};  // a direction across the start of the path
};

struct LoftSection {
    float y = 0;
    Vec2 size{1};    // full width (x) and depth (z)
    Vec2 offset{0};  // x and z of the centre
};

// A skin over cross-sections stacked up y, closed at both ends: torsos, heads, boots.
struct LoftShape {
    std::vector<LoftSection> sections;
    int sides = 12;
    float squareness = 0;  // 0 is an ellipse, 1 nearly a rectangle
    int rounding = 0;      // extra sections of a smooth curve between each two
};

Geometry Tessellate(const BoxShape& box);
Geometry Tessellate(const CylinderShape& cylinder);
Geometry Tessellate(const LatheShape& lathe);
Geometry Tessellate(const ExtrudeShape& extrude);
Geometry Tessellate(const SweepShape& sweep);
Geometry Tessellate(const LoftShape& loft);
// A lump of radius about 1, different for each seed. It has 20 faces, and four times as many for each level of detail.
Geometry MakeRock(int seed, float roughness, int detail);

// The step from a corner of a line that moves both of its edges one unit to their left.
Vec2 Mitre(const std::vector<Vec2>& points, std::size_t corner, bool closed);
// Points of a circle's arc for profiles and outlines; angles in degrees from +x toward +y, both ends included.
std::vector<Vec2> ArcPoints(Vec2 center, float radius, float fromAngle, float toAngle, int segments);
// The outline of a star with its first tip up.
std::vector<Vec2> StarPoints(int tips, float outerRadius, float innerRadius);
// Completes the right half of an outline, given from one end of the y axis to the other, with its mirror image.
std::vector<Vec2> Symmetric(std::vector<Vec2> half);

}  // namespace engine
