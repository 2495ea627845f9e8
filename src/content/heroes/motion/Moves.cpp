/*
 * Builds the poses, blows and clips that figures share. A pose here is a departure from a stance,
 * as InStance reads it: an empty one is the stance itself, while a hand that is given replaces the
 * stance's outright. Loops come from Cycle, which samples a function of an angle, and one-shot
 * moves chain keys in rising order of time. A Blow can be mirrored or gripped with both hands
 * before Attack makes a motion of it. Basics files the common clips under their names, and
 * AddAttacks sets three more beside them.
 */
#include "content/heroes/motion/Moves.h"

namespace content::moves {
namespace {

using engine::Ease;
using engine::Vec3;

constexpr Hand limp{80, -65, 0.95f, 50, -5, 0};
constexpr Hand flung{95, 25, 1, 60, 45, 0};

// A loop whose pose is a function of the angle round its cycle, in radians.
template <class PoseAt>
Motion Cycle(float seconds, PoseAt poseAt) {
    // The floor of 24 keeps short loops smooth: a cycle of 0.46 s would otherwise get 9 keys. One
    // of 5.4 s gets 108, a key every 0.05 s.
    const int steps = std::max(24, engine::RoundToInt(seconds * 20));
    // The last key stands at a full turn, so poseAt must repeat after 2 pi or the loop jumps where
    // it wraps. The keys are joined linearly because easing would slow the figure down at every
    // one of them.
    Motion motion = Motion::From(poseAt(0.0f));
    motion.loop = true;
    for (int step = 1; step <= steps; ++step)
        motion.To(seconds * step / steps, poseAt(2 * engine::pi * step / steps), Ease::Linear);
    return motion;
}

// A fist's aim does not follow from the direction of its arm, so both angles rise together to keep
// the weapon at the same slant to the arm.
Hand Raised(Hand hand, float degrees) {
    hand.rise += degrees;
    hand.aimRise += degrees;
    return hand;
}

// The stance must have both hands. Head and arms trail the chest by 0.8 radians, which is about
// 0.19 s in a breath of 1.5 s.
Pose Breathing(const Pose& stance, float angle) {
    const float lagging = std::sin(angle - 0.8f);
    return {.hips = {0, 0.016f * std::sin(angle), 0},
            .torso = {-2 * std::sin(angle), 0, 0},
            .head = {-2 * lagging, 0, 0},
            .right = Raised(*stance.right, 3 * lagging),
            .left = Raised(*stance.left, 3 * lagging),
            .cape = 6 + 4 * lagging};
}

// Three breaths, with a shift of weight, and a look and a blink to either side.
Motion LookingAround(const Pose& stance) {
    return Cycle(5.4f, [&](float angle) {
        Pose pose = Breathing(stance, 3 * angle);
        // True near angles 0.6 and 0.6 + pi. With 108 steps the first blink covers the keys at
        // 0.45, 0.5 and 0.55 s.
        pose.shut = std::abs(std::sin(angle - 0.6f)) < 0.09f ? 1 : 0;
        pose.hips.x = 0.025f * std::sin(angle);
        pose.torso += Vec3{-3, 7 * std::sin(angle), 2 * std::sin(angle)};
        // The cube keeps the head near the front for longer and then turns it quickly: at half the
        // sine it has gone 2.5 of its 20 degrees. The whole exponent keeps the sign.
        pose.head += Vec3{-3, 20 * std::pow(std::sin(angle), 3.0f), 0};
        return pose;
    });
}

Motion Stunned() {
    return Cycle(1.0f, [](float angle) {
        // Lean and tilt run a quarter turn apart, so the body circles, and the hips move against
        // it to keep the balance.
        const Vec3 sway{std::cos(angle), 0, std::sin(angle)};
        return Pose{.hips = Vec3{0, -0.07f, 0} + Vec3{sway.z, 0, -sway.x} * 0.04f,
                    .torso = Vec3{10, 0, 0} + sway * 12.0f,
                    .head = Vec3{6, 0, 0} + sway * 16.0f,
                    .right = limp,
                    .left = limp,
                    .grip = -1,
                    .shut = 1};
    });
}

// Tugs at feet that will not come loose.
Motion Bound() {
    return Cycle(0.7f, [](float angle) {
        const float tug = std::sin(angle);
        return Pose{.hips = {0.05f * tug, -0.04f, 0},
                    .torso = {10, 28 * tug, 8 * tug},
                    .head = {22, 0, 0},
                    .footRight = {0, 0.07f * std::max(-tug, 0.0f), 0},
                    .footLeft = {0, 0.07f * std::max(tug, 0.0f), 0}};
    });
}

Pose Sprawled(float height, float tilt) {
    const Hand spread{92, 5, 1, 88, 40, 90};
    return {.shift = {0, height, -0.25f},
            .tumble = {-tilt, 0, 0},
            .head = {8, 18, 0},
            .right = spread,
            .left = Hand{88, -5, 1, 35, 10, 0},
            .footRight = {0.08f, 0.06f, 0.1f},
            .footLeft = {-0.1f, 0.12f, 0.2f},
            .grip = -1,
            .loaded = -1,
            .shut = 1};
}

// Thrown off its feet, to lie on its back with a bounce.
Motion Falling(float landingTime) {
    // The figure tumbles about a point 0.7 up, so this leaves that point 0.25 above the ground.
    constexpr float lying = -0.45f;
    Pose thrown = Sprawled(0.25f, 50);
    thrown.right = thrown.left = flung;
    // The last key comes 0.18 s after the landing, so whatever a caller appends must be later: 0.5
    // s for a landing at 0.32.
    return Motion{}
        .To(landingTime * 0.45f, thrown, Ease::OutQuad)
        .To(landingTime, Sprawled(lying, 86), Ease::InQuad)
        .To(landingTime + 0.09f, Sprawled(lying + 0.1f, 94), Ease::OutQuad)
        .To(landingTime + 0.18f, Sprawled(lying, 84), Ease::InQuad);
}

Motion Cheering(const Pose& triumph) {
    Motion motion = Motion::From(triumph)
                        .To(0.2f, Crouched(triumph))
                        .To(0.45f, Airborne(triumph, 0.4f), Ease::OutQuad)
                        .To(0.66f, triumph, Ease::InQuad)
                        .To(0.76f, Crouched(triumph), Ease::OutQuad)
                        .To(1.0f, triumph, Ease::OutBack)
                        .Hold(1.5f);
    motion.loop = true;
    return motion;
}

}  // namespace

Blow Slash() {
    return {{.hips = {0, -0.04f, -0.06f}, .torso = {-6, 50, 0}, .right = Hand{125, 15, 0.9f, 150, 22, 0}},
            {.hips = {0, -0.09f, 0.14f},
             .torso = {14, -48, 0},
             .right = Hand{-45, -10, 1, -80, -4, 0},
             .footRight = {0, 0, 0.34f},
             .cape = 30}};
}

Blow Backhand() {
    return {{.hips = {0, -0.07f, -0.04f}, .torso = {6, -55, 0}, .right = Hand{-55, 5, 0.9f, -115, 14, 0}},
            {.hips = {0, -0.07f, 0.14f},
             .torso = {8, 42, 0},
             .right = Hand{85, -2, 1, 105, 4, 0},
             .footLeft = {0, 0, 0.24f},
             .cape = 30}};
}

// An aimRise of 140 is past the vertical, so the weapon starts behind the head and comes over the
// top to -12. The roll is the same at both ends, which keeps the blade from twisting on the way.
Blow Chop() {
    return {{.hips = {0, 0.01f, -0.07f},
             .torso = {-16, 32, 8},
             .right = Hand{55, 55, 0.95f, -20, 140, 70},
             .footRight = {0, 0.08f, 0}},
            {.hips = {0, -0.14f, 0.16f},
             .torso = {28, -22, 0},
             .right = Hand{-18, -24, 1, -12, -12, 70},
             .footRight = {0, 0, 0.38f},
             .cape = 35}};
}

// The aim barely changes while the fist travels from behind the body to full reach, so the point
// stays on the target.
Blow Thrust() {
    return {{.hips = {0, -0.06f, -0.12f}, .torso = {-6, 52, 0}, .right = Hand{135, -20, 0.75f, -4, 4, 0}},
            {.shift = {0, 0, 0.16f},
             .hips = {0, -0.12f, 0.16f},
             .torso = {18, -52, 0},
             .right = Hand{-2, 2, 1, -4, 0, 0},
             .footRight = {0, 0, 0.42f},
             .cape = 40}};
}

Blow Uppercut() {
    return {{.hips = {0, -0.14f, -0.05f}, .torso = {18, 55, -10}, .right = Hand{115, -35, 1, 140, -12, 30}},
            {.hips = {0, 0, 0.14f},
             .torso = {-14, -45, -8},
             .right = Hand{-35, 25, 1, -70, 48, 30},
             .footRight = {0, 0, 0.3f},
             .cape = 30}};
}

Blow ShieldBash() {
    Blow blow = LeftHanded(Thrust());
    blow.windUp.left = Hand{70, -25, 0.7f, 55, 0, 0};
    return blow;
}

// A full grip pulls the left hand to the right one's haft, so this suits blows struck with the
// right hand.
Blow TwoHanded(Blow blow) {
    blow.windUp.grip = blow.followThrough.grip = 1;
    return blow;
}

Blow LeftHanded(const Blow& blow) { return {Mirrored(blow.windUp), Mirrored(blow.followThrough)}; }

Motion Attack(const Blow& blow, float hitTime, float length) {
    return Motion{}.Strike(hitTime, blow.windUp, blow.followThrough).Recover(length);
}

Pose Crouched(Pose pose) {
    pose.hips.y -= 0.15f;
    pose.torso.x += 18;
    return pose;
}

// Height is added, but feet and cape are overwritten: a step in the pose passed in is lost.
Pose Airborne(Pose pose, float height) {
    pose.shift.y += height;
    pose.footRight = {0.03f, 0.16f, -0.2f};
    pose.footLeft = {-0.03f, 0.18f, 0.08f};
    pose.cape = 45;
    return pose;
}

// Degrees are not wrapped. Blend mixes them as plain numbers, so going from -40 to -420 is a turn
// of 380 and not of 20.
Pose Turned(Pose pose, float degrees) {
    pose.tumble.y += degrees;
    return pose;
}

Motion Run(const Pose& carriage, Vec3 direction, float cycleSeconds, float armSwing) {
    const Vec3 stride = direction * Vec3{0.17f, 0, 0.33f};
    // A foot is down from its foremost point until angle 2.64, about 45% of the cycle. With the
    // other half a cycle behind, there are two short spells when neither is down.
    const auto foot = [&](float angle) {
        return stride * std::cos(angle) + Vec3{0, 0.24f * std::max(0.15f - std::sin(angle + 0.35f), 0.0f), 0};
    };
    // Less yaw brings a hand to the front. Each hand gets the opposite sign to the foot on its
    // side, so arms counter legs.
    const auto swung = [&](Hand hand, float forward) {
        hand.yaw -= forward * armSwing;
        hand.aimRise += forward * armSwing * 0.3f;
        return hand;
    };
    Motion motion = Cycle(cycleSeconds, [&](float angle) {
        const float rightLeads = std::cos(angle);
        Pose pose = carriage;
        // Twice the angle gives one bounce per step, between 0 and 0.09. Hands, feet and cape are
        // replaced as well, while hips, torso and head build on the carriage, which must have both
        // hands.
        pose.shift.y = 0.045f + 0.045f * std::cos(2 * angle + 0.5f);
        pose.hips += direction * 0.04f;
        pose.torso += Vec3{14 * direction.z, 13 * rightLeads, -10 * direction.x};
        pose.head.x += 3 * std::sin(2 * angle) - 4;
        pose.right = swung(*carriage.right, -rightLeads);
        pose.left = swung(*carriage.left, rightLeads);
        pose.footRight = foot(angle);
        pose.footLeft = foot(angle + engine::pi);
        pose.cape = 30 + 20 * direction.z + 9 * std::sin(2 * angle);
        return pose;
    });
    return motion.Raise(cycleSeconds * 0.1f, "FootR").Raise(cycleSeconds * 0.6f, "FootL");
}

Motion Dash(Pose flight) {
    // Taken before the changes below, so the gathering has the hands of the flight but not its
    // lean or its trailing legs.
    const Pose gathered = Crouched(flight);
    flight.torso.x += 30;
    flight.head.x -= 15;
    flight.footRight = {0, 0.22f, -0.4f};
    flight.footLeft = {0, 0.12f, 0.25f};
    flight.cape = 60;
    return Motion{}.To(0.17f, gathered, Ease::OutQuad).To(0.27f, flight, Ease::OutQuad).Hold(1.2f);
}

Repertoire Basics(const Pose& stance, const Pose& carriage, const Pose& triumph) {
    constexpr float runCycle = 0.46f;
    // With both hands on one haft the arms cannot swing against each other, so a gripping stance
    // gets the small swing.
    const float armSwing = stance.grip > 0 ? 10 : 38;
    const Pose flinch{.hips = {0, -0.05f, -0.1f}, .torso = {-20, 14, 0}, .head = {-14, 0, 6}};
    return {stance,
            {{"Idle", Cycle(1.5f, [&](float angle) { return Breathing(stance, angle); })},
             {"MenuIdle", LookingAround(stance)},
             {"WaitingIdle", LookingAround(stance)},
             {"Run", Run(carriage, engine::worldForward, runCycle, armSwing)},
             {"RunBack", Run(carriage, -engine::worldForward, runCycle, armSwing)},
             {"RunLeft", Run(carriage, -engine::worldRight, runCycle, armSwing)},
             {"RunRight", Run(carriage, engine::worldRight, runCycle, armSwing)},
             {"GetHit", Motion{}.To(0.07f, flinch, Ease::OutQuad).To(0.32f, {})},
             {"Stun", Stunned()},
             {"Bind", Bound()},
             {"KnockDown", Falling(0.32f).Hold(0.6f).To(0.82f, Crouched()).To(1.0f, {})},
             {"Dead", Falling(0.5f).Hold(1.2f)},
             {"Victory", Cheering(triumph)}}};
}

// Inserting into a map leaves an entry that is already there as it was, so these names must still
// be free.
void AddAttacks(Repertoire& repertoire, const Blow& first, const Blow& second, const Blow& third) {
    repertoire.motions.insert({{"Attack1", Attack(first)}, {"Attack2", Attack(second)}, {"Attack3", Attack(third)}});
}

}  // namespace content::moves
