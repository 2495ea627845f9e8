/*
 * Turns key-posed motions into animation clips. The Motion methods append keys and events; Bake
 * then samples the motion at fixed steps, where a sample blends two keys, solves the skeleton and
 * lays out the weapon trail, and AddTracks stores each joint's change from the rest pose. Calls
 * that add keys have to go forwards in time, as the lookup by time expects them sorted.
 */
#include "content/heroes/motion/Motion.h"

#include "engine/animation/AnimationClip.h"

namespace content {
namespace {

using engine::Ease;
using engine::Vec3;
using Keys = std::vector<engine::AnimationClip::VectorKey>;

constexpr float samplesPerSecond = 60;
constexpr float trailSeconds = 0.075f;    // how far back in time a trail reaches
constexpr float trailFadeSeconds = 0.1f;  // after its swing

Pose PoseAt(const Motion& motion, float time, const Pose& stance) {
    // Finds the first key strictly later than time, so the span from the key before it is never
    // zero. Of keys that share a time, the last added wins. The first key must not lie after time,
    // or there is nothing to step back to.
    const auto next = std::ranges::upper_bound(motion.keys, time, {}, &Motion::Key::time);
    if (next == motion.keys.end()) return InStance(motion.keys.back().pose, stance);
    const Motion::Key& previous = *std::prev(next);
    const float weight = engine::Eased(next->ease, engine::InverseLerp(previous.time, next->time, time));
    return Blend(InStance(previous.pose, stance), InStance(next->pose, stance), weight);
}

// The earliest moment that the trail shows at this time: the time itself when there is no trail.
float TrailTail(const Motion& motion, float time) {
    float swingStart = 0;
    for (std::size_t index = 1; index < motion.keys.size(); ++index) {
        const Motion::Key& key = motion.keys[index];
        if (!motion.keys[index - 1].swing) swingStart = motion.keys[index - 1].time;
        const bool goesOn = index + 1 < motion.keys.size() && motion.keys[index + 1].swing;
        // Only the last key of a run of swings is judged, with swingStart at the key before the
        // run. For a swing from 0.235 to 0.365, the tail is 0.235 at time 0.27, 0.29 at 0.365, and
        // the time itself after 0.465.
        if (!key.swing || goesOn || time < swingStart || time > key.time + trailFadeSeconds) continue;
        return std::min(time, std::max(swingStart, time - trailSeconds));
    }
    return time;
}

// Of the Euler angles that give this rotation, those nearest the previous key's, so that keys interpolate as numbers.
Vec3 AnglesNear(engine::Quat rotation, Vec3 previous) {
    const auto unwound = [&](Vec3 angles) {
        for (int axis = 0; axis < 3; ++axis)
            angles[axis] = previous[axis] + engine::DeltaAngle(previous[axis], angles[axis]);
        return angles;
    };
    const Vec3 first = unwound(engine::EulerAngles(rotation));
    // The same rotation has a second set of angles, with x mirrored about 90 and the others half a
    // turn on. Unwinding adds whole turns: after 350, an angle of 10 becomes 370.
    const Vec3 second = unwound({180 - first.x, first.y + 180, first.z + 180});
    return glm::distance(first, previous) <= glm::distance(second, previous) ? first : second;
}

bool Departs(const Keys& keys, Vec3 rest, float tolerance) {
    return std::ranges::any_of(keys, [&](const auto& key) { return glm::distance(key.value, rest) > tolerance; });
}

void AddTracks(engine::AnimationClip& clip, int index, const std::vector<SkeletonPose>& frames, const JointPose& rest) {
    Keys angles, offsets, scales;
    for (const SkeletonPose& frame : frames) {
        const JointPose& pose = frame[index];
        // One key is pushed per frame, so the count so far is the frame's index. Needs two frames
        // or more, since the last index is the divisor.
        const float time = clip.length * static_cast<float>(angles.size()) / static_cast<float>(frames.size() - 1);
        const Vec3 previous = angles.empty() ? Vec3{} : angles.back().value;
        angles.push_back({time, AnglesNear(glm::conjugate(rest.rotation) * pose.rotation, previous), Ease::Linear});
        offsets.push_back({time, pose.position - rest.position, Ease::Linear});
        scales.push_back({time, Vec3{pose.scale / rest.scale}, Ease::Linear});
    }
    // Joints that stay within tolerance of rest get no track.
    if (Departs(angles, {}, 0.05f)) clip.Rotate(joint::Name(index), std::move(angles));
    if (Departs(offsets, {}, 0.001f)) clip.Move(joint::Name(index), std::move(offsets));
    if (Departs(scales, Vec3{1}, 0.001f)) clip.Scale(joint::Name(index), std::move(scales));
}

SkeletonPose Sample(const Motion& motion, float time, const Pose& stance, const Physique& physique) {
    SkeletonPose joints = Solve(PoseAt(motion, time, stance), physique);
    const float tail = TrailTail(motion, time);
    for (int rung = 0; tail < time && rung < joint::trailLength; ++rung) {
        // Rungs step back evenly from time, and the last one, with a weight of 1, lands on the
        // tail itself.
        const float then = engine::Mix(time, tail, static_cast<float>(rung + 1) / joint::trailLength);
        const SkeletonPose earlier = Solve(PoseAt(motion, then, stance), physique);
        // Both poses come straight from Solve, so the copy has to precede Localised.
        for (const Side& side : {leftSide, rightSide}) joints[side.trail + rung] = earlier[side.wrist];
    }
    return Localised(joints);
}

}  // namespace

Motion& Motion::To(float time, const Pose& pose, Ease ease) {
    keys.push_back({time, pose, ease});
    return *this;
}

Motion& Motion::Swing(float time, const Pose& pose, Ease ease) {
    keys.push_back({time, pose, ease, true});
    return *this;
}

// Copies the pose first, because To appends to the vector that holds it.
Motion& Motion::Hold(float time) { return To(time, Pose{keys.back().pose}); }

Motion& Motion::Strike(float hitTime, const Pose& windUp, const Pose& followThrough) {
    constexpr float halfStroke = 0.065f;
    // The stroke is centred on the hit: for 0.3 it runs from 0.235 to 0.365. The key before must
    // be no later than the wind-up.
    To(hitTime - halfStroke, windUp, Ease::OutCubic);
    return Swing(hitTime + halfStroke, followThrough).Raise(hitTime, "Hit");
}

Motion& Motion::Recover(float time) {
    constexpr float lingering = 0.35f;  // of the time left
    // Rounds the tumble to whole turns, so 350 settles at 360 instead of spinning back to 0.
    const Pose stance{.tumble = glm::round(keys.back().pose.tumble / 360.0f) * 360.0f};
    return Hold(engine::Mix(keys.back().time, time, lingering)).To(time, stance);
}

Motion& Motion::Raise(float time, std::string event) {
    events.push_back({time, std::move(event)});
    return *this;
}

SkeletonPose RestPose(const Repertoire& repertoire, const Physique& physique) {
    // Relies on a default Motion already holding a key, as PoseAt reads the last one.
    return Sample({}, 0, repertoire.stance, physique);
}

engine::AnimationClip Bake(const std::string& name, const Repertoire& repertoire, const Physique& physique) {
    const Motion& motion = repertoire.motions.at(name);
    engine::AnimationClip clip(name, motion.keys.back().time);
    clip.looping = motion.loop;
    for (const Motion::Event& event : motion.events) clip.Raise(event.time, event.name);

    // A clip of 0.5 seconds gives 30 steps and 31 frames, with both ends sampled. The length has
    // to round to at least one step, as steps is a divisor below.
    const int steps = engine::RoundToInt(clip.length * samplesPerSecond);
    std::vector<SkeletonPose> frames;
    for (int step = 0; step <= steps; ++step) {
        frames.push_back(Sample(motion, clip.length * step / steps, repertoire.stance, physique));
    }
    const SkeletonPose rest = RestPose(repertoire, physique);
    for (int index = 0; index < joint::count; ++index) AddTracks(clip, index, frames, rest[index]);
    return clip;
}

}  // namespace content
