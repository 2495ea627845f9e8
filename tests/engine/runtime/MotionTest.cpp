/*
 * Checks what moves things: rotation helpers, the transform hierarchy, easing curves, tweens and
 * input. The tests that need time build a TestApp and step its clock by fixed amounts, so
 * positions in the middle of a tween can be worked out by hand and compared.
 */
#include "engine/runtime/Enum.h"
#include "engine/runtime/Tween.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

// Arguments that hold commas inside braces need their own parentheses, or the preprocessor splits
// them.
#define EXPECT_CLOSE(a, b) EXPECT_LT(glm::distance(Vec3(a), Vec3(b)), 1e-3f)

TEST(Math, FollowsTheLeftHandedConventions) {
    EXPECT_CLOSE(Euler(0, 90, 0) * worldForward, worldRight);
    EXPECT_CLOSE(Euler(90, 0, 0) * worldForward, -worldUp);
    // Turning about z, then x, then y takes right to up, up to forward and forward back to right;
    // another order ends elsewhere.
    EXPECT_CLOSE(Euler(90, 90, 90) * worldRight, worldRight);
    EXPECT_NEAR(SignedAngle(worldForward, worldRight), 90, 1e-3f);
    // A zero vector has no direction, and dividing by its length would give NaN.
    EXPECT_EQ(Normalized(Vec3{}), Vec3{});
    // At a pitch of 90 yaw and roll share an axis, so different angles can mean the same turn.
    // That is why rotations are compared, not angles.
    for (const Vec3& angles : {Vec3{10, 200, 30}, Vec3{300, 45, 350}, Vec3{90, 120, 0}}) {
        EXPECT_LT(Angle(Euler(EulerAngles(Euler(angles))), Euler(angles)), 0.1f);
    }
    for (const Vec3& direction : {Vec3{1, 2, -3}, worldUp, -worldUp, -worldForward}) {
        EXPECT_CLOSE(LookRotation(direction) * worldForward, Normalized(direction));
    }
}

TEST(Transform, ChildrenFollowTheirParentAndCanLeaveItInPlace) {
    TestApp app;
    Object& parent = CreateObject("parent");
    Object& child = parent.AddChild("child", {0, 0, 1});
    const auto version = child.transform.Version();
    parent.transform.SetPosition({5, 0, 0});
    parent.transform.SetEulerAngles({0, 90, 0});
    parent.transform.SetLocalScale(2);
    // The child's offset of 1 forward is doubled by the scale, turned to the right and added to 5,
    // which makes 7.
    EXPECT_CLOSE(child.transform.Position(), worldRight * 7.0f);
    // Only the parent was touched, yet the child's version has to change, as its world position
    // did.
    EXPECT_NE(child.transform.Version(), version);
    // With true the child keeps its place in the world, so its local values take over what the
    // parent gave: 7 to the right and a scale of 2.
    child.SetParent(nullptr, true);
    EXPECT_CLOSE(child.transform.LocalPosition(), worldRight * 7.0f);
    EXPECT_CLOSE(child.transform.Forward(), worldRight);
    EXPECT_CLOSE(child.transform.LocalScale(), Vec3{2});
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int i = 0; i <= 2000; ++i) {
            // The last round samples 2001/2000, so running slightly past the end must not jump
            // either.
            ASSERT_NEAR(Eased(ease, float(i) / 2000), Eased(ease, float(i + 1) / 2000), 0.04f) << EnumName(ease);
        }
    }
    // 1 - 0.5 * 0.5 is 0.75, and below the middle the cubic is 4 * 0.25^3, or 0.0625.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_FLOAT_EQ((Curve{{0, 2}, {1, 4}, {3, 0}}.Evaluate(2)), 2);
}

TEST(Tween, ASequencePlaysEachStepFromWhereTheLastEndedEvenWhilePaused) {
    TestApp app;
    Transform& transform = CreateObject("box").transform;
    std::string trace;
    app.clock.timeScale = 0;
    // This tween follows game time, which stands still at scale 0, so the box must not move. The
    // sequence below is unscaled and runs on.
    TweenMove(transform, {9, 9, 9}, 0.1f);
    Sequence(transform)
        .Append(TweenScale(transform, 3, 0.2f))
        .AppendCallback([&] { trace += "between "; })
        .Append(TweenScale(transform, 1, 0.2f).SetEase(Ease::Linear))
        .SetUnscaled()
        .OnComplete([&] { trace += "done"; });
    app.Wait(0.3f);
    // At 0.3 s the first step has ended at 3 and the second is halfway from 3 to 1. Had it taken
    // its start when it was built, the scale would still be 1.
    EXPECT_CLOSE(transform.LocalScale(), Vec3{2});
    app.Wait(1);
    EXPECT_EQ(transform.LocalScale(), Vec3{1});
    EXPECT_EQ(transform.Position(), Vec3{});
    EXPECT_EQ(trace, "between done");
}

TEST(Tween, JumpsLoopsAndEndsSilentlyWhenKilledOrOrphaned) {
    TestApp app;
    Object& object = CreateObject("box");
    int completions = 0;
    const auto count = [&] { ++completions; };
    float pulse = 0;
    const Tween loop = TweenField(object, pulse, 1, 0.2f).SetEase(Ease::Linear).SetLoops(Tween::forever, true);
    TweenJump(object.transform, {4, 0, 0}, 2, 1, 0.5f).SetEase(Ease::Linear).SetDelay(0.1f).OnComplete(count);
    TweenProgress(object, 0.1f, nullptr).OnComplete(count).Kill();
    app.StepFrames(7, 0.05f);
    // Seven frames make 0.35 s. Less the delay of 0.1, the jump is half done: x is 2 of 4 and y is
    // at the top, 2.
    EXPECT_CLOSE(object.transform.Position(), (Vec3{2, 2, 0}));
    // 0.35 s is 1.75 passes of 0.2 s; the second pass runs backwards, so 0.75 of it leaves 0.25.
    EXPECT_NEAR(pulse, 0.25f, 1e-3f);
    // The jump is still under way here. Losing its owner must end it without the completion
    // callback, and end the endless loop as well.
    Destroy(object);
    app.Wait(1);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(loop.IsActive());
}

TEST(Input, ATapShorterThanAFrameIsSeenToBeginAndToEnd) {
    TestApp app;
    // Press and lift both arrive before the first step, so they have to be spread over frames for
    // game code to see both.
    app.input.PressFinger(3, {10, 10});
    app.input.LiftFinger(3, {30, 10});
    app.input.PressKey(Key::Escape);
    app.input.ReleaseKey(Key::Escape);
    app.StepFrames();
    EXPECT_EQ(app.input.Touches().at(0).phase, TouchPhase::Began);
    app.StepFrames();
    EXPECT_EQ(app.input.Touches().at(0).phase, TouchPhase::Ended);
    EXPECT_EQ(app.input.MouseX(), 2);
    EXPECT_TRUE(app.input.WasKeyPressed(Key::Escape));
    app.StepFrames();
    EXPECT_TRUE(app.input.Touches().empty());
    EXPECT_TRUE(app.input.WasKeyReleased(Key::Escape));
}

}  // namespace
