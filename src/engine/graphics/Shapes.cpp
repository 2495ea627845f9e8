/*
 * Turns short shape descriptions into bare geometry: points, and the faces that index them. Most
 * shapes are built as a stack of loops that Skin joins into side faces, after which the ends are
 * closed, by AddFace where a loop is convex and by AddCap where it may be concave. A cylinder is
 * rewritten as a loft and takes that path, while rocks start from an icosahedron instead. Order
 * carries meaning throughout: loops must have equal length and run from the first end to the last,
 * because the winding, and so the outer side of every face, follows from it.
 */
#include "engine/graphics/Shapes.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>

#include "engine/graphics/Noise.h"

namespace engine {
namespace {

using Face = std::vector<std::uint32_t>;
using Loop = std::vector<Vec3>;

// Points closer than this count as one, in the units of the shape.
constexpr float tiny = 1e-5f;

Vec2 OnCircle(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// Positive when b is turned from a in the sense from +x toward +y. Tidied and Triangulate read the
// direction of a turn from this sign.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A Catmull-Rom curve through the points, with `extra` more between each two.
template <class Point>
std::vector<Point> Rounded(const std::vector<Point>& points, int extra) {
    // Two points have no neighbours to bend toward, so they stay a straight line.
    if (extra <= 0 || points.size() < 3) return points;
    std::vector<Point> curve;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Point& from = points[i];
        const Point& to = points[i + 1];
        // The slope at an inner point is half the step between its neighbours. The two ends lack a
        // neighbour and take the step of their own span.
        const Point leaving = i > 0 ? (to - points[i - 1]) * 0.5f : to - from;
        const Point arriving = i + 2 < points.size() ? (points[i + 2] - from) * 0.5f : to - from;
        // Stops short of t = 1, since the next span starts with that very point; only the last
        // point is added after the loop. Four points with 2 extra give 3 spans of 3 and the last
        // one, 10 in all.
        for (int step = 0; step <= extra; ++step) {
            const float t = static_cast<float>(step) / (extra + 1);
            const float rest = 1 - t;
            curve.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) + (leaving * rest - arriving * t) * t * rest);
        }
    }
    curve.push_back(points.back());
    return curve;
}

// Joins loops of equal length into a skin. Seen from the last loop toward the first, they run clockwise.
Geometry Skin(const std::vector<Loop>& loops, bool wraps) {
    // Side faces share the points of their loops. Each loop begins with a new point even where it
    // touches the loop before, so two rows never share an index.
    Geometry shape;
    if (loops.empty()) return shape;
    const auto count = static_cast<std::uint32_t>(loops.front().size());
    std::vector<Face> indices;
    for (const Loop& loop : loops) {
        Face& row = indices.emplace_back();
        for (const Vec3& point : loop) {
            // A loop shrunk to a pole is one point, so that the faces round it shade smoothly.
            if (row.empty() || glm::distance(shape.points.back(), point) > tiny) shape.points.push_back(point);
            row.push_back(shape.points.size() - 1);
        }
    }
    for (std::size_t row = 0; row + 1 < indices.size(); ++row) {
        // An open skin stops one short, which leaves the gap between the last and the first point
        // of a loop.
        for (std::uint32_t i = 0; i + (wraps ? 0 : 1) < count; ++i) {
            const std::uint32_t next = (i + 1) % count;
            Face face{indices[row][i], indices[row][next], indices[row + 1][next], indices[row + 1][i]};
            // Where a loop has shrunk to a pole, two neighbouring indices are equal: {5, 5, 9, 8}
            // becomes the triangle {5, 9, 8}. Between two poles only two indices remain, and the
            // face is dropped.
            face.erase(std::unique(face.begin(), face.end()), face.end());
            if (face.size() >= 3) shape.faces.push_back(std::move(face));
        }
    }
    return shape;
}

// The corners are added as new points even if the shape has them already, so the face shares none
// with its neighbours. The indices count from the present number of points and must be filled in
// before the corners are appended.
void AddFace(Geometry& shape, const Loop& corners) {
    Face& face = shape.faces.emplace_back(corners.size());
    std::iota(face.begin(), face.end(), shape.points.size());
    shape.points.insert(shape.points.end(), corners.begin(), corners.end());
}

