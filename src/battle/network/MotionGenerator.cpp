/*
 * Keeps a queue of poses and derives the current one from the front keyframe: its pose, moved on
 * by its velocities for the playback time since it. The same sum serves between two keyframes and,
 * past the newest, as extrapolation. AddKeyframe appends a pose and UpdatePlayback advances the
 * clock; both then drop the keyframes that playback has passed. AddKeyframe also sets the drifts
 * in time and pose, which UpdatePlayback wears down step by step.
 */
#include "battle/network/MotionGenerator.h"

#include <fmt/format.h>

#include "engine/runtime/Log.h"

using engine::Quat;
using engine::Vec3;

namespace {

constexpr float leastLatency = 0.01f;

MotionGenerator::Keyframe Blank() { return {0, {}, {}, Quat(0, 0, 0, 0), {}}; }

// Along the shorter arc.
Quat TowardIdentity(Quat rotation, float share) {
    const float t = engine::Clamp01(share);
    // A quaternion and its negative are the same rotation, so with a negative w the blend goes
    // toward minus identity, which is nearer.
    return glm::normalize(rotation * (1 - t) + Quat{} * (rotation.w < 0 ? -t : t));
}

}  // namespace

bool MotionGenerator::WarnIfEmpty(const char* what, const char* returned) const {
    if (HasKeyframes()) return false;
    engine::LogWarning(fmt::format("Trying to access {} in an empty buffer. {} returned.", what, returned));
    return true;
}

MotionGenerator::Keyframe MotionGenerator::CurrentKeyframe() const {
    return WarnIfEmpty("CurrentKeyframe", "Blank keyframe") ? Blank() : keyframes.front();
}

MotionGenerator::Keyframe MotionGenerator::LastReceivedKeyframe() const {
    return WarnIfEmpty("LastReceivedKeyframe", "Blank keyframe") ? Blank() : keyframes.back();
}

Vec3 MotionGenerator::PositionNoErrorCorrection() const {
    if (WarnIfEmpty("position", "Zero vector")) return {};
    return keyframes.front().position + keyframes.front().velocity * TimeMoved();
}

Quat MotionGenerator::RotationNoErrorCorrection() const {
    if (WarnIfEmpty("rotation", "Zero rotation")) return {};
    return keyframes.front().rotation * engine::Euler(keyframes.front().angularVelocity * TimeMoved());
}

Vec3 MotionGenerator::Velocity() const {
    return WarnIfEmpty("velocity", "Zero vector") ? Vec3{} : keyframes.front().velocity;
}

Vec3 MotionGenerator::AngularVelocity() const {
    return WarnIfEmpty("angular velocity", "Zero vector") ? Vec3{} : keyframes.front().angularVelocity;
}

Vec3 MotionGenerator::FormatEulerRotation180(Vec3 angles) {
    return {FormatEulerAngle180(angles.x), FormatEulerAngle180(angles.y), FormatEulerAngle180(angles.z)};
}

void MotionGenerator::AddKeyframe(float interpolationTime, Vec3 position, std::optional<Vec3> velocity, Quat rotation,
                                  std::optional<Vec3> angularVelocity) {
    if (keyframes.empty()) {
        // The first pose is stored twice, one latency apart, so playback starts exactly that far
        // behind. The minimum keeps this stretch from having length 0, which would count as a
        // jump.
        interpolationTime = std::max(interpolationLatency, leastLatency);
        keyframes.push_back({0, position, {}, rotation, {}});
    }
    float timeAhead = interpolationTime - playbackTime;
    for (std::size_t i = 1; i < keyframes.size(); ++i) timeAhead += keyframes[i].interpolationTime;
    // With a latency of 0.12, playback at 0.1 and one keyframe of 0.12 still queued, a new one of
    // 0.0625 makes 0.0825 buffered and a drift of 0.0375, so playback slows.
    timeDrift = interpolationLatency - timeAhead;
    // The shown pose must be read before the velocities below change; the end of the method turns
    // the difference into an offset, so the unit does not visibly skip.
    const Vec3 shownPosition = Position();
    const Quat shownRotation = Rotation();

    Keyframe& last = keyframes.back();
    const float rate = interpolationTime > 0 ? 1 / interpolationTime : 0;
    // The velocity used for extrapolation gives way to the one that reaches the new keyframe on
    // time.
    last.velocity = (position - last.position) * rate;
    last.angularVelocity =
        FormatEulerRotation180(engine::EulerAngles(GetRotationDifference(last.rotation, rotation))) * rate;
    keyframes.push_back({interpolationTime, position, velocity.value_or(last.velocity), rotation,
                         angularVelocity.value_or(last.angularVelocity)});
    DropPassedKeyframes();

    extrapolationPositionDrift = shownPosition - PositionNoErrorCorrection();
    extrapolationRotationDrift = GetRotationDifference(RotationNoErrorCorrection(), shownRotation);
}

void MotionGenerator::UpdatePlayback(float deltaTime) {
    if (keyframes.empty()) return engine::LogWarning("Trying to update playback in an empty buffer.");
    if (deltaTime > 0) {
        // A drift of 0.0375, absorbed at 3 a second, shortens a step of 0.02 by 0.0375 * 0.06 =
        // 0.00225.
        const float correction = engine::Lerp(0.0f, timeDrift, timeCorrectionSpeed * deltaTime);
        const float step = deltaTime - correction;
        playbackTime += step;
        timeDrift -= correction;
        PlaybackUpdateEvent.Raise(step);
        extrapolationPositionDrift = engine::Lerp(extrapolationPositionDrift, Vec3{}, step * errorCorrectionSpeed);
        extrapolationRotationDrift = TowardIdentity(extrapolationRotationDrift, step * errorCorrectionSpeed);
    }
    DropPassedKeyframes();
}

void MotionGenerator::DropPassedKeyframes() {
    while (keyframes.size() > 1 && playbackTime >= keyframes[1].interpolationTime) {
        if (keyframes[1].interpolationTime == 0) {
            extrapolationPositionDrift = {};
            extrapolationRotationDrift = {};
        }
        // The surplus carries over: at 0.13 with a next keyframe of 0.12, playback stands 0.01
        // past the new front.
        playbackTime -= keyframes[1].interpolationTime;
        keyframes.pop_front();
    }
}
