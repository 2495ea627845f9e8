/*
 * Checks the Animator's state machine, its layers and events, and then clip sampling and
 * ClipPlayer. The fixture builds a controller with four states and a small skeleton. Clip events
 * are collected in events, and entering and leaving a state in diary, so that a test can compare a
 * whole order of happenings as one string. Tests set parameters, let frames pass, and then read
 * the states or ask for posed joints.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

class Diary final : public StateBehaviour {
public:
    Diary(std::string* text, std::string name) : text(text), name(std::move(name)) {}

    void OnStateEnter(Animator&) override { *text += "+" + name + " "; }
    void OnStateExit(Animator&) override { *text += "-" + name + " "; }

private:
    std::string* text;
    std::string name;
};

ClipPtr Holding(const Pose& pose) { return AnimationClip("Held", 1).Key(0, pose).Share(); }

class Animation : public testing::Test {
protected:
    Animation() {
        const ClipPtr run = AnimationClip("Run", 0.5f).Loop().Raise(0, "FootL").Raise(0.25f, "FootR").Share();
        // The arm turns evenly to 90 degrees within one second, so its yaw is 90 times the seconds
        // played. Tests below count on that.
        const ClipPtr slash = AnimationClip("Slash", 1)
                                  .Key(0, {})
                                  .Key(1, {{"Arm", {0, 90, 0}}}, Ease::Linear)
                                  .Raise(0.5f, "Hit")
                                  .Raise(1, "Done")
                                  .Share();
        body.AddState("Idle").Tag("Idle").Behaviour<Diary>(&diary, "Idle").To("Run").If("Run").IfEqual("RunType", 1);
        body.AddState("Run", run).Tag("Run").To("Idle").If("Run", false);
        // Slash runs at normal speed as long as AttackSpeed is not set.
        AnimatorState& attack = body.AddState("Slash", slash).Tag("Attack").SpeedBy("AttackSpeed");
        attack.Behaviour<Diary>(&diary, "Slash").To("Idle").AtExit(0.95f);
        body.AddState("Stun", Holding({{"Arm", {0, -40, 0}}})).Behaviour<Diary>(&diary, "Stun");
        body.FromAny("Stun").IfGreater("Daze", 0.5f).Fade(0.4f);
        body.FromAny("Slash").OnTrigger("Attack");
        animator.SetController(controller);
        animator.onEvent.Add(this, [this](std::string_view name) { events += std::string(name) + " "; });
    }

    static float PosedYaw(const Object& joint) {
        // Playing alone does not move the joints, so they are posed first. The result is the
        // joint's own yaw in degrees, without its parents.
        PoseAnimators();
        return Heading(joint.transform.LocalRotation() * worldForward);
    }

    TestApp app;
    std::string diary;
    std::string events;
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
    AnimatorLayer& body = controller->AddLayer();
    Object& figure = CreateObject("Figure");
    Object& leg = figure.AddChild("Leg");
    Object& arm = figure.AddChild("Chest").AddChild("Arm", {0, 1, 0});
    Object& hand = arm.AddChild("Hand", {0, 0, 1});
    Animator& animator = figure.Add<Animator>();
};

TEST_F(Animation, ATriggerPlaysItsStateOnceAndItsExitTimeLeadsBack) {
    animator.SetTrigger("Attack");
    // After one frame the fade has just begun: Idle is still current, Slash is next, and the
    // trigger is already used up.
    app.StepFrames();
    EXPECT_TRUE(animator.CurrentState().IsTag("Idle"));
    EXPECT_TRUE(animator.NextState().IsName("Slash"));
    EXPECT_FALSE(animator.GetBool("Attack"));
    app.Wait(0.2f);
    EXPECT_TRUE(animator.CurrentState().IsTag("Attack"));
    EXPECT_FALSE(animator.NextState().IsName("Slash"));
    app.Wait(1);
    EXPECT_TRUE(animator.CurrentState().IsTag("Idle"));
    // Done lies at 1, after the exit time of 0.95: a state that leaves by its exit time still
    // raises events while it fades.
    EXPECT_EQ(events, "Hit Done ");
    // The new state is entered when a fade starts and the old one is left when it ends, hence
    // +Slash before -Idle.
    EXPECT_EQ(diary, "+Idle +Slash -Idle +Idle -Slash ");
}

TEST_F(Animation, EachEventFiresOncePerPassHoweverLongTheFrame) {
    animator.unscaledTime = true;
    for (const int frames : {1, 2, 7, 140}) {
        events.clear();
        animator.Play("Run");
        animator.SetBool("Run", true);
        // The loop lasts 0.5 s, so 1.4 s pass FootL at 0, 0.5 and 1, and FootR at 0.25, 0.75 and
        // 1.25. Cutting that time into 1 or 140 frames must not change the result.
        app.StepFrames(frames, 1.4f / static_cast<float>(frames));
        EXPECT_EQ(events, "FootL FootR FootL FootR FootL FootR ") << frames;
    }
}

TEST_F(Animation, ATransitionNeedsAllItsConditionsAndASpeedParameterHurriesTheClip) {
    animator.SetBool("Run", true);
    app.Wait(0.2f);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
    animator.SetInteger("RunType", 1);
    app.Wait(0.2f);
    EXPECT_TRUE(animator.CurrentState().IsName("Run"));

    animator.SetFloat("AttackSpeed", 2);
    animator.SetTrigger("Attack");
    app.Wait(0.3f);
    // Progress is counted in clip lengths: 0.3 s at speed 2 is 0.6 of a one second clip.
    EXPECT_NEAR(animator.CurrentState().passes, 0.6f, 0.001f);
}

TEST_F(Animation, AStateCutShortFadesOutInSilence) {
    animator.SetTrigger("Attack");
    app.Wait(0.4f);
    animator.SetFloat("Daze", 1);
    app.Wait(0.2f);
    // Half of the 0.4 s fade has passed. Slash keeps playing under it and has reached 0.6 * 90 =
    // 54 degrees, Stun holds -40, and equal weights give 7.
    EXPECT_NEAR(PosedYaw(arm), (54 - 40) / 2.0f, 0.1f);
    app.Wait(1);
    // Hit at 0.5 s was passed during the fade, but a state interrupted by a condition raises
    // nothing more.
    EXPECT_EQ(events, "");
    EXPECT_EQ(diary, "+Idle +Slash -Idle +Stun -Slash ");
}

TEST_F(Animation, JointsMoveOnlyWhenSomeoneAsks) {
    animator.Play("Slash");
    app.Wait(0.5f);
    // This has to be read before JointPosition() poses the joints. The arm's 45 degrees then swing
    // the hand to (0.7071, 1, 0.7071).
    EXPECT_EQ(hand.transform.Position(), Vec3(0, 1, 1));
    EXPECT_LT(glm::distance(JointPosition(hand.transform), Vec3{0.7071f, 1, 0.7071f}), 0.001f);
}

TEST_F(Animation, AnUpperLayerOverridesItsMaskByItsWeightAndSharesTriggers) {
    // The layer starts with weight 0, so Kick leaves the leg alone until SetLayerWeight() below;
    // at 0.5 its 60 degrees give 30. The arm is outside the mask and follows Slash: 0.4 * 90 = 36.
    AnimatorLayer& upper = controller->AddLayer(0);
    upper.mask = {"Leg"};
    upper.AddState("Empty").To("Kick").OnTrigger("Attack");
    upper.AddState("Kick", Holding({{"Leg", {0, 60, 0}}, {"Arm", {0, -80, 0}}, {"Cape", {9, 9, 9}}}));
    animator.SetController(controller);
    animator.SetTrigger("Attack");
    app.Wait(0.2f);
    EXPECT_NEAR(PosedYaw(leg), 0, 0.1f);

    animator.SetLayerWeight(1, 0.5f);
    app.Wait(0.2f);
    EXPECT_NEAR(PosedYaw(leg), 30, 0.1f);
    EXPECT_NEAR(PosedYaw(arm), 36, 0.1f);
    EXPECT_FALSE(animator.CurrentState(7).IsName(""));
}

TEST_F(Animation, AListenerMayPutTheFigureAwayWhichResetsIt) {
    animator.unscaledTime = true;
    animator.onEvent.Add(this, [this] { figure.SetActive(false); });
    animator.SetBool("Dead", true);
    animator.Play("Slash");
    // This one frame of 2 s covers both Hit and Done. The figure is put away at Hit, so Done must
    // not follow.
    app.Step(2);
    EXPECT_EQ(events, "Hit ");
    EXPECT_FALSE(animator.GetBool("Dead"));
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
}

TEST_F(Animation, AControllerWithALooseEndIsRefused) {
    // Target names are looked up in SetController(), so FromAny() still accepts this one.
    body.FromAny("Nowhere");
    EXPECT_THROW(animator.SetController(controller), std::invalid_argument);
}

TEST_F(Animation, WholePosesRestWhatTheyOmitAndLoopsRunRound) {
    const Pose step{{"LegL", {10, 20, 30}, {1, 0, 0}}};
    // Key 0 holds only LegL and key 1 only LegR, and a joint missing from a pose is at rest there.
    // At 3.5 s the loop stands at 1.5, halfway from key 1 back to key 0, so LegL has half of 10,
    // 20, 30.
    const AnimationClip clip = AnimationClip("Walk", 2).Loop().Key(0, step).Key(1, step.Mirrored() * 2);
    const auto sample = [&](const char* joint, AnimationClip::Channel channel, float time) {
        const auto isWanted = [&](const auto& track) { return track.joint == joint && track.channel == channel; };
        return glm::round(clip.Sample(*std::ranges::find_if(clip.Tracks(), isWanted), time));
    };
    EXPECT_EQ(sample("LegL", AnimationClip::Channel::Angles, 1), Vec3{});
    EXPECT_EQ(sample("LegL", AnimationClip::Channel::Angles, 3.5f), Vec3(5, 10, 15));
    EXPECT_EQ(sample("LegR", AnimationClip::Channel::Angles, 1), Vec3(20, -40, -60));
    EXPECT_EQ(sample("LegR", AnimationClip::Channel::Offset, 0), Vec3{});
    EXPECT_EQ(sample("LegR", AnimationClip::Channel::Offset, 1), Vec3(-2, 0, 0));
}

TEST_F(Animation, AClipPlayedByNameHoldsItsEndUnlessItLoops) {
    Object& box = CreateObject("Box");
    Object& lid = box.AddChild("Lid", {0, 5, 0});
    auto& player = box.Add<ClipPlayer>();
    player.clips = {AnimationClip("open", 1).Move("Lid", {{0, {}}, {1, {0, 2, 0}, Ease::Linear}}).Share(),
                    AnimationClip("idle", 1).Share()};
    const auto heightAfter = [&](const char* name, bool loop) {
        // The lid rests at 5 and rises by 2 in one second. After 1.5 s it is held at 7, or is at 6
        // when the clip loops and is halfway again. The idle clip does not move the lid, so it
        // returns to 5.
        player.SetAnimation(0, name, loop);
        app.Wait(1.5f);
        return JointPosition(lid.transform).y;
    };
    EXPECT_NEAR(heightAfter("open", false), 7, 0.001f);
    EXPECT_NEAR(heightAfter("open", true), 6, 0.001f);
    EXPECT_NEAR(heightAfter("idle", false), 5, 0.001f);
    player.SetAnimation(0, "shut", false);
    // An unknown name is logged and leaves the current animation in place.
    EXPECT_EQ(app.TakeErrors("shut"), 1);
    EXPECT_EQ(player.AnimationName(0), "idle");
}

}  // namespace
