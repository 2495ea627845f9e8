#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Ease.h"
#include "engine/runtime/Math.h"

namespace engine {

// How far one joint is from its rest: the local values that its object had when it was first animated. A joint is the
// first descendant of that name; the empty name is the animated object itself.
struct JointPose {
    std::string joint;
    Vec3 angles{};  // Euler degrees, interpolated as numbers: a key at 720 spins twice
    Vec3 offset{};
    Vec3 scale{1};
};

// A whole figure at one moment. The joints that it does not name are at rest.
//     const Pose guard{{"Chest", {0, 20, 0}}, {"ArmR", {-40, 0, 10}}, {"Hips", {}, {0, -0.05f, 0}}};
class Pose {
public:
    std::vector<JointPose> joints;

    Pose() = default;
    Pose(std::initializer_list<JointPose> joints) : joints(joints) {}

    // With the other's joints in place of its own.
    Pose With(const Pose& other) const;
    // With the other's angles and offsets added to its own.
    Pose operator+(const Pose& other) const;
    // So many times as far from rest.
    Pose operator*(float amount) const;
    // Reflected in x; joints whose names end in L and R change places.
    Pose Mirrored() const;
};

// Motion of named joints over time, in seconds, with named events.
//     AnimationClip("Slash", 0.6f).Key(0, guard).Key(0.2f, windUp).Key(0.3f, strike, Ease::InQuad).Key(0.6f, guard)
//         .Raise(0.3f, "Hit").Share()
// Tracks hold their first value before their first key and their last after their last, but in a looping clip they run
// on from the last key round to the first.
class AnimationClip {
public:
    enum class Channel { Angles, Offset, Scale };
    struct VectorKey {
        float time = 0;
        Vec3 value{};
        Ease ease = Ease::InOutSine;  // of the stretch that ends here
    };
    struct Track {
        std::string joint;
        Channel channel = Channel::Angles;
        std::vector<VectorKey> keys;
    };
    struct Cue {
        float time = 0;
        std::string name;
    };

    std::string name;
    float length;
    bool looping = false;

    AnimationClip(std::string name, float length) : name(std::move(name)), length(length) {}

    AnimationClip& Loop();
    // Keys a whole pose. The ease is that of the stretch that ends here.
    AnimationClip& Key(float time, const Pose& pose, Ease ease = Ease::InOutSine);
    // One joint on keys of its own, on top of the poses and of each other: a bob, a spin, a squash.
    AnimationClip& Rotate(std::string joint, std::vector<VectorKey> degrees);
    AnimationClip& Move(std::string joint, std::vector<VectorKey> offsets);
    AnimationClip& Scale(std::string joint, std::vector<VectorKey> factors);
    // Raises a named event, once in every pass.
    AnimationClip& Raise(float time, std::string event);
    std::shared_ptr<const AnimationClip> Share() const { return std::make_shared<const AnimationClip>(*this); }

    const std::vector<Track>& Tracks() const { return tracks; }
    // In order of time.
    const std::vector<Cue>& Cues() const { return cues; }
    // `time` counts from the start of the first pass.
    Vec3 Sample(const Track& track, float time) const;
    // Appends the events from `from` up to, not including, `to`, in order and for every pass between them.
    void CollectCues(float from, float to, std::vector<const Cue*>& passed) const;

private:
    AnimationClip& AddTrack(std::string joint, Channel channel, std::vector<VectorKey> keys);
    void OpenPoseTrack(const std::string& joint, Channel channel);

    std::vector<Track> tracks;  // those made by whole poses come first
    std::size_t poseTrackCount = 0;
    std::vector<VectorKey> poseKeys;  // when each whole pose was keyed
    std::vector<Cue> cues;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