// A skin over convex loops, with both ends closed.
Geometry CappedSkin(const std::vector<Loop>& loops) {
    Geometry shape = Skin(loops, true);
    if (loops.empty()) return shape;
    // The first loop is seen from its other side, so it is reversed to run clockwise from outside.
    // The last already does.
    AddFace(shape, Loop(loops.front().rbegin(), loops.front().rend()));
    AddFace(shape, loops.back());
    return shape;
}

// The outline without repeated points, turning from +x toward +y.
std::vector<Vec2> Tidied(std::vector<Vec2> outline) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < tiny; };
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
    if (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();
    // Twice the signed area; it is negative when the outline turns the other way. Inset and
    // Triangulate both depend on the direction settled here.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::reverse(outline.begin(), outline.end());
    return outline;
}

// Cuts a tidied outline into triangles by clipping its ears.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
    // The corner with its two neighbours, read from what is left of the outline at the time of the
    // call.
    const auto corner = [&](std::size_t i) {
        const std::size_t count = outline.size();
        return std::array{outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]};
    };
    const auto isEar = [&](const std::array<Vec2, 3>& ear) {
        // A negative turn is a concave corner, which cannot be cut off. A straight one passes, so
        // points along an edge get clipped too.
        if (Cross(ear[1] - ear[0], ear[2] - ear[1]) < 0) return false;
        return std::none_of(outline.begin(), outline.end(), [&](Vec2 point) {
            // Compared by value, so that another point at the same place as a corner does not
            // block the ear.
            if (point == ear[0] || point == ear[1] || point == ear[2]) return false;
            return Cross(ear[1] - ear[0], point - ear[0]) >= 0 && Cross(ear[2] - ear[1], point - ear[1]) >= 0 &&
                   Cross(ear[0] - ear[2], point - ear[2]) >= 0;
        });
    };
    std::vector<std::array<Vec2, 3>> triangles;
    // Each round removes one point, so n points give n - 2 triangles and the loop ends. If no
    // corner passes the test, the search stops at the last one and clips it regardless.
    while (outline.size() >= 3) {
        std::size_t ear = 0;
        while (ear + 1 < outline.size() && !isEar(corner(ear))) ++ear;
        triangles.push_back(corner(ear));
        outline.erase(outline.begin() + ear);
    }
    return triangles;
}

// Closes a flat, perhaps concave opening. `place` puts the outline into space; the cap faces where its z points.
template <class Place>
void AddCap(Geometry& shape, const std::vector<Vec2>& outline, bool reversed, Place place) {
    for (const auto& triangle : Triangulate(outline)) {
        // Swapping the last two corners turns the triangle over.
        AddFace(shape, {place(triangle[0]), place(triangle[reversed ? 2 : 1]), place(triangle[reversed ? 1 : 2])});
    }
}

// Expects a tidied outline: its inside lies to the left of each edge, so a positive distance moves
// inward. The number of points stays the same, which lets Skin join the result to the outline.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    std::vector<Vec2> inset;
    for (std::size_t i = 0; i < outline.size(); ++i) inset.push_back(outline[i] + Mitre(outline, i, true) * distance);
    return inset;
}

Loop AtDepth(const std::vector<Vec2>& outline, float z) {
    Loop loop;
    for (const Vec2& point : outline) loop.emplace_back(point, z);
    return loop;
}

// A level rectangle with its corners cut off.
Loop Octagon(Vec2 half, float cut, float y) {
    // With a cut of 0 the eight points fall together in pairs at the corners of a plain rectangle,
    // yet still match a cut loop point for point.
    const Vec2 inner = half - cut;
    return {{-inner.x, y, half.y}, {inner.x, y, half.y},   {half.x, y, inner.y},   {half.x, y, -inner.y},
            {inner.x, y, -half.y}, {-inner.x, y, -half.y}, {-half.x, y, -inner.y}, {-half.x, y, inner.y}};
}

