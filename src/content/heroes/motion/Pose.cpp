/*
 * Turns a Pose into joint places by working inward from the ends: fists and feet are given, and
 * elbows and knees are solved for. InStance first fills a departure up into a whole pose with both
 * hands, and Blend mixes two such poses. Solve then lays out trunk, arms and legs in the figure's
 * own space, upright, and tumbles the result about its middle. Localised converts those places
 * into ones relative to the parent joints. The order within Solve matters, since shoulders hang
 * from the chest and thighs from the hips.
 */
#include "content/heroes/motion/Pose.h"

namespace content {
namespace {

using engine::Euler;
using engine::Mix;
using engine::Quat;
using engine::Vec3;

constexpr Vec3 middle{0, 0.7f, 0};
constexpr Vec3 capeRoot{0, 0.42f, -0.16f};
constexpr float hipShareOfTorso = 0.35f;
constexpr float handShareOfTwist = 0.7f;
constexpr float gripSpacing = 0.24f;
constexpr float fullDraw = 0.36f;
constexpr float hiddenScale = 0.001f;  // not 0, which would leave no normals

// Angles mix as plain numbers, so an aimRise going from 140 to -12 passes through 64 and never
// takes the other way round. The values are listed in the order of Hand's fields.
Hand Blend(const Hand& from, const Hand& to, float weight) {
    return {Mix(from.yaw, to.yaw, weight),         Mix(from.rise, to.rise, weight),
            Mix(from.reach, to.reach, weight),     Mix(from.aimYaw, to.aimYaw, weight),
            Mix(from.aimRise, to.aimRise, weight), Mix(from.roll, to.roll, weight)};
}

// Yaws count outward on either side, so the left hand needs the twist negated. A twist of 50
// carries a hand 35 degrees.
Hand CarriedRound(Hand hand, float twist) {
    hand.yaw += twist * handShareOfTwist;
    hand.aimYaw += twist * handShareOfTwist;
    return hand;
}

// The offset turns with the parent but the rotation does not: it is taken in the figure's space.
JointPose Attached(const JointPose& parent, Vec3 offset, Quat rotation = {}) {
    return {parent.position + parent.rotation * offset, rotation};
}

// Hangs a bone along `direction`, turning on `hinge`.
Quat BoneRotation(Vec3 direction, Vec3 hinge) {
    // The bone runs down its own -y axis. The hinge must be of unit length and square to the
    // direction, or the matrix is no rotation.
    const Vec3 up = -engine::Normalized(direction);
    return glm::quat_cast(glm::mat3(hinge, up, glm::cross(hinge, up)));
}

// Bends the three joints from `first`, which is in place, so that the last comes as near the target as two bones of
// this length allow. The middle one sticks out toward `bend`.
void Reach(SkeletonPose& joints, int first, float bone, const JointPose& target, Vec3 bend) {
    const Vec3 start = joints[first].position;
    // Stopping just short of full length keeps the root below positive; a straight limb could
    // round to a negative number and yield NaN.
    const Vec3 span = engine::ClampLength(target.position - start, 2 * bone * 0.999f);
    const Vec3 hinge = engine::Normalized(glm::cross(span, bend));
    // Half the span and the bulge are the short sides of a right triangle whose long side is the
    // bone: a bone of 1 and a span of 1.6 give 0.6.
    const float bulge = std::sqrt(bone * bone - engine::SqrLength(span) / 4);
    const Vec3 upper = span / 2.0f + engine::Normalized(glm::cross(hinge, span)) * bulge;
    // Knees bend forward and elbows back, yet both must keep their front to the front.
    const Vec3 sideways = bend.z > 0 ? -hinge : hinge;
    joints[first].rotation = BoneRotation(upper, sideways);
    joints[first + 1] = {start + upper, BoneRotation(span - upper, sideways)};
    // A target out of reach is approached as far as the limb goes, but its rotation is kept in
    // full. The three joints must have consecutive indices.
    joints[first + 2] = {start + span, target.rotation};
}

void PlaceArm(SkeletonPose& joints, const Side& side, const JointPose& fist, const Physique& physique) {
    const Vec3 elbowBend{side.outward * 0.55f, -0.8f, -0.6f};
    Reach(joints, side.shoulder, physique.ArmBone(), fist, elbowBend);
}

void PlaceArm(SkeletonPose& joints, const Side& side, const Hand& hand, const Physique& physique) {
    const Vec3 shoulder{side.outward * physique.ShoulderWidth(), Physique::shoulderHeight, 0};
    joints[side.shoulder] = Attached(joints[joint::chest], shoulder);
    // The chest moves the shoulder but does not turn this direction, so hand angles are from the
    // figure's front. Rise is negated because a positive pitch tips downward.
    const Vec3 direction = Euler(-hand.rise, side.outward * hand.yaw, 0) * engine::worldForward;
    const JointPose fist{joints[side.shoulder].position + direction * (hand.reach * 2 * physique.ArmBone()),
                         Euler(-hand.aimRise, side.outward * hand.aimYaw, side.outward * hand.roll)};
    PlaceArm(joints, side, fist, physique);
}

void DrawHandTo(SkeletonPose& joints, const Side& side, const JointPose& hold, float weight, const Physique& physique) {
    if (weight <= 0) return;
    const JointPose& fist = joints[side.wrist];
    // Worked out in full before PlaceArm overwrites the wrist that `fist` refers to. The arm is
    // solved afresh so that the elbow follows.
    const JointPose between{engine::Lerp(fist.position, hold.position, weight),
                            engine::Slerp(fist.rotation, hold.rotation, weight)};
    PlaceArm(joints, side, between, physique);
}

void PlaceLeg(SkeletonPose& joints, const Side& side, Vec3 step, const Physique& physique) {
    constexpr float splay = 12;       // degrees
    constexpr float footSwing = 650;  // a lifted foot trails its toes behind the body and leads with its heel before it
    const float across = side.outward * physique.HipWidth();
    joints[side.thigh] = Attached(joints[joint::hips], {across, -0.04f, 0});
    // A foot 0.3 behind and 0.2 up pitches by 39 degrees; one on the ground stays level, wherever
    // it is.
    const float pitch = std::clamp(-step.z * step.y * footSwing, -40.0f, 70.0f);
    const JointPose foot{Vec3{across * 1.3f, Physique::ankleHeight, 0} + step, Euler(pitch, side.outward * splay, 0)};
    Reach(joints, side.thigh, Physique::legBone, foot, {side.outward * 0.25f, 0.2f, 1});
}

void PlaceTrunk(SkeletonPose& joints, const Pose& pose, const Physique& physique) {
    // For a twist of 50 the hips turn 17.5, the chest the full 50 and the head 15 besides its own
    // angles.
    joints[joint::hips] = {Vec3{0, Physique::hipHeight, 0} + pose.hips, Euler(pose.torso * hipShareOfTorso)};
    joints[joint::chest] = Attached(joints[joint::hips], {0, Physique::waistHeight, 0}, Euler(pose.torso));
    const JointPose& chest = joints[joint::chest];
    joints[joint::head] = Attached(chest, {0, Physique::neckHeight, 0.02f}, Euler(pose.head + pose.torso * 0.3f));
    joints[joint::eyelids] = joints[joint::head];
    joints[joint::eyelids].scale = std::max(pose.shut, hiddenScale);
    joints[joint::cape] =
        Attached(chest, capeRoot * Vec3{1, 1, physique.bulk}, chest.rotation * Euler(pose.cape, 0, 0));
}

void PlaceArms(SkeletonPose& joints, const Pose& pose, const Physique& physique) {
    PlaceArm(joints, rightSide, *pose.right, physique);
    PlaceArm(joints, leftSide, *pose.left, physique);
    // The right fist must be in place before the left is drawn to it, and the left before the
    // string is hung from it.
    const JointPose& right = joints[joint::wristRight];
    DrawHandTo(joints, leftSide, Attached(right, {0, 0, -gripSpacing}, right.rotation), pose.grip, physique);

    const JointPose& left = joints[joint::wristLeft];
    joints[joint::nock] = Attached(left, {0, 0, -Physique::bowBrace - pose.draw * fullDraw}, left.rotation);
    joints[joint::missile] = joints[joint::nock];
    joints[joint::missile].scale = std::max(pose.loaded, hiddenScale);

    // Last of the arms, because the nock depends on the left wrist. At a draw of 0 the right hand
    // stays where the pose put it.
    DrawHandTo(joints, rightSide, joints[joint::nock], pose.draw, physique);
    // The trails start out on their parents, so this has to wait until the wrists are final.
    for (int index = joint::trailRight; index < joint::count; ++index) joints[index] = joints[joint::Parent(index)];
}

}  // namespace

Pose Mirrored(Pose pose) {
    std::swap(pose.right, pose.left);
    std::swap(pose.footRight, pose.footLeft);
    // Hands need no change beyond the swap, as their angles count outward on either side. Lean
    // keeps its sign; twist and tilt change theirs.
    for (Vec3* offset : {&pose.shift, &pose.hips, &pose.footRight, &pose.footLeft}) offset->x *= -1;
    for (Vec3* angles : {&pose.tumble, &pose.torso, &pose.head}) *angles *= Vec3{1, -1, -1};
    return pose;
}

Pose InStance(Pose pose, const Pose& stance) {
    // Comes before the stance's torso is added, so hands are carried by the departure's own twist
    // alone: a yaw of 55 with a twist of 50 becomes 90.
    if (!pose.right) pose.right = CarriedRound(*stance.right, pose.torso.y);
    if (!pose.left) pose.left = CarriedRound(*stance.left, -pose.torso.y);
    pose.hips += stance.hips;
    pose.torso += stance.torso;
    pose.head += stance.head;
    pose.footRight += stance.footRight;
    pose.footLeft += stance.footLeft;
    // The clamp lets a pose cancel what the stance has: -1 on a stance of 1 gives 0, and 1 on 1
    // stays 1.
    pose.grip = engine::Clamp01(pose.grip + stance.grip);
    pose.loaded = engine::Clamp01(pose.loaded + stance.loaded);
    return pose;
}

Pose Blend(const Pose& from, const Pose& to, float weight) {
    Pose pose{.right = Blend(*from.right, *to.right, weight), .left = Blend(*from.left, *to.left, weight)};
    // A field of Pose that is in neither list would keep its default in every blend.
    for (const auto part :
         {&Pose::shift, &Pose::tumble, &Pose::hips, &Pose::torso, &Pose::head, &Pose::footRight, &Pose::footLeft}) {
        pose.*part = Mix(from.*part, to.*part, weight);
    }
    for (const auto part : {&Pose::grip, &Pose::draw, &Pose::loaded, &Pose::shut, &Pose::cape}) {
        pose.*part = Mix(from.*part, to.*part, weight);
    }
    return pose;
}

SkeletonPose Solve(const Pose& pose, const Physique& physique) {
    SkeletonPose joints;
    PlaceTrunk(joints, pose, physique);
    PlaceArms(joints, pose, physique);
    PlaceLeg(joints, rightSide, pose.footRight, physique);
    PlaceLeg(joints, leftSide, pose.footLeft, physique);

    const Quat tumble = Euler(pose.tumble);
    for (JointPose& each : joints) {
        each.position = pose.shift + middle + tumble * (each.position - middle);
        each.rotation = tumble * each.rotation;
    }
    // Pivoting on the middle, the root blends from one tumble to another without swinging the figure aside.
    joints[joint::root].position = pose.shift + middle;
    return joints;
}

SkeletonPose Localised(const SkeletonPose& inFigure) {
    SkeletonPose local = inFigure;
    // Parents are read from the untouched input, since those in `local` may already have been
    // converted. The root has no parent and stays as it is.
    for (int index = joint::hips; index < joint::count; ++index) {
        const JointPose& parent = inFigure[joint::Parent(index)];
        const Quat undo = glm::conjugate(parent.rotation);
        local[index].position = undo * (inFigure[index].position - parent.position);
        local[index].rotation = glm::normalize(undo * inFigure[index].rotation);
    }
    return local;
}

}  // namespace content
