#pragma once

#include <array>
#include <string>

#include "engine/runtime/Math.h"

namespace content {

// The joints that all figures share, parents before children. Limbs hang down their joint's -y; a wrist is the centre
// of the fist, and what it holds points along its +z.
namespace joint {

inline constexpr int trailLength = 6;

enum Index {
    root,
    hips,
    chest,
    head,
    eyelids,  // shrunk into the head while the eyes are open
    cape,
    shoulderLeft,
    elbowLeft,
    wristLeft,
    shoulderRight,
    elbowRight,
    wristRight,
    thighLeft,
    kneeLeft,
    ankleLeft,
    thighRight,
    kneeRight,
    ankleRight,
    nock,     // the middle of the bowstring
    missile,  // the arrow or ball about to fly; shrunk away when there is none
    // Where a wrist was a moment ago, further back with each. A ribbon across them is the arc of a swing, and has no
    // area while they all lie on the wrist.
    trailRight,
    trailLeft = trailRight + trailLength,
    count = trailLeft + trailLength,
};

// -1 for the root.
int Parent(int index);
std::string Name(int index);

}  // namespace joint

// One half of the body. `outward` is the sign of x on that side.
struct Side {
    float outward;
    int shoulder, elbow, wrist, thigh, knee, ankle, trail;
};

inline constexpr Side leftSide{-1,
                               joint::shoulderLeft,
                               joint::elbowLeft,
                               joint::wristLeft,
                               joint::thighLeft,
                               joint::kneeLeft,
                               joint::ankleLeft,
                               joint::trailLeft};
inline constexpr Side rightSide{1,
                                joint::shoulderRight,
                                joint::elbowRight,
                                joint::wristRight,
                                joint::thighRight,
                                joint::kneeRight,
                                joint::ankleRight,
                                joint::trailRight};

// A figure's proportions, in world units.
struct Physique {
    static constexpr float hipHeight = 0.56f;
    static constexpr float waistHeight = 0.08f;     // from the hips to the chest joint
    static constexpr float shoulderHeight = 0.35f;  // from the chest joint
    static constexpr float neckHeight = 0.45f;      // from the chest joint
    static constexpr float legBone = 0.215f;        // thigh and shin alike
    static constexpr float ankleHeight = 0.12f;
    static constexpr float bowBrace = 0.17f;  // from a bow's grip back to its resting string

    float bulk = 1;  // widens the trunk and thickens the limbs

    float ShoulderWidth() const { return 0.29f * bulk; }
    float HipWidth() const { return 0.125f * bulk; }
    float ArmBone() const { return 0.245f * bulk; }  // upper arm and forearm alike
};

struct JointPose {
    engine::Vec3 position;
    engine::Quat rotation;
    float scale = 1;
};

using SkeletonPose = std::array<JointPose, joint::count>;

}  // namespace content
