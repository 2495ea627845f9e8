/*
 * Checks how a follow rig moves the camera after a hero. The fixture points the rig at the hero
 * and steps one frame, so tests begin with the camera in place. They then move the hero, let time
 * pass and look at where the hero appears on screen. Extensions on the rig's object take part
 * between the rig's stages.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/FollowRig.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

class Lift final : public RigExtension {
public:
    void AfterStage(RigStage stage, RigState& state) override {
        // Raises the position after the body stage, before the rig works out its aim.
        if (stage == RigStage::Body) state.rawPosition.y += 5;
    }
};

class Rig : public testing::Test {
protected:
    Rig() {
        rig.transform.SetEulerAngles({38, 0, 0});
        rig.follow = rig.lookAt = hero;
        // Moved before the first frame, so that frame has to cut straight to the hero.
        hero.SetPosition({30, 0, 10});
        app.StepFrames();
    }

    // From -0.5 to 0.5 across the window.
    Vec2 HeroOnScreen() const { return Vec2{camera.WorldToScreen(hero.Position())} / app.screen.Size() - 0.5f; }

    TestApp app;
    Camera& camera = CreateObject("Camera").Add<Camera>();
    FollowRig& rig = CreateObject("Rig").Add<FollowRig>();
    Transform& hero = CreateObject("Hero").transform;
};

TEST_F(Rig, CutsToItsTargetThenTrailsItWithoutTurningEvenInAPause) {
    EXPECT_LT(glm::length(HeroOnScreen()), 0.001f);
    EXPECT_EQ(camera.lens.fieldOfView, rig.fieldOfView);

    app.clock.timeScale = 0;
    hero.Move({4, 0, 0});
    app.StepFrames();
    // After a single frame the camera still lags behind, although game time stands still.
    EXPECT_GT(HeroOnScreen().x, 0.1f);
    EXPECT_LT(Angle(camera.transform.Rotation(), Euler(38, 0, 0)), 0.1f);
    app.Wait(1);
    EXPECT_LT(glm::length(HeroOnScreen()), 0.001f);
}

TEST_F(Rig, TheDeadZoneHoldsTheCameraUntilTheTargetReachesItsEdge) {
    // A fifth of the window centred on the middle, so its edges lie at 0.1 either way.
    rig.deadZoneWidth = rig.deadZoneHeight = 0.2f;
    const Vec3 start = camera.transform.Position();
    hero.Move({1, 0, 1});
    app.Wait(1);
    EXPECT_LT(glm::distance(camera.transform.Position(), start), 0.001f);

    // The hero is now 10 to the right and back at its old depth, and the camera follows only until
    // he sits on the edge.
    hero.Move({9, 0, -1});
    app.Wait(1);
    EXPECT_NEAR(HeroOnScreen().x, 0.1f, 0.001f);
    hero.Move({0, 0, 20});
    app.Wait(1);
    EXPECT_NEAR(HeroOnScreen().y, 0.1f, 0.015f);
    // A hero walking away rises on screen, and the camera must answer by moving along the ground,
    // not by climbing.
    EXPECT_NEAR(camera.transform.Position().y, start.y, 0.001f);
}

TEST_F(Rig, ItAimsFromWhereAnExtensionPutsItAndTheOffsetComesAfter) {
    rig.object.Add<Lift>();
    app.StepFrames();
    EXPECT_LT(glm::length(HeroOnScreen()), 0.001f);
    // Taken before the offset is added: one unit right and five forward, in the camera's own
    // space.
    const Vec3 expected = camera.transform.TransformPoint({1, 0, 5});

    rig.object.Add<CameraOffset>().offset = {1, 0, 5};
    app.StepFrames(3);
    EXPECT_LT(glm::distance(camera.transform.Position(), expected), 0.001f);
    // The aim is not corrected after the offset, so the hero slips to the left.
    EXPECT_LT(HeroOnScreen().x, -0.02f);
}

}  // namespace