// Its points lie about 1.9 from the origin, not 1; MakeRock brings them to length 1 after
// subdividing.
Geometry Icosahedron() {
    constexpr float golden = 1.618034f;
    Geometry shape;
    shape.points = {{-1, golden, 0}, {1, golden, 0}, {-1, -golden, 0}, {1, -golden, 0},
                    {0, -1, golden}, {0, 1, golden}, {0, -1, -golden}, {0, 1, -golden},
                    {golden, 0, -1}, {golden, 0, 1}, {-golden, 0, -1}, {-golden, 0, 1}};
    shape.faces = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                   {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                   {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    return shape;
}

// Replaces each triangle by four: one at each corner and one in the centre, all wound like the
// original. Works on triangles only.
void Subdivide(Geometry& shape) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
    const auto middle = [&](std::uint32_t a, std::uint32_t b) {
        // The key is the edge with its smaller index first, so both triangles beside an edge get
        // the same middle point. With a point each, the surface would tear once MakeRock moves
        // them. One level takes the icosahedron from 12 points to 42.
        const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b), shape.points.size());
        if (isNew) shape.points.push_back((shape.points[a] + shape.points[b]) * 0.5f);
        return entry->second;
    };
    std::vector<Face> faces;
    for (const Face& face : shape.faces) {
        const Face centre{middle(face[0], face[1]), middle(face[1], face[2]), middle(face[2], face[0])};
        for (int i = 0; i < 3; ++i) faces.push_back({face[i], centre[i], centre[(i + 2) % 3]});
        faces.push_back(centre);
    }
    shape.faces = std::move(faces);
}

}  // namespace

Geometry Tessellate(const BoxShape& box) {
    const Vec3 half = box.size * 0.5f;
    const Vec2 plan(half.x, half.z);
    // Limited to the smallest half size, so that opposite bevels meet at most and never cross.
    const float bevel = std::min({box.bevel, half.x, half.y, half.z});
    std::vector<Loop> loops{Octagon(plan - bevel, 0, -half.y), Octagon(plan - bevel, 0, half.y)};
    if (bevel > 0) {
        // The full-size loops go between the two inset ends, keeping the order from bottom to top.
        // A height of 1 with a bevel of 0.1 gives loops at -0.5, -0.4, 0.4 and 0.5.
        loops.insert(loops.begin() + 1, {Octagon(plan, bevel, bevel - half.y), Octagon(plan, bevel, half.y - bevel)});
    }
    Geometry shape = CappedSkin(loops);
    for (Vec3& point : shape.points) {
        // Runs from 0 at the bottom to 1 at the top; a box without height counts as all bottom and
        // avoids the division. Halfway up, a taper of 0.5 scales by 0.75, and half of the shift
        // applies.
        const float height = half.y > 0 ? point.y / box.size.y + 0.5f : 0;
        const Vec2 moved = Vec2(point.x, point.z) * glm::mix(Vec2(1), box.taper, height) + box.topShift * height;
        point = {moved.x, point.y, moved.y};
    }
    return shape;
}

Geometry Tessellate(const CylinderShape& cylinder) {
    const float bevel = std::min(cylinder.bevel, cylinder.height / 2);
    const auto section = [&](float y, float inset) {
        // The taper goes by height, so the bevelled sections keep to the slope of the side. A
        // taper of 0 makes the top section a single point, and Skin closes it as a pole.
        const float radius = cylinder.radius * glm::mix(1.0f, cylinder.taper, y / std::max(cylinder.height, tiny));
        return LoftSection{y, Vec2(2 * std::max(radius - inset, 0.0f))};
    };
    LoftShape loft{.sections = {section(0, bevel), section(cylinder.height, bevel)}, .sides = cylinder.sides};
    if (bevel > 0) {
        loft.sections.insert(loft.sections.begin() + 1, {section(bevel, 0), section(cylinder.height - bevel, 0)});
    }
    return Tessellate(loft);
}

