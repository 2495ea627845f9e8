/*
 * Assembles the named motions of each kind of figure. Every repertoire starts from Basics, given a
 * stance, a way of carrying the hands on the run and a pose of victory, and then has its attacks
 * and skills inserted. Stance and carriage must have both hands, since Basics reads them; other
 * poses may leave a hand out to keep the stance's. Some skills come as two clips, a run or leap
 * and a second part that begins in a matching pose. Event names and times are set here along with
 * the keys.
 */
#include "content/heroes/motion/Repertoires.h"

#include <span>

#include "content/heroes/motion/Moves.h"

namespace content {
namespace {

using namespace moves;
using engine::Ease;

constexpr Hand looseFist{70, -52, 0.85f, 10, 20, 0};
constexpr Hand pumpingFist{80, -45, 0.72f, 0, 40, 0};
constexpr Hand shieldReady{32, -32, 0.85f, 28, 0, 0};
constexpr Hand heldHigh{75, 42, 1, 70, 72, 90};
constexpr Hand heldOut{85, -4, 1, 85, 2, 0};

// Hips a little low and feet apart, the left one ahead, so that the knees are never quite straight
// at rest.
Pose Standing(Hand right, Hand left) {
    return {.hips = {0, -0.04f, 0},
            .right = right,
            .left = left,
            .footRight = {0.05f, 0, -0.06f},
            .footLeft = {-0.05f, 0, 0.06f}};
}

// The negative grip undoes that of a two-handed stance, or the left hand would stay on the haft
// and ignore its own pose. A hand left out stays as in the stance.
Pose Triumphant(std::optional<Hand> right, std::optional<Hand> left) {
    return {.torso = {-8, 0, 0}, .head = {-14, 0, 0}, .right = right, .left = left, .grip = -1};
}

// Winds up, whirls once to the left with the weapon held out, and hits as it passes the front.
Motion Whirl(float hitTime, float length, float grip) {
    const Pose out{
        .hips = {0, -0.06f, 0}, .torso = {4, -10, 0}, .right = Hand{35, -8, 1, 50, 0, 0}, .grip = grip, .cape = 60};
    // Wound 35 degrees to the right, against the turn to come.
    Pose windUp = Turned(Crouched(Slash().windUp), 35);
    windUp.grip = grip;
    // hitTime has to be more than 0.14 or the first key would fall before the start. The stroke
    // turns 380 degrees in 0.28 s and ends 60 past a whole turn, which is what Recover has left to
    // undo.
    return Motion{}
        .To(hitTime - 0.14f, windUp, Ease::OutQuad)
        .Swing(hitTime - 0.04f, Turned(out, -40), Ease::InSine)
        .Swing(hitTime + 0.24f, Turned(out, -420))
        .Raise(hitTime, "Hit")
        .Recover(length);
}

// The twist brings the left shoulder forward. The head takes 0.3 of it, 18.6 degrees, and its own
// -14 leaves 4.6, so the face stays toward the target. The right hand's place here counts only as
// far as the string is not drawn, since the draw pulls it to the nock.
Pose Aiming(float draw, float bowRoll, float crouch) {
    return {.hips = {0, -crouch, -0.05f * draw},
            .torso = {-4 * draw, 62, 0},
            .head = {0, -14, 0},
            .right = Hand{150, 0, 0.6f, 0, 0, 0},
            .left = Hand{-14, 2, 1, 0, 0, bowRoll},
            .footRight = {0, 0, -0.14f},
            .footLeft = {0, 0, 0.16f},
            .draw = draw,
            .loaded = draw > 0 ? 1.0f : 0.0f};
}

Motion Shot(float shootTime, float length, float bowRoll, float crouch) {
    Pose recoil = Aiming(0, bowRoll, crouch);
    recoil.torso.x = -10;
    recoil.left->aimRise = 10;
    recoil.cape = 25;
    // The shot leaves on the key of the full draw, and string and missile go to nothing in the
    // 0.05 s after it. With shootTime at 0.28 the keys fall at 0.112, 0.28, 0.33 and 0.4.
    return Motion{}
        .To(shootTime * 0.4f, Aiming(0.35f, bowRoll, crouch), Ease::OutQuad)
        .To(shootTime, Aiming(1, bowRoll, crouch), Ease::OutCubic)
        .Raise(shootTime, "Shoot")
        .To(shootTime + 0.05f, Aiming(0, bowRoll, crouch), Ease::Linear)
        .To(shootTime + 0.12f, recoil, Ease::OutQuad)
        .Recover(length);
}

Motion BackFlip() {
    Pose tucked = Airborne(Crouched(), 0.55f);
    tucked.tumble.x = -180;
    Pose landed = Crouched();
    landed.tumble.x = -360;
    // Each half turn takes 0.19 s and is linear, so the spin does not falter overhead. Ending on
    // -360 rather than 0 is what makes it go all the way round.
    return Motion{}
        .To(0.07f, Crouched(), Ease::OutQuad)
        .To(0.26f, tucked, Ease::Linear)
        .To(0.45f, landed, Ease::Linear)
        .Recover(0.62f);
}

Motion ShieldSlam() {
    const Pose lifted{.torso = {-14, -12, -8}, .right = heldOut, .left = Hand{35, 45, 1, 10, 15, 0}};
    const Pose planted{
        .hips = {0, -0.2f, 0.1f}, .torso = {26, 25, 0}, .left = Hand{-15, -25, 1, 0, 4, 0}, .footLeft = {0, 0, 0.22f}};
    // The event is raised by hand on the landing key, so the hit comes with the shield's arrival
    // and not in the middle of a stroke, where Strike would put it.
    return Motion{}
        .To(0.12f, Crouched(), Ease::OutQuad)
        .To(0.34f, Airborne(lifted, 0.6f), Ease::OutQuad)
        .To(0.45f, planted, Ease::InQuad)
        .Raise(0.45f, "Hit")
        .Recover(0.88f);
}

// Two cuts, two stabs and a spin, on the beats of the skill's steps and particles.
Motion BladeDance(const Pose& spinning) {
    Motion motion;
    const std::pair<float, Blow> beats[] = {
        {0.24f, Slash()}, {0.84f, LeftHanded(Slash())}, {1.44f, Thrust()}, {2.04f, LeftHanded(Thrust())}};
    // Beats are 0.6 s apart. After the first, at 0.24, the pose holds until 0.42 and the hop peaks
    // at 0.58, leaving 0.26 s to the next hit. The last beat skips the hop, as the spin begins
    // 0.16 s after it.
    for (const auto& [time, blow] : beats) {
        motion.Strike(time, blow.windUp, blow.followThrough);
        if (time < 2) motion.Hold(time + 0.18f).To(time + 0.34f, Airborne({}, 0.16f), Ease::OutSine);
    }
    return motion.To(2.2f, spinning)
        .Swing(2.52f, Turned(Airborne(spinning, 0.1f), -360))
        .Raise(2.32f, "Hit")
        .Recover(2.75f);
}

Motion HookAndChop() {
    const Hand axeAside{70, -35, 0.9f, 70, 40, 70};
    // This and the next two poses let go of the haft, as the stance they are added to has a grip
    // of 1 and the left hand is needed for the throw. The two-handed chop brings it back.
    const Pose cocked{.torso = {-8, -50, 0}, .right = axeAside, .left = Hand{130, 25, 0.9f, 0, 0, 0}, .grip = -1};
    const Pose thrown{.hips = {0, -0.1f, 0.14f},
                      .torso = {16, 45, 0},
                      .right = axeAside,
                      .left = Hand{-12, 5, 1, 0, 0, 0},
                      .footLeft = {0, 0, 0.25f},
                      .grip = -1};
    const Pose hauled{.hips = {0, -0.1f, -0.14f},
                      .torso = {-18, -40, 0},
                      .right = axeAside,
                      .left = Hand{70, -20, 0.5f, 0, 0, 0},
                      .footLeft = {0, 0, 0.2f},
                      .grip = -1};
    const Blow chop = TwoHanded(Chop());
    return Motion{}
        .To(0.12f, cocked, Ease::OutQuad)
        .To(0.22f, thrown, Ease::OutQuad)
        .Raise(0.36f, "ActivateCharacterEffect")
        .Hold(0.4f)
        .To(0.62f, hauled, Ease::OutQuad)
        .Raise(0.94f, "ActivateCharacterEffect2")
        .Strike(0.95f, chop.windUp, chop.followThrough)
        .Recover(1.4f);
}

// The second half of a dash: the blow that it was carrying.
Motion Arrival(const Blow& blow, float hitTime, float length) {
    // Starts already wound up instead of in the stance, so the figure does not straighten and draw
    // back again between the two clips.
    return Motion::From(Crouched(blow.windUp)).Strike(hitTime, blow.windUp, blow.followThrough).Recover(length);
}

}  // namespace

Repertoire SamniteRepertoire() {
    Repertoire samnite = Basics(Standing({55, -38, 0.85f, 25, 58, 0}, shieldReady),
                                {.right = Hand{85, -42, 0.8f, 25, 25, 0}, .left = Hand{50, -25, 0.75f, 50, 0, 0}},
                                Triumphant(heldHigh, {}));
    AddAttacks(samnite, Slash(), Backhand(), Chop());
    // Used for a run with a swing of just 3 degrees, which keeps the shield almost still in front,
    // and with a cycle of 0.32 s against the usual 0.46.
    const Pose behindShield{.hips = {0, -0.06f, 0},
                            .torso = {8, 30, 0},
                            .right = Hand{130, -25, 0.8f, 15, 15, 0},
                            .left = Hand{-22, -8, 0.95f, 0, 0, 0}};
    samnite.motions.insert({{"Skill2", Run(behindShield, engine::worldForward, 0.32f, 3)},
                            {"Skill2b", Arrival(Slash(), 0.16f, 0.55f)},
                            {"Skill5", ShieldSlam()},
                            {"Skill7", Attack(Uppercut(), 0.36f, 0.82f)}});
    return samnite;
}

Repertoire SagittariusRepertoire() {
    Repertoire archer = Basics(Standing(looseFist, {52, -25, 0.92f, 62, 4, -8}),
                               {.right = pumpingFist, .left = Hand{75, -35, 0.85f, 20, -35, -15}},
                               Triumphant({}, Hand{75, 38, 1, 85, 20, 0}));
    // AddAttacks deals in blows that raise "Hit", so the shots are inserted directly. The three
    // attacks share their timing and differ in the roll of the bow and the depth of the crouch.
    archer.motions.insert({{"Attack1", Shot(attackHitTime, attackLength, 12, 0.02f)},
                           {"Attack2", Shot(attackHitTime, attackLength, 35, 0.05f)},
                           {"Attack3", Shot(attackHitTime, attackLength, 55, 0.09f)},
                           {"Skill1", Shot(0.34f, 0.7f, 40, 0.1f)},
                           {"Skill2", Shot(0.45f, 0.8f, 22, 0.16f)},
                           {"Skill3", Shot(0.38f, 0.72f, 0, 0)},
                           {"Skill6", Shot(0.32f, 0.7f, 88, 0.12f)},
                           {"Skill7", BackFlip()}});
    return archer;
}

Repertoire ClavamusRepertoire() {
    Repertoire brute =
        Basics(Standing({42, -38, 0.8f, 30, 68, 0}, looseFist),
               {.right = Hand{85, -45, 0.8f, 125, 30, 0}, .left = pumpingFist}, Triumphant(heldHigh, heldHigh));
    AddAttacks(brute, Slash(), Backhand(), TwoHanded(Chop()));
    const Blow smash = TwoHanded(Chop());
    // The end of Skill2 and the start of Skill2b are this same pose, so the leap runs into the
    // smash without a jump. Change it for both or for neither.
    const Pose flying = Airborne(smash.windUp, 0.15f);
    const Blow uppercut = TwoHanded(Uppercut());
    // Skill2 gathers with one hand and closes the grip on the way up. In Skill3 the wind-up is 0.4
    // off the ground and the follow-through is on it, so the figure comes down with the blow.
    brute.motions.insert(
        {{"Skill2",
          Motion{}.To(0.18f, Crouched(Slash().windUp), Ease::OutQuad).To(0.42f, flying, Ease::OutQuad).Hold(1.2f)},
         {"Skill2b", Motion::From(flying).Strike(0.2f, flying, smash.followThrough).Recover(0.72f)},
         {"Skill3", Motion{}
                        .To(0.14f, Crouched())
                        .Strike(0.48f, Airborne(smash.windUp, 0.4f), smash.followThrough)
                        .Recover(1.0f)},
         {"Skill5", Attack(uppercut, 0.44f, 0.92f)}});
    return brute;
}

Repertoire ChaserRepertoire() {
    const Hand bladeReady{52, -40, 0.82f, 32, 52, 0};
    const Hand bladeBack{125, -35, 0.95f, 150, 5, 0};
    Pose stance = Standing(bladeReady, bladeReady);
    stance.hips.y = -0.07f;
    Repertoire chaser =
        Basics(stance, {.torso = {10, 0, 0}, .right = bladeBack, .left = bladeBack}, Triumphant(heldHigh, heldHigh));
    Blow scissors = Slash();
    // One Hand serves either side, so copying the right gives a mirrored left, and both blades
    // cross from outside to inside. The twist is dropped because it would favour one arm.
    for (Pose* pose : {&scissors.windUp, &scissors.followThrough}) {
        pose->left = pose->right;
        pose->torso.y = 0;
    }
    AddAttacks(chaser, Slash(), LeftHanded(Slash()), scissors);
    const Pose spinning{.hips = {0, -0.05f, 0}, .right = heldOut, .left = heldOut, .cape = 75};
    // Skill7 goes from 30 to -1080, 1110 degrees in 0.68 s. Its hits are 0.24 s apart, about 390
    // degrees, so roughly one to a turn. Three whole turns end facing front, with nothing left to
    // unwind.
    chaser.motions.insert({{"Skill2", Dash({.right = bladeBack, .left = bladeBack})},
                           {"Skill2b", Arrival(scissors, 0.2f, 0.56f)},
                           {"Skill3", BladeDance(spinning)},
                           {"Skill7", Motion{}
                                          .To(0.08f, Turned(spinning, 30), Ease::OutQuad)
                                          .Swing(0.76f, Turned(spinning, -1080), Ease::Linear)
                                          .Raise(0.14f, "Hit")
                                          .Raise(0.38f, "Hit")
                                          .Raise(0.62f, "Hit")
                                          .Recover(0.95f)}});
    return chaser;
}

Repertoire BloodaxeRepertoire() {
    Pose stance = Standing({-14, -26, 0.88f, 66, 48, 80}, looseFist);
    // Must be set before Basics, which picks the arm swing by it. The left hand given above still
    // matters: it shows when a pose cancels the grip without placing that hand.
    stance.grip = 1;
    Repertoire raider =
        Basics(stance, {.right = Hand{5, -35, 0.8f, 85, 35, 60}, .left = looseFist}, Triumphant(heldHigh, pumpingFist));
    // No TwoHanded here: the stance's own grip is added to these blows, which have none.
    AddAttacks(raider, Slash(), Backhand(), Chop());

    // Both arms are free of the shared haft while charging. Skill2b opens in this pose to carry on
    // from the run.
    const Pose hornsFirst{.torso = {22, 0, 0},
                          .head = {24, 0, 0},
                          .right = Hand{115, -30, 0.9f, 140, 12, 0},
                          .left = pumpingFist,
                          .grip = -1};
    const Pose skidding{.hips = {0, -0.14f, -0.1f}, .torso = {-14, 0, 0}, .footLeft = {0, 0, 0.3f}};
    raider.motions.insert({{"Skill2", Run(hornsFirst, engine::worldForward, 0.325f, 20)},
                           {"Skill2b", Motion::From(hornsFirst).To(0.11f, skidding, Ease::OutQuad).To(0.24f, {})},
                           {"Skill5", HookAndChop()},
                           {"Skill6", Whirl(0.42f, 1.0f, 1)}});
    return raider;
}

Repertoire HoplomachusRepertoire() {
    Repertoire hoplite = Basics(Standing({62, -30, 0.92f, 45, 78, 60}, shieldReady),
                                {.right = Hand{95, -38, 0.8f, 6, 16, 0}, .left = Hand{55, -25, 0.75f, 55, 0, 0}},
                                Triumphant(heldHigh, {}));
    // Keeps the thrust's footwork and twist and changes just the striking hand, which starts above
    // the shoulder and points slightly downward throughout.
    Blow overarm = Thrust();
    overarm.windUp.right = Hand{120, 40, 0.85f, -8, -8, 0};
    overarm.followThrough.right = Hand{8, 14, 1, -6, -12, 0};
    AddAttacks(hoplite, Thrust(), Slash(), overarm);
    // The dash carries the right hand as in the thrust's wind-up, which is where Skill2b takes it
    // over.
    hoplite.motions.insert(
        {{"Skill2",
          Dash({.torso = {0, 35, 0}, .right = Thrust().windUp.right, .left = Hand{-10, -10, 0.9f, 10, 0, 0}})},
         {"Skill2b", Arrival(Thrust(), 0.2f, 0.6f)},
         {"Skill7", Attack(ShieldBash(), 0.32f, 0.76f)},
         {"Skill6", Whirl(0.36f, 0.9f, 0)}});
    return hoplite;
}

Repertoire BatterRepertoire() {
    const Hand shouldered{60, -38, 0.85f, 55, 58, 0};
    Repertoire batter =
        Basics(Standing(shouldered, looseFist), {.right = shouldered, .left = pumpingFist}, Triumphant(heldHigh, {}));
    // The stance has no grip, so the first and third blows ask for both hands and the backhand
    // stays with one.
    AddAttacks(batter, TwoHanded(Slash()), Backhand(), TwoHanded(Chop()));
    return batter;
}

Repertoire ThrowerRepertoire() {
    const Hand cradling{50, -35, 0.85f, 30, 30, 0};
    Pose stance = Standing(looseFist, cradling);
    // The missile shows in the stance and so in any pose that does not cancel it.
    stance.loaded = 1;
    Repertoire thrower = Basics(stance, {.right = pumpingFist, .left = cradling}, Triumphant(heldHigh, heldHigh));
    // The missile hangs from the left wrist, so the blows are turned left-handed. A loaded of -1
    // hides it by the end of the stroke, and the return to the stance brings it back.
    const auto toss = [](const Blow& blow) {
        Blow throwing = LeftHanded(blow);
        throwing.followThrough.loaded = -1;
        Motion motion = Attack(throwing);
        // Relies on the strike's "Hit" being the last event in the motion. Renaming it keeps its
        // time, so the release falls where the blow would have landed.
        motion.events.back().name = "Shoot";
        return motion;
    };
    thrower.motions.insert({{"Attack1", toss(Chop())}, {"Attack2", toss(Thrust())}, {"Attack3", toss(Uppercut())}});
    return thrower;
}

}  // namespace content
