/*
 * Builds clips from poses, tracks and events, samples tracks at a time and collects the events
 * that a span of time passes. Key spreads a whole pose over the pose tracks, which stay at the
 * front of tracks and are counted by poseTrackCount; Rotate, Move and Scale append separate tracks
 * behind them. Keys and events are kept in order of time, which the binary search in Sample relies
 * on. The length must be set before Raise, which clamps to it.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {

using Channel = AnimationClip::Channel;
using VectorKey = AnimationClip::VectorKey;

// An event at the very end is moved this far inside, so that it belongs to its own pass.
constexpr float cueEndMargin = 1e-4f;

auto FindJoint(auto& joints, const std::string& name) { return std::ranges::find(joints, name, &JointPose::joint); }

// Adds the joint with default values if the pose lacks it. The reference holds only until the next
// joint is added.
JointPose& JointOf(Pose& pose, const std::string& name) {
    const auto found = FindJoint(pose.joints, name);
    return found != pose.joints.end() ? *found : pose.joints.emplace_back(JointPose{name});
}

Vec3 ValueOf(const JointPose& joint, Channel channel) {
    if (channel == Channel::Angles) return joint.angles;
    return channel == Channel::Offset ? joint.offset : joint.scale;
}

Vec3 RestValue(Channel channel) { return ValueOf({}, channel); }

template <class Timed>
void InsertInOrder(std::vector<Timed>& list, Timed item) {
    // Finds the place after items of equal time, so those keep the order in which they were added.
    const auto place = std::ranges::upper_bound(list, item.time, {}, &Timed::time);
    list.insert(place, std::move(item));
}

Vec3 Between(const VectorKey& from, const VectorKey& to, float elapsed, float span) {
    // The ease belongs to the key being approached. Two keys at the same time leave no span to
    // divide by, so the later value applies at once.
    return span > 0 ? Mix(from.value, to.value, Eased(to.ease, elapsed / span)) : to.value;
}

}  // namespace

Pose Pose::With(const Pose& other) const {
    Pose result = *this;
    // Replaces the joint as a whole: its angles, offset and scale all come from the other pose,
    // even those at rest.
    for (const JointPose& joint : other.joints) JointOf(result, joint.joint) = joint;
    return result;
}

Pose Pose::operator+(const Pose& other) const {
    Pose result = *this;
    for (const JointPose& joint : other.joints) {
        JointPose& sum = JointOf(result, joint.joint);
        sum.angles += joint.angles;
        sum.offset += joint.offset;
        // Scales multiply where angles and offsets add, so a joint at scale 1 leaves the other's
        // scale as it is.
        sum.scale *= joint.scale;
    }
    return result;
}

Pose Pose::operator*(float amount) const {
    Pose result = *this;
    for (JointPose& joint : result.joints) {
        joint.angles *= amount;
        joint.offset *= amount;
        // Fades towards 1 and not 0, so that an amount of 0 gives no scaling: a scale of 2 at 0.5
        // becomes 1.5.
        joint.scale = Mix(Vec3{1}, joint.scale, amount);
    }
    return result;
}

Pose Pose::Mirrored() const {
    Pose result = *this;
    for (JointPose& joint : result.joints) {
        // A reflection in x keeps turns about the x axis and reverses those about y and z.
        joint.angles *= Vec3{1, -1, -1};
        joint.offset.x = -joint.offset.x;
        // Sides are told by the last letter of the name; a joint that ends in neither letter keeps
        // its name.
        if (joint.joint.ends_with('L')) {
            joint.joint.back() = 'R';
        } else if (joint.joint.ends_with('R')) {
            joint.joint.back() = 'L';
        }
    }
    return result;
}

AnimationClip& AnimationClip::Loop() {
    looping = true;
    return *this;
}

AnimationClip& AnimationClip::Key(float time, const Pose& pose, Ease ease) {
    for (const JointPose& joint : pose.joints) {
        // Angles get a track even at rest, offset and scale only once a pose moves them away from
        // rest.
        OpenPoseTrack(joint.joint, Channel::Angles);
        if (joint.offset != RestValue(Channel::Offset)) OpenPoseTrack(joint.joint, Channel::Offset);
        if (joint.scale != RestValue(Channel::Scale)) OpenPoseTrack(joint.joint, Channel::Scale);
    }
    for (std::size_t i = 0; i < poseTrackCount; ++i) {
        Track& track = tracks[i];
        const auto joint = FindJoint(pose.joints, track.joint);
        // A joint that this pose leaves out returns to rest at this key; it does not hold its
        // earlier value.
        const Vec3 value = joint != pose.joints.end() ? ValueOf(*joint, track.channel) : RestValue(track.channel);
        InsertInOrder(track.keys, {time, value, ease});
    }
    // Recorded last, because a track opened above copies poseKeys and would otherwise hold this
    // key twice.
    InsertInOrder(poseKeys, {time, {}, ease});
    return *this;
}

void AnimationClip::OpenPoseTrack(const std::string& joint, Channel channel) {
    // Only the pose tracks are searched, so a track from Rotate, Move or Scale for the same joint
    // does not count.
    const auto end = tracks.begin() + static_cast<std::ptrdiff_t>(poseTrackCount);
    const auto isSame = [&](const Track& track) { return track.joint == joint && track.channel == channel; };
    if (std::any_of(tracks.begin(), end, isSame)) return;

    // Takes over the times and eases of all earlier poses, with rest values. A joint first named
    // in the pose at 0.5, after one at 0, thus starts from rest at 0.
    Track track{joint, channel, poseKeys};
    for (VectorKey& key : track.keys) key.value = RestValue(channel);
    tracks.insert(end, std::move(track));
    ++poseTrackCount;
}

AnimationClip& AnimationClip::Rotate(std::string joint, std::vector<VectorKey> degrees) {
    return AddTrack(std::move(joint), Channel::Angles, std::move(degrees));
}

AnimationClip& AnimationClip::Move(std::string joint, std::vector<VectorKey> offsets) {
    return AddTrack(std::move(joint), Channel::Offset, std::move(offsets));
}

AnimationClip& AnimationClip::Scale(std::string joint, std::vector<VectorKey> factors) {
    return AddTrack(std::move(joint), Channel::Scale, std::move(factors));
}

AnimationClip& AnimationClip::AddTrack(std::string joint, Channel channel, std::vector<VectorKey> keys) {
    std::ranges::stable_sort(keys, {}, &VectorKey::time);
    tracks.push_back({std::move(joint), channel, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Raise(float time, std::string event) {
    // With a length of 1, an event at 1 is stored at 0.9999 and one at -1 at 0.
    InsertInOrder(cues, {std::max(0.0f, std::min(time, length - cueEndMargin)), std::move(event)});
    return *this;
}

Vec3 AnimationClip::Sample(const Track& track, float time) const {
    const std::vector<VectorKey>& keys = track.keys;
    if (keys.empty()) return RestValue(track.channel);
    const bool wraps = looping && length > 0;
    time = wraps ? Repeat(time, length) : std::min(time, length);

    // The first key later than the time, so a time exactly on a key starts from that key.
    const auto next = std::ranges::upper_bound(keys, time, {}, &VectorKey::time);
    if (next != keys.begin() && next != keys.end()) {
        const VectorKey& previous = *std::prev(next);
        return Between(previous, *next, time - previous.time, next->time - previous.time);
    }
    const VectorKey& first = keys.front();
    const VectorKey& last = keys.back();
    if (!wraps) return next == keys.begin() ? first.value : last.value;
    // Crosses the seam from the last key to the first of the next pass. With length 1 and keys at
    // 0.2 and 0.8, the span is 0.4; time 0.9 is 0.1 into it, and time 0.1 is 0.3 into it.
    return Between(last, first, Repeat(time - last.time, length), first.time + length - last.time);
}

// Times count on through the passes of a loop and are not wrapped. The pointers lead into cues, so
// they hold only until the next Raise.
void AnimationClip::CollectCues(float from, float to, std::vector<const Cue*>& passed) const {
    if (cues.empty()) return;
    const bool wraps = looping && length > 0;
    // One pass to spare at each end: the comparison below decides, not the rounding of this division.
    const int firstPass = wraps ? std::max(0, static_cast<int>(from / length) - 1) : 0;
    const int lastPass = wraps ? static_cast<int>(to / length) + 1 : 0;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const Cue& cue : cues) {
            const float time = static_cast<float>(pass) * length + cue.time;
            // The start counts and the end does not, so spans that follow on from each other
            // report an event once. With length 1 and an event at 0.25, the span from 1.9 to 2.3
            // tries passes 0 to 3 and takes only 2.25.
            if (time >= from && time < to) passed.push_back(&cue);
        }
    }
}

}  // namespace engine