Geometry Tessellate(const LatheShape& lathe) {
    const std::vector<Vec2> profile = Rounded(lathe.profile, lathe.rounding);
    const bool whole = lathe.arc >= 360;
    // A whole turn starts half a side off +z, so that a face rather than an edge looks forward.
    const float start = whole ? -180.0f / lathe.sides : -lathe.arc / 2;
    const auto place = [&](Vec2 point, int side) {
        // Angle 0 points along +z and 90 degrees along +x. A radius below 0, which the rounded
        // curve can produce, is held at the axis.
        const Vec2 turn = OnCircle(start + lathe.arc * side / lathe.sides) * std::max(point.x, 0.0f);
        return Vec3(turn.y, point.y, turn.x);
    };
    std::vector<Loop> loops;
    for (const Vec2& point : profile) {
        Loop& loop = loops.emplace_back();
        // A partial turn needs one more column of points, because its last column does not fall on
        // its first.
        for (int side = 0; side < lathe.sides + (whole ? 0 : 1); ++side) loop.push_back(place(point, side));
    }
    Geometry shape = Skin(loops, whole);
    if (!whole) {
        // The two cut faces look opposite ways, hence the reversed second cap. The profile is
        // tidied for the caps alone; the skin takes its points in the order given.
        AddCap(shape, Tidied(profile), false, [&](Vec2 point) { return place(point, 0); });
        AddCap(shape, Tidied(profile), true, [&](Vec2 point) { return place(point, lathe.sides); });
    }
    return shape;
}

Geometry Tessellate(const ExtrudeShape& extrude) {
    const std::vector<Vec2> outline = Tidied(extrude.outline);
    if (outline.size() < 3) return {};
    const std::vector<Vec2> face = Inset(outline, extrude.bevel);
    const float half = extrude.depth / 2;
    const float rim = std::max(half - extrude.bevel, 0.0f);
    // A depth of 0.1 with a bevel of 0.02 gives loops at -0.05, -0.03, 0.03 and 0.05. With a bevel
    // of 0.05 the rim has no width, and a single outline loop at 0 forms the sharp edge.
    std::vector<Loop> loops{AtDepth(face, -half)};
    if (extrude.bevel > 0) loops.push_back(AtDepth(outline, -rim));
    if (extrude.bevel > 0 && rim > 0) loops.push_back(AtDepth(outline, rim));
    loops.push_back(AtDepth(face, half));
    Geometry shape = Skin(loops, true);
    AddCap(shape, face, false, [&](Vec2 point) { return Vec3(point, half); });
    AddCap(shape, face, true, [&](Vec2 point) { return Vec3(point, -half); });
    return shape;
}

Geometry Tessellate(const SweepShape& sweep) {
    // The radius travels as the fourth component, so that rounding smooths it together with the
    // position.
    std::vector<Vec4> path;
    path.reserve(sweep.path.size());
    for (const SweepPoint& point : sweep.path) path.emplace_back(point.at, point.radius);
    path = Rounded(path, sweep.rounding);
    if (path.size() < 2) return {};

    std::vector<Loop> loops;
    Vec3 across = sweep.side;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The direction from the point before to the point after; at either end the point itself
        // stands in for the one that is not there.
        const Vec3 along = Normalized(Vec3(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]));
        // Carrying the last cross-section's side forward keeps the tube from twisting.
        across -= along * glm::dot(across, along);
        // Hardly anything is left when the old side runs along the path, so a new one is taken
        // from the direction and a reordered copy of it.
        if (glm::length(across) < 1e-3f) across = glm::cross(along, Vec3(along.y, along.z, -along.x));
        across = Normalized(across);
        const Vec3 up = glm::cross(along, across);
        Loop& loop = loops.emplace_back();
        for (int side = 0; side < sweep.sides; ++side) {
            // The smoothed radius can dip below 0 between points, which would turn the ring inside
            // out.
            const Vec2 turn = OnCircle(360.0f * side / sweep.sides) * std::max(path[i].w, 0.0f);
            loop.push_back(Vec3(path[i]) + across * turn.x * sweep.flatten + up * turn.y);
        }
    }
    return CappedSkin(loops);
}

