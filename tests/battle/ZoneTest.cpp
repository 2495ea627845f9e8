/*
 * Builds a Zone by hand with short times and marker circles, then checks its plan, its timing and
 * its damage. The fixture gives one first circle and two possible last ones, and the two numbers
 * passed to SetupCircles() or StartZone() choose among them by index. app.Wait() drives the game
 * time on which waiting, shrinking and burning run.
 */
#include "battle/zone/Zone.h"
#include "battle/zone/ZoneViews.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

class ZoneTest : public testing::Test {
protected:
    ZoneTest() {
        zone.startDelay = 2;
        zone.shrinkTime = 4;
        zone.firstZoneCircle = {Marker({}, 60)};
        zone.lastZoneCircle = {Marker({-12, 0, 0}, 0), Marker({12, 0, 0}, 0)};
    }

    static ZoneCircle* Marker(Vec3 position, float radius) {
        auto& marker = CreateObject("Marker").Add<ZoneCircle>();
        marker.transform.SetPosition(position);
        marker.radius = radius;
        return &marker;
    }

    TestApp app;
    // Declared after app, so that the app is up when the object is created.
    Zone& zone = CreateObject("Zone").Add<Zone>();
};

TEST_F(ZoneTest, PlansItsCirclesAlongTheCurve) {
    zone.SetupCircles(0, 1);
    const std::array<float, 6> radii{60, 50, 40, 30, 20, 0};
    ASSERT_EQ(zone.zoneCircles.size(), radii.size());
    for (std::size_t step = 0; step < radii.size(); ++step) {
        EXPECT_NEAR(zone.zoneCircles[step].positionAndRadius.radius, radii[step], 1e-3);
        // The centre moves in step with the radius, from x = 0 at 60 to x = 12 at 0: radius 30
        // gives 12 - 6 = 6.
        EXPECT_NEAR(zone.zoneCircles[step].positionAndRadius.position.x, 12 - radii[step] / 5, 1e-3);
    }
    EXPECT_THROW(zone.StartZone(1, 0), std::out_of_range);
    zone.stepsToEnd = 1;
    EXPECT_THROW(zone.StartZone(0, 0), std::invalid_argument);
}

TEST_F(ZoneTest, WaitsAndShrinksInGameTimeUntilTheLastCircle) {
    std::string phases;
    zone.events.StartWaitingForShrinking.Add(this, [&] { phases += 'w'; });
    zone.events.AreaStartShrinking.Add(this, [&] { phases += 's'; });
    zone.events.EndOfLastStep.Add(this, [&] { phases += 'e'; });
    zone.StartZone(0, 1);
    app.Wait(1.9f);
    EXPECT_FALSE(zone.isShrinking);
    EXPECT_EQ(zone.currentSafeZone.radius, 60);
    app.Wait(2.1f);
    app.clock.timeScale = 0;
    app.Wait(10);
    EXPECT_TRUE(zone.isShrinking);
    // Two seconds of waiting and two of the four of shrinking have counted, so the radius is
    // halfway from 60 to 50. The ten seconds at time scale 0 add nothing.
    EXPECT_NEAR(zone.currentSafeZone.radius, 55, 0.2);

    app.clock.timeScale = 1;
    app.Wait(40);
    // Six circles make five rounds of waiting and shrinking, then the end.
    EXPECT_EQ(phases, "wswswswswse");
    EXPECT_EQ(zone.curStep, 5);
    EXPECT_TRUE(zone.isShrinking);
    EXPECT_EQ(zone.currentSafeZone.position, Vec3(12, 0, 0));
}

TEST_F(ZoneTest, ATargetOutsideBurnsOnceASecondUntilItIsGone) {
    zone.currentSafeZone = {{50, 0, 0}, 1};
    zone.curStep = 2;
    const Ref<SimpleHealth> target = CreateObject("Target").Add<SimpleHealth>();
    target->health = 9;
    app.Wait(1.5f);
    EXPECT_EQ(target->health, 3);
    app.Wait(1);
    EXPECT_FALSE(target);
}

}  // namespace
