#pragma once

#include <deque>
#include <optional>

#include "engine/runtime/Event.h"
#include "engine/runtime/Math.h"

// Turns the irregular poses received for a remote unit into smooth motion. It plays its keyframes back a fixed latency
// behind the newest, speeding up or slowing down to hold that distance, and fades out the jump that a new one causes.
// Reading an empty one logs a warning and gives a neutral value.
class MotionGenerator {
public:
    struct Keyframe {
        float interpolationTime = 0;  // seconds from the keyframe before; 0 is a jump
        engine::Vec3 position;
        engine::Vec3 velocity;
        engine::Quat rotation;
        engine::Vec3 angularVelocity;  // Euler angles, in degrees a second
    };

    float interpolationLatency;
    float errorCorrectionSpeed = 10;  // both a second
    float timeCorrectionSpeed = 3;
    bool disableExtrapolation = false;
    engine::Event<float> PlaybackUpdateEvent;  // with the corrected time step

    float playbackTime = 0;  // since the first keyframe
    float timeDrift = 0;     // the latency less the time buffered ahead, as far as it is not yet absorbed
    engine::Vec3 extrapolationPositionDrift;
    engine::Quat extrapolationRotationDrift;

    explicit MotionGenerator(float latency = 0.12f) : interpolationLatency(latency) {}

    std::size_t KeyframeCount() const { return keyframes.size(); }
    bool HasKeyframes() const { return !keyframes.empty(); }
    bool IsExtrapolating() const { return keyframes.size() == 1; }
    Keyframe CurrentKeyframe() const;
    Keyframe LastReceivedKeyframe() const;

    engine::Vec3 Position() const { return PositionNoErrorCorrection() + extrapolationPositionDrift; }
    engine::Quat Rotation() const { return RotationNoErrorCorrection() * extrapolationRotationDrift; }
    engine::Vec3 PositionNoErrorCorrection() const;
    engine::Quat RotationNoErrorCorrection() const;
    engine::Vec3 Velocity() const;
    engine::Vec3 AngularVelocity() const;

    // Without velocities, playback goes on beyond the keyframe as it arrived there.
    void AddKeyframe(float interpolationTime, engine::Vec3 position, engine::Quat rotation) {
        AddKeyframe(interpolationTime, position, std::nullopt, rotation, std::nullopt);
    }
    void AddKeyframe(float interpolationTime, engine::Vec3 position, std::optional<engine::Vec3> velocity,
                     engine::Quat rotation, std::optional<engine::Vec3> angularVelocity);
    void UpdatePlayback(float deltaTime);

    static engine::Quat GetRotationDifference(engine::Quat from, engine::Quat to) { return glm::inverse(from) * to; }
    static float FormatEulerAngle180(float angle) { return angle > 180 ? angle - 360 : angle; }
    static engine::Vec3 FormatEulerRotation180(engine::Vec3 angles);

private:
    bool WarnIfEmpty(const char* what, const char* returned) const;
    float TimeMoved() const { return disableExtrapolation && IsExtrapolating() ? 0 : playbackTime; }
    void DropPassedKeyframes();

    // The first is the one that playback passed last. Each but the newest has the velocities that lead to the next.
    std::deque<Keyframe> keyframes;
};