Geometry Tessellate(const LoftShape& loft) {
    std::vector<float> heights;
    std::vector<Vec4> plans;
    for (const LoftSection& section : loft.sections) {
        heights.push_back(section.y);
        // Half width, half depth, then the offset in x and z. Heights and plans are rounded
        // separately but have equal counts, so index i keeps meaning the same section in both.
        plans.emplace_back(section.size * 0.5f, section.offset);
    }
    heights = Rounded(heights, loft.rounding);
    plans = Rounded(plans, loft.rounding);

    const float exponent = glm::mix(1.0f, 0.2f, loft.squareness);  // of a superellipse
    std::vector<Loop> loops;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        Loop& loop = loops.emplace_back();
        for (int side = 0; side < loft.sides; ++side) {
            // The half step puts a face rather than an edge toward +z: with 12 sides the first two
            // points lie at -15 and 15 degrees.
            const Vec2 turn = OnCircle(360 * (side - 0.5f) / loft.sides);
            // The power is taken of the absolute value, as a negative base has no real fractional
            // power, and the sign is put back. At full squareness the exponent is 0.2, and the
            // 0.71 of a 45 degree point becomes 0.93, close to the corner.
            const Vec2 squared = glm::sign(turn) * glm::pow(glm::abs(turn), Vec2(exponent));
            const Vec2 half = glm::max(Vec2(plans[i]), 0.0f);
            loop.emplace_back(squared.y * half.x + plans[i].z, heights[i], squared.x * half.y + plans[i].w);
        }
    }
    return CappedSkin(loops);
}

Geometry MakeRock(int seed, float roughness, int detail) {
    Geometry shape = Icosahedron();
    for (int level = 0; level < detail; ++level) Subdivide(shape);
    Dice dice(seed);
    // One draw for each point in index order, so a change in the order of the points changes the
    // rock of a given seed. The faces are triangles and stay flat however their points move.
    for (Vec3& point : shape.points) point = glm::normalize(point) * (1 + dice.Between(-roughness, roughness));
    return shape;
}

Vec2 Mitre(const std::vector<Vec2>& points, std::size_t corner, bool closed) {
    constexpr float leastSpread = 0.25f;  // keeps a needle-sharp corner from shooting far out
    const std::size_t count = points.size();
    const auto leftOf = [](Vec2 from, Vec2 to) { return Normalized(Vec2(from.y - to.y, to.x - from.x)); };
    // An open line has no edge before its first corner or after its last. The zero vector in its
    // place makes the divisor 1, and the end moves straight along the normal of its one edge.
    const Vec2 before = closed || corner > 0 ? leftOf(points[(corner + count - 1) % count], points[corner]) : Vec2(0);
    const Vec2 after = closed || corner + 1 < count ? leftOf(points[corner], points[(corner + 1) % count]) : Vec2(0);
    // The sum of the two normals is too short for a sharp bend and too long for a slight one,
    // which the divisor corrects. On a straight line (0, 1) + (0, 1) is halved; at a right angle
    // (0, 1) + (-1, 0) stays (-1, 1).
    return (before + after) / std::max(1 + glm::dot(before, after), leastSpread);
}

// Gives segments + 1 points, and needs at least one segment because it divides by their number.
// From 0 to 90 in 3 segments yields 0, 30, 60 and 90 degrees; a smaller end angle runs the other
// way round.
std::vector<Vec2> ArcPoints(Vec2 center, float radius, float fromAngle, float toAngle, int segments) {
    std::vector<Vec2> points;
    for (int i = 0; i <= segments; ++i) {
        points.push_back(center + OnCircle(fromAngle + (toAngle - fromAngle) * i / segments) * radius);
    }
    return points;
}

std::vector<Vec2> StarPoints(int tips, float outerRadius, float innerRadius) {
    std::vector<Vec2> points;
    // A negative count would turn into a huge size here. It is held at 0, and the loop then adds
    // nothing.
    points.reserve(static_cast<std::size_t>(std::max(tips, 0)) * 2);
    for (int i = 0; i < 2 * tips; ++i) {
        points.push_back(OnCircle(90 + 180.0f * i / tips) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return points;
}

std::vector<Vec2> Symmetric(std::vector<Vec2> half) {
    // Walks back from the end, so the mirrored points carry the outline on from where the half
    // stops. Points on the axis are left out, as their mirror image is themselves: (0, -1), (1,
    // 0), (0, 1) gains only (-1, 0).
    for (std::size_t i = half.size(); i-- > 0;) {
        if (std::abs(half[i].x) > tiny) half.push_back(half[i] * Vec2(-1, 1));
    }
    return half;
}

}  // namespace engine
