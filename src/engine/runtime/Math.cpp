/*
 * Supplies the vector, angle and rotation arithmetic on top of glm, taking and returning degrees.
 * Most of the care goes into degenerate input: vectors too short to have a direction become zero,
 * and cosines are held within range before acos. The rotation functions build on the same few
 * helpers, so a change to the shortest length or to Repeat reaches many of them.
 */
#include "engine/runtime/Math.h"

namespace engine {
namespace {

constexpr float shortest = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = glm::length(v);
    return length > shortest ? v / length : Vector{};
}

template <class Vector>
Vector NoLongerThan(Vector v, float maxLength) {
    return glm::length(v) > maxLength ? UnitOrZero(v) * maxLength : v;
}

}  // namespace

// Lands exactly on the target instead of overshooting: from 0 to 10 in steps of 3 gives 3, 6, 9,
// 10.
float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

// Floor makes negatives wrap upward: -30 with length 360 gives 330. A tiny negative value can
// round to length itself, and a zero length gives NaN; both end as 0.
float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }
Vec2 ClampLength(Vec2 v, float maxLength) { return NoLongerThan(v, maxLength); }
Vec3 ClampLength(Vec3 v, float maxLength) { return NoLongerThan(v, maxLength); }

float Angle(Vec3 from, Vec3 to) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < shortest * shortest) return 0;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    return Degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

float Heading(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(Radians(degrees), Normalized(axis)); }

Quat Euler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), worldUp) * glm::angleAxis(Radians(degrees.x), worldRight) *
           glm::angleAxis(Radians(degrees.z), worldForward);
}

// Undoes Euler. Pitch is positive when looking down, hence the minus, and a pitch of -30 comes
// back as 330. Roll is read from the heights of the right and up axes, which both vanish as the
// view nears vertical.
Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = glm::length(Flat(forward));
    Vec3 angles{Degrees(std::atan2(-forward.y, level)), Heading(forward), Degrees(std::atan2(axes[0].y, axes[1].y))};
    // Looking straight up or down, yaw and roll are the same turn: call it all yaw.
    if (level < 1e-3f) angles = {angles.x, Degrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3{}) return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // Up and forward are parallel, so their cross product gives no right axis. Looking straight up
    // with the default up, this picks worldRight.
    if (right == Vec3{}) right = std::abs(forward.x) < 0.9f ? Normalized(worldRight - forward * forward.x) : worldUp;
    return glm::normalize(glm::quat_cast(glm::mat3{right, glm::cross(forward, right), forward}));
}

// The dot product is the cosine of half the angle. Its sign is dropped because q and -q are the
// same rotation.
float Angle(Quat from, Quat to) { return Degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f))); }

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Equal rotations return here for any maxDegrees from 0 up, so the division never sees a zero
    // angle. With 90 degrees to go and 30 allowed, t is a third.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

// Scales along the object's own axes, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

}  // namespace engine
