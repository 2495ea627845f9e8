#pragma once

#include <optional>

#include "content/heroes/Skeleton.h"

namespace content {

// Where a fist is, seen from its shoulder, and where the thing in it points. Angles are degrees from straight ahead;
// yaws are positive away from the body on either side, so one Hand serves both.
struct Hand {
    float yaw = 0;
    float rise = 0;
    float reach = 1;  // as a fraction of the arm's length
    float aimYaw = 0;
    float aimRise = 0;
    float roll = 0;  // at 0 a blade lies flat, at 90 it stands on edge
};

// A moment of a motion, as a departure from the figure's stance. Only ends are placed: elbows and knees follow.
struct Pose {
    engine::Vec3 shift;         // of the whole figure
    engine::Vec3 tumble;        // of the whole figure about its middle, in degrees; the rest is laid out before it
    engine::Vec3 hips;          // an offset that leaves the feet where they are
    engine::Vec3 torso;         // degrees: lean forward, twist to the right, tilt to the left
    engine::Vec3 head;          // the same, not counting the torso's
    std::optional<Hand> right;  // none keeps the stance's, carried round by the twist
    std::optional<Hand> left;
    engine::Vec3 footRight;
    engine::Vec3 footLeft;
    float grip = 0;    // at 1 the left hand is on the right's haft
    float draw = 0;    // at 1 the right hand has the bowstring pulled right back
    float loaded = 0;  // at 1 the missile shows
    float shut = 0;    // at 1 the eyes are closed
    float cape = 0;    // degrees it is blown back
};

// The same with left and right changed over.
Pose Mirrored(Pose pose);
// The pose on top of a stance that has both hands.
Pose InStance(Pose pose, const Pose& stance);
// Both must have both hands.
Pose Blend(const Pose& from, const Pose& to, float weight);
// Every joint's place in the figure's own space. The pose must have both hands.
SkeletonPose Solve(const Pose& pose, const Physique& physique);
// Every joint's place relative to its parent.
SkeletonPose Localised(const SkeletonPose& inFigure);

}  // namespace content
