#pragma once

#include "content/heroes/motion/Motion.h"

// Poses and motions that several figures share.
namespace content::moves {

// The two ends of a blow with the right hand.
struct Blow {
    Pose windUp;
    Pose followThrough;
};

Blow Slash();
Blow Backhand();
Blow Chop();
Blow Thrust();
Blow Uppercut();
Blow ShieldBash();
Blow TwoHanded(Blow blow);
Blow LeftHanded(const Blow& blow);

inline constexpr float attackHitTime = 0.28f;
inline constexpr float attackLength = 0.8f;

Motion Attack(const Blow& blow, float hitTime = attackHitTime, float length = attackLength);
// Deep in the knees, about to spring.
Pose Crouched(Pose pose = {});
// Off the ground with the legs tucked up.
Pose Airborne(Pose pose, float height);
Pose Turned(Pose pose, float degrees);
// A run that carries the upper body of `carriage`, heading `direction` from the way it faces.
Motion Run(const Pose& carriage, engine::Vec3 direction, float cycleSeconds, float armSwing);
// Gathers for 0.2 s, then flies forward in `flight` until another clip takes over.
Motion Dash(Pose flight);

// What every figure needs but its attacks and skills. `carriage` has the hands as they are held on the run, and
// `triumph` is the pose of victory.
Repertoire Basics(const Pose& stance, const Pose& carriage, const Pose& triumph);
void AddAttacks(Repertoire& repertoire, const Blow& first, const Blow& second, const Blow& third);

}  // namespace content::moves
