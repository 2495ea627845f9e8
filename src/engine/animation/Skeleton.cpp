/*
 * Blends animation clips into offsets from each joint's rest pose and writes the result to the
 * transforms. MixClip samples a clip into per-joint scratch values and fades the open layer toward
 * them; CloseLayer folds that layer into the closed ones; Write applies the sum and clears it.
 * Joints are found by name when a clip is first sampled, and addressed by index from then on
 * because the vector can grow.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>

namespace engine {

using Channel = AnimationClip::Channel;

void Skeleton::Local::MixToward(const Local& other, float weight) {
    if (weight >= 1) {
        *this = other;
        return;
    }
    rotation = Slerp(rotation, other.rotation, weight);
    offset = Mix(offset, other.offset, weight);
    scale = Mix(scale, other.scale, weight);
}

// Successive calls share out the weight: a clip mixed at 1 and then another at 0.25 leave 75% of
// the first and 25% of the second.
void Skeleton::MixClip(const ClipPtr& clip, float time, float weight) {
    // With a null clip no joint is marked as sampled, so the whole layer fades toward the layers
    // below.
    if (clip) Sample(clip, time);
    for (Joint& joint : joints) {
        if (std::exchange(joint.sampled, false)) {
            joint.layer.MixToward({Euler(joint.sample.angles), joint.sample.offset, joint.sample.scale}, weight);
        } else {
            joint.layer.MixToward(joint.below, weight);
        }
    }
}

void Skeleton::Sample(const ClipPtr& clip, float time) {
    const std::vector<std::size_t>& jointOfTrack = JointsOfTracks(clip);
    for (std::size_t i = 0; i < jointOfTrack.size(); ++i) {
        const AnimationClip::Track& track = clip->Tracks()[i];
        Joint& joint = joints[jointOfTrack[i]];
        // The first track to reach a joint clears what the previous clip left; further tracks then
        // add to it, or multiply for scale.
        if (!std::exchange(joint.sampled, true)) joint.sample = {};
        const Vec3 value = clip->Sample(track, time);
        switch (track.channel) {
            case Channel::Angles: joint.sample.angles += value; break;
            case Channel::Offset: joint.sample.offset += value; break;
            case Channel::Scale: joint.sample.scale *= value; break;
        }
    }
}

void Skeleton::CloseLayer(float weight, std::span<const std::string> mask) {
    for (Joint& joint : joints) {
        if (mask.empty() || std::ranges::find(mask, joint.name) != mask.end()) {
            joint.below.MixToward(joint.layer, weight);
        }
        // The next layer opens from the result so far, so a joint it does not key keeps its pose.
        joint.layer = joint.below;
    }
}

void Skeleton::Write() {
    for (Joint& joint : joints) {
        const Local pose = joint.below;
        // Reset before the check for a transform, so that joints without one start afresh too.
        joint.below = joint.layer = {};
        Transform* transform = joint.transform;
        if (!transform) continue;
        if (joint.turns) transform->SetLocalRotation(joint.rest.rotation * pose.rotation);
        if (joint.moves) transform->SetLocalPosition(joint.rest.offset + pose.offset);
        if (joint.scales) transform->SetLocalScale(joint.rest.scale * pose.scale);
    }
}

const std::vector<std::size_t>& Skeleton::JointsOfTracks(const ClipPtr& clip) {
    const auto [binding, isNew] = bindings.try_emplace(clip);
    if (!isNew) return binding->second;
    for (const AnimationClip::Track& track : clip->Tracks()) {
        Joint& joint = joints[binding->second.emplace_back(FindOrAddJoint(track.joint))];
        joint.turns |= track.channel == Channel::Angles;
        joint.moves |= track.channel == Channel::Offset;
        joint.scales |= track.channel == Channel::Scale;
    }
    return binding->second;
}

std::size_t Skeleton::FindOrAddJoint(const std::string& name) {
    const auto known = std::ranges::find(joints, name, &Joint::name);
    if (known != joints.end()) return static_cast<std::size_t>(known - joints.begin());

    // A figure may lack a joint that a shared clip keys, such as a cape.
    Joint& joint = joints.emplace_back();
    joint.name = name;
    if (Object* object = name.empty() ? &root : root.FindDescendant(name)) {
        Transform& transform = object->transform;
        joint.transform = transform;
        // Rest is whatever the transform holds when the joint is first bound, so that must happen
        // before Write moves it.
        joint.rest = {transform.LocalRotation(), transform.LocalPosition(), transform.LocalScale()};
    }
    return joints.size() - 1;
}

}  // namespace engine
