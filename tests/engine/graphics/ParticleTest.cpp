/*
 * Plays particle effects in a running app and judges them by the quads that reach the draw list.
 * Game time moves on through app.Wait; Centers() then gathers the scene and turns its vertices
 * back into one point per particle. The counts and positions expected follow from birth times,
 * lifetimes and speeds.
 */
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Stage.h"

using namespace engine;

namespace {

class Particles : public Stage {
protected:
    static std::vector<Vec3> Centers() {
        const std::vector<SpriteVertex> corners = GatherScene().particles.vertices;
        std::vector<Vec3> centers;
        // A particle is drawn as six vertices; the first and third are opposite corners, so their
        // midpoint is its centre.
        for (std::size_t i = 0; i < corners.size(); i += 6) {
            centers.push_back((corners[i].position + corners[i + 2].position) / 2.0f);
        }
        return centers;
    }

    std::size_t CountAfter(float seconds) {
        app.Wait(seconds);
        return Centers().size();
    }

    ParticleSystem& system = CreateObject("Effect").Add<ParticleSystem>();
};

TEST_F(Particles, BurstsComeAfterTheDelayAndChildrenPlayAlong) {
    system.style = {.bursts = {{0, 5}, {0.4f, 2}}, .lifetime = 0.6f};
    system.startDelay = 0.3f;
    system.object.AddChild("Child").Add<ParticleSystem>(ParticleStyle{.bursts = {{0, 10}}, .lifetime = 0.2f});
    EXPECT_EQ(CountAfter(1), 0u);

    system.Play();
    // Times since Play: at 0.1 the child's 10 live while the parent waits out its delay; at 0.4
    // they are gone and 5 were born at 0.3; at 0.8 the burst of 0.7 has added 2; at 1.0 the first
    // 5 have died.
    EXPECT_EQ(CountAfter(0.1f), 10u);
    EXPECT_EQ(CountAfter(0.3f), 5u);
    EXPECT_EQ(CountAfter(0.4f), 7u);
    EXPECT_EQ(CountAfter(0.2f), 2u);
    EXPECT_EQ(CountAfter(1), 0u);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, StoppingLetsThemLiveOnAndClearingDoesNot) {
    system.style = {.rate = 10, .lifetime = 1};
    system.loop = true;
    system.Play();
    // Births fall on tenths of a second, so the odd 0.04 keeps the count clear of a birth or
    // death.
    EXPECT_EQ(CountAfter(5.04f), 10u);
    system.Play();
    EXPECT_EQ(Centers().size(), 10u);

    system.Clear();
    EXPECT_EQ(CountAfter(0.4f), 4u);
    system.Stop();
    EXPECT_EQ(CountAfter(0.8f), 2u);
    system.Clear();
    EXPECT_EQ(Centers().size(), 0u);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, APooledEffectStartsWhenItIsActivatedAndLeavesNothingBehind) {
    system.style = {.bursts = {{0, 3}}, .lifetime = 1};
    system.object.SetActive(false);
    system.Play();
    app.Wait(2);
    system.object.SetActive(true);
    EXPECT_EQ(CountAfter(0.1f), 3u);

    system.object.SetActive(false);
    system.object.SetActive(true);
    EXPECT_EQ(Centers().size(), 0u);
}

TEST_F(Particles, TheyFlyByGameTimeWithoutTouchingTheGamesChance) {
    system.style = {
        .bursts = {{0, 1}}, .lifetime = 2, .shape = EmitterShape::Cone, .coneAngle = 0, .speed = 6, .gravity = 4};
    system.Play();
    app.Wait(1);
    app.clock.timeScale = 0;
    app.Wait(3);
    Random untouched = app.random;
    // After one second the height is 6 * 1 - 4 * 1 / 2 = 4, and the three seconds at time scale 0
    // add nothing. The copy of the random source is taken just before the scene is gathered, so
    // equal draws afterwards show that gathering used none.
    EXPECT_NEAR(Centers().at(0).y, 6 - 2, 0.05f);
    EXPECT_EQ(app.random.Range(0, 1 << 30), untouched.Range(0, 1 << 30));
}

TEST_F(Particles, InWorldSpaceTheyStayWhereTheyWereBorn) {
    ParticleSystem::RecordPaths();
    system.style = {.rate = 2, .lifetime = 2, .worldSpace = true};
    system.loop = true;
    system.Play();
    TweenMove(system.transform, {8, 0, 0}, 2).SetEase(Ease::Linear);
    app.Wait(1.2f);
    const std::vector<Vec3> centers = Centers();
    ASSERT_EQ(centers.size(), 3u);
    // The emitter moves 4 units a second and gives birth at 0, 0.5 and 1 second, hence x = 0, 2
    // and 4.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(centers[i].x, 2 * i, 0.1f);
}

}  // namespace
